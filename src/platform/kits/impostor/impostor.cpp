/*
 * Shows one of two objects, either of which may be unset, and starts with the detailed one.
 */
#include "platform/kits/impostor/impostor.h"

#include "platform/reflect/reflect.h"
#include "platform/render/camera.h"

namespace Quorvath {

REFLECT(ImpostorCamera, FIELDS(mainCamera));
REFLECT(Impostor, BASE(DistanceSwitch), FIELDS(detail, standIn));

Ref<Camera> Impostor::ChosenCamera() const
{
    // Without a manager in the scene the answer is null.
    const Ref<ImpostorCamera> manager = Find<ImpostorCamera>();
    return manager ? manager->mainCamera : nullptr;
}

void Impostor::Switch(bool isFar)
{
    if (detail)
        detail->SetActive(!isFar);
    if (standIn)
        standIn->SetActive(isFar);
}

}  // namespace Quorvath
