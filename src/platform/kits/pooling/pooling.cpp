/*
 * Keeps despawned copies in one idle list per original, held by an engine service, and hands them
 * out again. Spawn takes a listed copy or instantiates one, and marks new copies with their
 * original. Despawn reads that mark to find the list, so an object without it is only switched off
 * and moved.
 */
#include "platform/kits/pooling/pooling.h"

#include <map>

#include "platform/reflect/reflect.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"

namespace Quorvath {

/// Marks a copy that belongs to a pool.
class Pooled : public Component {
public:
    Ref<Object> original;
    // True while the copy stands in an idle list, so that a second Despawn cannot list it twice.
    bool isListed = false;
};

REFLECT(Pooled);

namespace Pooling {
namespace {

struct Pools : Service {
    /// The despawned copies of each original.
    std::map<Ref<Object>, std::vector<Ref<Pooled>>> idle;
    Ref<Object> holder;
};

Ref<Object> TakeIdle(Ref<Object> original)
{
    std::vector<Ref<Pooled>>& idle = Engine::Get<Pools>().idle[original];
    while (!idle.empty()) {
        const Ref<Pooled> copy = idle.back();
        idle.pop_back();
        // It may have gone with its scene, or been switched on by something else.
        if (!copy)
            continue;
        // Cleared even for an active copy that is passed over, so that its next Despawn can list
        // it again.
        copy->isListed = false;
        if (!copy->Owner().IsActiveSelf())
            return copy->Owner();
    }
    return {};
}

}  // namespace

Ref<Object> Spawn(Ref<Object> original, Vec3 position, Quat rotation, Ref<Object> parent)
{
    // A reused copy may have been rescaled during its last use, so it gets the original's scale
    // back.
    const Vec3 scale = original->LocalScale();
    Ref<Object> copy = TakeIdle(original);
    if (copy) {
        copy->SetParent(parent, Keep::LocalPose);
        copy->SetLocalScale(scale);
        copy->SetPositionAndRotation(position, rotation);
    } else {
        copy = Instantiate(original, position, rotation, parent);
        // When the original carries a mark itself, the copy already has one, which only needs to
        // point at this original.
        const Ref<Pooled> inherited = copy->Get<Pooled>();
        (inherited ? inherited : copy->Add<Pooled>())->original = original;
    }
    copy->SetActive(true);
    return copy;
}

void Despawn(Ref<Object> object, bool keepParent)
{
    Pools& pools = Engine::Get<Pools>();
    object->SetActive(false);
    if (!keepParent) {
        if (!pools.holder)
            pools.holder = Object::Create("Pool");
        object->SetParent(pools.holder);
    }
    if (const Ref<Pooled> copy = object->Get<Pooled>(); copy && !std::exchange(copy->isListed, true))
        pools.idle[copy->original].push_back(copy);
}

}  // namespace Pooling
}  // namespace Quorvath
