#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class Sprite;

/// Shows a designer which way an object faces, or the room that it takes.
class TransInd : public Component {
public:
    enum class GizmoType { RayLine, Box };
    enum class RayDirection { Forward, Left, Right, Back, Down };

    bool useGizmos = false;
    GizmoType gizmoType = GizmoType::RayLine;
    RayDirection rayDirection = RayDirection::Forward;
    float rayDist = 0;
    Color gizmoColor;
    Vec3 gizmoBox_Size;

    void OnDrawMarkers() override;
};

/// Marks an object for a designer with an icon's name.
class SimpleIcon : public Component {
public:
    bool showGizmos = false;
    Ref<Sprite> icon;
    Vec3 offset;

    void OnDrawMarkers() override;
};

}  // namespace Quorvath
