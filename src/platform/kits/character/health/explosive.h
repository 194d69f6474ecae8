#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

/// A blast that hurts and throws what is near, less toward its edge.
class Explosive : public Component {
public:
    float damage = 100;
    float radius = 6;
    /// Metres a second that a loose body at the centre gains.
    float push = 8;
    /// Seconds from Activate to the blast.
    float fuse = 0;
    LayerMask layers = LayerMask::Everything();
    /// Whether the object goes, `destroyDelay` seconds after the blast.
    bool destroyAfter = true;
    float destroyDelay = 3;
    Callbacks<> onExplode;

    /// Sets it off. One that destroys itself goes off only once.
    void Activate();

    void OnEnable() override { isLit_ = false; }

private:
    Routine Burn();
    void Explode();

    bool isLit_ = false;
};

}  // namespace Quorvath
