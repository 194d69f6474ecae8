#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

/// Points the world spawner at the object it sits on, at start and after every scene load.
class AssignPlayer : public Component {
public:
    void SetPlayerReference();
    void OnSceneLoaded();

    void OnStart() override;
};

}  // namespace Quorvath
