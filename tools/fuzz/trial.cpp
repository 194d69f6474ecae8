/*
 * Boots an engine on a temporary save folder for one input and aborts the process on a logged
 * error that the trial does not tolerate. The sink is set before the boot, so errors logged while
 * booting count too.
 */
#include "fuzz/trial.h"

#include "app/boot.h"
#include "platform/content/library.h"
#include "platform/core/log.h"

namespace Quorvath::Fuzz {

Trial::Trial(Tolerates tolerance) : tolerates(tolerance)
{
    Log::SetSink([this](Log::Level level, std::string_view line) {
        // An error is about files if its line holds the path of the save folder.
        const bool namesFile = line.find(folder_.Path()) != std::string_view::npos;
        if (level != Log::Level::Error || tolerates == Tolerates::AnyError ||
            (tolerates == Tolerates::ErrorsAboutFiles && namesFile))
            return;
        fmt::print(stderr, "error: {}\n", line);
        std::abort();
    });
    engine_ = Boot(FindContentFolder(), folder_.Path(), 1);
}

Trial::~Trial()
{
    // The engine goes first, so what it logs while closing still meets the sink.
    engine_.reset();
    Log::SetSink({});
}

void Trial::PutFile(std::string_view name, std::string_view bytes) const
{
    if (const Outcome written = Files::SafeWrite(fmt::format("{}/{}", folder_.Path(), name), bytes); !written)
        throw std::runtime_error(written.Cause());
}

std::string Trial::Provide(Content::Node scene)
{
    Engine::Get<Content::Library>().Provide("scenes/Trial", std::move(scene));
    return "Trial";
}

void Trial::RunFrames(int count) const
{
    constexpr Microseconds FrameLength = 100'000;
    for (int frame = 0; frame < count; ++frame)
        engine_->RunFrame(FrameLength);
}

}  // namespace Quorvath::Fuzz
