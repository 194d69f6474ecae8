#pragma once

#include "platform/physics/collider_index.h"

namespace Quorvath {

/// Keeps track of what overlaps the triggers. A step looks only at the colliders that have changed since the last.
class TriggerContacts {
public:
    void NoteChanged(Proxy& proxy);
    /// Drops its contacts without telling anyone.
    void Forget(Proxy& proxy);

    /// Makes the calls of one step: every enter, then every stay, then every exit.
    void Step(const ColliderIndex& index);

private:
    /// The older proxy comes first.
    using Pair = std::pair<Proxy*, Proxy*>;

    static Pair PairOf(Proxy& one, Proxy& other);
    void FindOverlaps(Proxy& proxy, const ColliderIndex& index);
    void Review(Proxy& proxy);
    void Join(Proxy& one, Proxy& other);
    void Part(Proxy& one, Proxy& other);
    static void Announce(const std::vector<Pair>& pairs, Hook hook, void (Component::*call)(Collider&));

    Chain<Proxy, &Proxy::triggerLink> changed_;
    /// The contacts in which someone wants OnTriggerStay.
    std::vector<Pair> watched_;

    std::vector<Proxy*> overlaps_;
    std::vector<Proxy*> differences_;
    std::vector<Pair> entered_;
    std::vector<Pair> staying_;
    std::vector<Pair> left_;
};

}  // namespace Quorvath
