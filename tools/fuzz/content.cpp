// Any text is either built into a scene or refused with a message. Beside its `objects` the text may hold further
// documents under their paths, such as `templates/door` or `assets/items`, which the scene can then use.

#include "fuzz/trial.h"
#include "platform/content/library.h"
#include "platform/content/scenes.h"

using namespace Quorvath;
using Fuzz::Trial;

namespace {

/// Supplies every document that the text holds beside the scene, and returns the scene.
Content::Node SupplyDocuments(Content::Node text)
{
    if (!text.IsMap())
        return text;
    Content::Node scene = text;
    scene.items.clear();
    for (Content::Node& document : text.items) {
        if (document.key == "objects")
            scene.items.push_back(std::move(document));
        else if (std::string path = document.key; path.starts_with("templates/") || path.starts_with("assets/"))
            Engine::Get<Content::Library>().Provide(path, std::move(document));
        else
            document.FailAtKey("a document's path begins with templates/ or assets/");
    }
    return scene;
}

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Trial trial(Trial::Tolerates::AnyError);
    try {
        // The scene is built but not let in: what its components would then do is not the loader's affair.
        const auto load =
            Scenes::Get().LoadAsync(Trial::Provide(SupplyDocuments(Content::Parse(Fuzz::AsText(data, size), "input"))));
        load->allowActivation = false;
        while (!load->isDone && load->progress < 0.9f)
            trial.RunFrames(1);
    } catch (const Content::Error&) {
    }
    return 0;
}
