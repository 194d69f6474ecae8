/*
 * Runs one launch from start to finish. The constructor resets the shared clocks, random stream
 * and folders before it builds the stage, and RunFrame then takes the passes in a fixed order.
 * RunPass gives the stage's components their turn first, then the services that named the pass.
 * Services arrive on demand through Adopt, which files them both by pass and in order of creation,
 * so that the destructor can take them down newest first once the objects are gone.
 */
#include "platform/scene/engine.h"

#include <chrono>

#include "platform/core/files.h"
#include "platform/core/random.h"
#include "platform/core/static.h"
#include "platform/scene/stage.h"

namespace Quorvath {

Engine::Engine(EngineOptions options) : options_(std::move(options))
{
    if (current_)
        throw std::logic_error("only one engine can run at a time");
    // Set early, because the stage and the launch hooks below run with Current() already in place.
    current_ = this;
    ++launchCount;
    Time::state_ = {};
    Random() = RandomStream(options_.seed);
    Folders::Current() = {options_.dataFolder, options_.dataFolder};
    stage_ = std::make_unique<Stage>();

    for (const Reflect::Type* type : Reflect::RegisteredTypes()) {
        // A type with the same hook as its direct base is passed over, so an inherited hook does
        // not run again for each derived type.
        if (type->onLaunch && !(type->base && type->base->onLaunch == type->onLaunch))
            type->onLaunch();
    }
}

Engine::~Engine()
{
    Quit();
    stage_->Clear();
    while (!services_.empty()) {
        OwnedService last = std::move(services_.back());
        services_.pop_back();
        // The seat is cleared only afterwards, so a Get for this service from its own destructor
        // does not make a second one. A service created during the teardown joins the list and is
        // destroyed by a later turn of the loop.
        last.service.reset();
        *last.seat = nullptr;
    }
    stage_.reset();
    current_ = nullptr;
}

void Engine::Adopt(std::unique_ptr<Service> service, Service*& seat)
{
    // The service's constructor has finished by now, so services it asked for stand earlier in the
    // list and outlive it.
    seat = service.get();
    for (const Pass pass : service->passes_)
        servicesByPass_[static_cast<std::size_t>(pass)].push_back(seat);
    services_.push_back({std::move(service), &seat});
}

void Engine::RunFrame(Microseconds realDelta)
{
    if (hasQuit_)
        return;
    // A negative delta counts as 0. A result of 3 runs the physics pass three times in this frame,
    // and 0 skips it.
    const int physicsSteps = Time::Advance(std::max<Microseconds>(realDelta, 0));
    stage_->Tasks().BeginFrame();

    for (const Pass pass : {Pass::Input, Pass::Start, Pass::Interface})
        RunPass(pass);

    Time::state_.inPhysicsStep = true;
    for (int step = 0; step < physicsSteps; ++step)
        RunPass(Pass::Physics);
    Time::state_.inPhysicsStep = false;

    for (const Pass pass : {Pass::Frame, Pass::Timers, Pass::Navigation, Pass::Animation, Pass::LateFrame, Pass::Layout,
                            Pass::Visibility, Pass::Audio, Pass::Draw, Pass::EndOfFrame})
        RunPass(pass);

    // Looked at after the last pass, so a request made anywhere in the frame lets that frame
    // finish.
    if (isQuitRequested_)
        Quit();
    stage_->ReleaseMemory();
    if (isProfiling_)
        lastFrameTimes_ = std::exchange(frameTimes_, {});
}

void Engine::Quit()
{
    // The flag is set before the callbacks run, so a callback that calls Quit() again, or the
    // destructor later, does not fire them twice.
    if (!std::exchange(hasQuit_, true))
        quitting.Fire();
}

void Engine::RunPass(Pass pass)
{
    using Stopwatch = std::chrono::steady_clock;
    const auto index = static_cast<std::size_t>(pass);
    // Read once, so a pass that switches profiling on midway is not measured from an empty start
    // time.
    const bool isTimed = isProfiling_;
    const Stopwatch::time_point start = isTimed ? Stopwatch::now() : Stopwatch::time_point();

    RunComponents(pass);
    const Stopwatch::time_point middle = isTimed ? Stopwatch::now() : Stopwatch::time_point();
    // By index, because a service may bring another into being.
    for (std::size_t turn = 0; turn < servicesByPass_[index].size(); ++turn) {  // NOLINT(modernize-loop-convert)
        // Caught for each service, so a GameError in one does not cost the others their turn.
        // Other exceptions leave the frame.
        try {
            servicesByPass_[index][turn]->Run(pass);
        } catch (const GameError& fault) {
            Log::WriteOnce(Log::Level::Error, fault.what());
        }
    }

    if (isTimed) {
        // Added up rather than assigned, because Physics can run several times in a frame.
        frameTimes_[index].components += std::chrono::nanoseconds(middle - start).count();
        frameTimes_[index].services += std::chrono::nanoseconds(Stopwatch::now() - middle).count();
    }
}

void Engine::RunComponents(Pass pass)
{
    switch (pass) {
    case Pass::Start: stage_->RunStarts(); break;
    case Pass::Physics: stage_->RosterOf(Hook::PhysicsStep).Run<&Component::OnPhysicsStep>(); break;
    case Pass::Frame: stage_->RosterOf(Hook::Frame).Run<&Component::OnFrame>(); break;
    case Pass::Timers: stage_->Tasks().RunDue(); break;
    case Pass::LateFrame: stage_->RosterOf(Hook::LateFrame).Run<&Component::OnLateFrame>(); break;
    case Pass::Draw:
        if (showMarkers)
            stage_->RosterOf(Hook::DrawMarkers).Run<&Component::OnDrawMarkers>();
        break;
    case Pass::EndOfFrame:
        // Waiting routines go before the destruction, so objects due to go in this frame are still
        // there for them.
        stage_->Tasks().RunEndOfFrame();
        stage_->RunDestruction();
        break;
    default: break;
    }
}

}  // namespace Quorvath
