#include "save/props/markers.h"

#include "platform/reflect/reflect.h"
#include "platform/render/debug_draw.h"
#include "platform/ui/sprite.h"

namespace Quorvath {

REFLECT_ENUM(TransInd::GizmoType, RayLine, Box);
REFLECT_ENUM(TransInd::RayDirection, Forward, Left, Right, Back, Down);
REFLECT(TransInd, FIELDS(useGizmos, gizmoType, rayDirection, rayDist, gizmoColor, gizmoBox_Size));
REFLECT(SimpleIcon, FIELDS(showGizmos, icon, offset));

void TransInd::OnDrawMarkers()
{
    if (!useGizmos)
        return;
    if (gizmoType == GizmoType::Box) {
        DebugDraw::Box({{}, gizmoBox_Size}, gizmoColor, Owner().WorldPose());
        return;
    }
    const std::array directions = {WorldForward, -WorldRight, WorldRight, -WorldForward, -WorldUp};
    const Vec3 direction = Owner().Rotation() * At(directions, static_cast<int>(rayDirection));
    DebugDraw::Ray(Owner().Position(), direction * rayDist, gizmoColor);
}

void SimpleIcon::OnDrawMarkers()
{
    if (showGizmos && icon)
        DebugDraw::Label(Owner().Position() + offset, icon->name);
}

}  // namespace Quorvath
