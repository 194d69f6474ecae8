/*
 * Turns layer names into indices and registers the mask's bits for reflection.
 */
#include "platform/scene/layers.h"

#include "platform/reflect/reflect.h"
#include "platform/scene/engine.h"

namespace Quorvath {

REFLECT(LayerMask, FIELDS(bits));

int Layers::IndexOf(std::string_view name)
{
    static constexpr NamedLayer BuiltIn[] = {
        {Default, "Default"},
        {TransparentFX, "TransparentFX"},
        {IgnoreRaycast, "Ignore Raycast"},
        {Water, "Water"},
        {UI, "UI"},
        {Player, "Player"},
        {Enemy, "Enemy"},
        {CompanionAI, "CompanionAI"},
        {Triggers, "Triggers"},
        {StopMove, "StopMove"},
        {Vehicle, "Vehicle"},
        {HeadTrack, "HeadTrack"},
        {BodyPart, "BodyPart"},
    };
    using Table = std::span<const NamedLayer>;
    // The built-in table comes first, so a game layer with the same name cannot take its place.
    // Even a built-in name needs a running engine, because the options are fetched before the
    // search begins.
    for (const Table table : {Table(BuiltIn), Table(Engine::Current().Options().layers)}) {
        for (const NamedLayer& layer : table) {
            if (layer.name == name)
                return layer.index;
        }
    }
    return -1;
}

}  // namespace Quorvath
