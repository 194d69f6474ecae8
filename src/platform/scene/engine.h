#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/time.h"
#include "platform/scene/callbacks.h"
#include "platform/scene/layers.h"

namespace Quorvath {

class Stage;

/// The parts of a frame, in their order. Where components take part, they go before the services.
enum class Pass {
    Input,
    /// OnStart.
    Start,
    /// The UI answers the frame's input.
    Interface,
    /// Once for each step: OnPhysicsStep, the simulation, the trigger calls.
    Physics,
    /// OnFrame.
    Frame,
    /// Delayed calls and routines.
    Timers,
    Navigation,
    Animation,
    /// OnLateFrame.
    LateFrame,
    Layout,
    Visibility,
    Audio,
    /// OnDrawMarkers, then the host's picture.
    Draw,
    /// Routines that wait for it, deferred destruction, a change of scene.
    EndOfFrame,
};

inline constexpr std::size_t PassCount = static_cast<std::size_t>(Pass::EndOfFrame) + 1;

/// Nanoseconds spent in a pass.
struct PassTime {
    std::int64_t components = 0;
    std::int64_t services = 0;
};

/// State that one launch of the engine shares, such as the physics world. It is made when `Engine::Get` first asks for
/// it, and outlives every object and asset.
class Service {
public:
    explicit Service(std::initializer_list<Pass> passes = {}) : passes_(passes) {}
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    /// Called in each of the passes that the constructor named.
    virtual void Run(Pass /*pass*/) {}

private:
    friend class Engine;

    std::vector<Pass> passes_;
};

struct EngineOptions {
    std::string contentFolder;
    /// Serves as both the persistent and the application data folder.
    std::string dataFolder;
    std::uint64_t seed = 0;
    /// Scene names by build index.
    std::vector<std::string> scenes;
    /// Layers beyond the engine's own.
    std::vector<NamedLayer> layers;
};

/// One launch of the game. There is one at a time, and each starts from fresh clocks, statics and services.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current() { return *current_; }

    template <class T>
    static T& Get()
    {
        if (!service_<T>) [[unlikely]]
            Current().Adopt(std::make_unique<T>(), service_<T>);
        return static_cast<T&>(*service_<T>);
    }

    const EngineOptions& Options() const { return options_; }

    /// Runs one frame that covers `realDelta` of real time. Does nothing once the game has quit.
    void RunFrame(Microseconds realDelta);

    /// Quits at the end of the frame.
    void RequestQuit() { isQuitRequested_ = true; }
    /// Quits now; for a host, between frames.
    void Quit();
    bool HasQuit() const { return hasQuit_; }

    /// Starts timing the passes.
    void Profile() { isProfiling_ = true; }
    /// What a pass took in the last whole frame since Profile().
    PassTime TimeOf(Pass pass) const { return lastFrameTimes_[static_cast<std::size_t>(pass)]; }

    /// Fires once, while every object is still alive.
    Callbacks<> quitting;
    /// Whether components draw their designers' markers.
    bool showMarkers = false;

private:
    struct OwnedService {
        std::unique_ptr<Service> service;
        Service** seat;
    };

    void Adopt(std::unique_ptr<Service> service, Service*& seat);
    void RunPass(Pass pass);
    void RunComponents(Pass pass);

    template <class T>
    static inline Service* service_ = nullptr;
    static inline Engine* current_ = nullptr;

    EngineOptions options_;
    std::unique_ptr<Stage> stage_;
    std::vector<OwnedService> services_;
    std::array<std::vector<Service*>, PassCount> servicesByPass_;
    std::array<PassTime, PassCount> frameTimes_{};
    std::array<PassTime, PassCount> lastFrameTimes_{};
    bool isProfiling_ = false;
    bool isQuitRequested_ = false;
    bool hasQuit_ = false;
};

}  // namespace Quorvath
