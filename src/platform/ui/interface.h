#pragma once

#include <vector>

#include "platform/scene/engine.h"
#include "platform/ui/layout.h"
#include "platform/ui/navigator.h"
#include "platform/ui/pointers.h"

namespace Quorvath {

/// The state that all of the interface shares, and its answer to each frame's input.
class Interface : public Service {
public:
    Interface() : Service({Pass::Interface}) {}

    static Interface& Get() { return Engine::Get<Interface>(); }

    /// Lays the running surfaces out as they are now. Good until game logic next runs.
    const Layout& LayOut();

    std::vector<Ref<Surface>> surfaces;
    Ref<Object> focus;
    /// Takes the focus in the next frame, when the rest of its menu is awake too.
    Ref<Object> focusRequest;
    Pointers pointers;

private:
    void Run(Pass pass) override;

    Layout layout_;
    Navigator navigator_;
};

}  // namespace Quorvath
