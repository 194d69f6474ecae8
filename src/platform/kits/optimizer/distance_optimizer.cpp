/*
 * Switches objects off when far and back on when near, working from a list of those it hid.
 */
#include "platform/kits/optimizer/distance_optimizer.h"

#include "platform/reflect/reflect.h"
#include "platform/render/camera.h"

namespace Quorvath {

REFLECT(DistanceOptimizer, BASE(DistanceSwitch), FIELDS(objects), OPERATIONS(MainCamera, SetMainCamera));

void DistanceOptimizer::Switch(bool isFar)
{
    if (isFar) {
        hidden_ = objects.empty() ? Owner().ChildList() : objects;
        // Objects that were already off are dropped, so coming near does not switch them on.
        std::erase_if(hidden_, [](Ref<Object> object) { return !object || !object->IsActiveSelf(); });
    }
    for (const Ref<Object>& object : hidden_) {
        if (object)
            object->SetActive(!isFar);
    }
}

}  // namespace Quorvath
