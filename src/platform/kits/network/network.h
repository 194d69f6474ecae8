#pragma once

#include <functional>
#include <string>

#include "platform/scene/engine.h"

namespace Quorvath {

/// The game's two dealings with the outside world. A host supplies both; without one the game is online, and an
/// address is only logged.
class Network : public Service {
public:
    static Network& Get() { return Engine::Get<Network>(); }

    /// Cheap enough for every frame: the host is asked once a second.
    bool IsReachable();
    /// Takes the place of the host's answer.
    void SetReachable(bool isReachable);
    void SetProbe(std::function<bool()> probe);

    /// Shows an http or https address in the player's browser. Anything else is refused with a logged error.
    void OpenWebAddress(const std::string& address) const;
    /// Returns whether a browser took the address.
    std::function<bool(const std::string&)> browser;

private:
    std::function<bool()> probe_;
    Microseconds nextProbe_ = 0;
    bool isReachable_ = true;
};

}  // namespace Quorvath
