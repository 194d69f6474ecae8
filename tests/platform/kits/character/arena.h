#pragma once

#include "platform/input/input.h"
#include "platform/kits/character/player/player_controller.h"
#include "support/test_scene.h"

namespace Quorvath {

/// Level ground with a navigation mesh, a player at the origin and the camera, followed by a test's own objects.
/// "templates/body" is the collider and agent of an AI.
class Arena : public TestScene {
public:
    explicit Arena(std::string_view objects = "") { Build(objects); }

    void Build(std::string_view objects);
    /// Down for a frame, then up for one.
    void Press(std::string_view key);

    Ref<PlayerController> player;
};

}  // namespace Quorvath
