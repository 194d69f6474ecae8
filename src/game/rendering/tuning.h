#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

/// Holds the game at its frame rate, whatever else sets another.
class FPS : public Component {
public:
    void SetFPS();

    void OnCreate() override { SetFPS(); }
    void OnStart() override;
};

/// The button that shows and hides the two debug panels.
class ToggleIngameHierarchy : public Component {
public:
    Ref<Object> myHierarchy;
    Ref<Object> myInspector;

    void ToggleDebugPanels();
};

}  // namespace Quorvath
