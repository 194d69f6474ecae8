// Any text is either built into a scene or refused with a message.

#include "fuzz/trial.h"
#include "platform/content/scenes.h"

using namespace Quorvath;
using Fuzz::Trial;

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Trial trial(Trial::Tolerates::AnyError);
    try {
        // The scene is built but not let in: what its components would then do is not the loader's affair.
        const auto load = Scenes::Get().LoadAsync(Trial::Provide(Content::Parse(Fuzz::AsText(data, size), "input")));
        load->allowActivation = false;
        while (!load->isDone && load->progress < 0.9f)
            trial.RunFrames(1);
    } catch (const Content::Error&) {
    }
    return 0;
}
