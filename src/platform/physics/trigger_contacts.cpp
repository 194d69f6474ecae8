/*
 * Finds which colliders have begun or ceased to overlap triggers and tells both sides. Changed
 * proxies wait in a chain until Step compares what each overlaps now with the contacts it had. All
 * contacts are brought up to date before the first call goes out, so listeners see a finished
 * state. A contact is held in the lists of both proxies, sorted by age, and Join and Part must
 * change the two together.
 */
#include "platform/physics/trigger_contacts.h"

#include <iterator>

namespace Quorvath {
namespace {

auto PlaceOf(Proxy& contact, std::vector<Proxy*>& contacts)
{
    return std::lower_bound(contacts.begin(), contacts.end(), &contact, Proxy::IsOlder);
}

bool AreInContact(Proxy& one, Proxy& other)
{
    return std::binary_search(one.contacts.begin(), one.contacts.end(), &other, Proxy::IsOlder);
}

bool BelongTogether(const Proxy& one, const Proxy& other)
{
    // Two colliders without a body both hold null there, which must not count as sharing one.
    return &one.collider.Owner() == &other.collider.Owner() || (one.body && one.body == other.body);
}

}  // namespace

void TriggerContacts::NoteChanged(Proxy& proxy)
{
    // The flag tells whether the proxy is in the chain, so it is linked at most once however often
    // it changes.
    if (!std::exchange(proxy.awaitsTriggers, true))
        changed_.Append(proxy);
}

void TriggerContacts::Forget(Proxy& proxy)
{
    if (std::exchange(proxy.awaitsTriggers, false))
        changed_.Remove(proxy);
    // Part takes the entry out of both lists, which is what ends this loop.
    while (!proxy.contacts.empty())
        Part(proxy, *proxy.contacts.back());
}

void TriggerContacts::Step(const ColliderIndex& index)
{
    entered_.clear();
    left_.clear();
    while (Proxy* proxy = changed_.First()) {
        changed_.Remove(*proxy);
        proxy->awaitsTriggers = false;
        // If both proxies of a pair have changed, the first review joins them in both lists and
        // the second finds no difference, so the pair is announced once.
        FindOverlaps(*proxy, index);
        Review(*proxy);
    }

    // A copy, since a listener may cause Forget, which removes pairs from `watched_`. Pairs that
    // were joined just now are in it too, and get their stay in the same step as their enter.
    staying_ = watched_;
    Announce(entered_, Hook::TriggerEnter, &Component::OnTriggerEnter);
    Announce(staying_, Hook::TriggerStay, &Component::OnTriggerStay);
    Announce(left_, Hook::TriggerExit, &Component::OnTriggerExit);
}

TriggerContacts::Pair TriggerContacts::PairOf(Proxy& one, Proxy& other)
{
    return Proxy::IsOlder(&one, &other) ? Pair(&one, &other) : Pair(&other, &one);
}

void TriggerContacts::FindOverlaps(Proxy& proxy, const ColliderIndex& index)
{
    overlaps_.clear();
    // With no leaf the overlaps stay empty, so Review ends every contact that it had.
    if (!proxy.leaf)
        return;
    const auto test = [&](Proxy& other) {
        if ((proxy.isTrigger || other.isTrigger) && !BelongTogether(proxy, other) &&
            Geometry::Overlap(proxy.shape, other.shape))
            overlaps_.push_back(&other);
    };
    // One of a pair must be a trigger, so a solid collider need only search among the triggers.
    // Flat ones meet only each other.
    if (proxy.group == Group::Flat)
        index.ForEachNear(proxy.bounds, {Group::Flat}, test);
    else if (proxy.isTrigger)
        index.ForEachNear(proxy.bounds, ColliderIndex::SolidsAndTriggers, test);
    else
        index.ForEachNear(proxy.bounds, {Group::Trigger}, test);
    // The comparison in Review needs both lists in the same order.
    std::sort(overlaps_.begin(), overlaps_.end(), Proxy::IsOlder);
}

void TriggerContacts::Review(Proxy& proxy)
{
    differences_.clear();
    // Overlaps A and B against contacts B and C leave A, which is joined, and C, which is parted.
    // They are gathered first because Join and Part alter `contacts`.
    std::set_symmetric_difference(overlaps_.begin(), overlaps_.end(), proxy.contacts.begin(), proxy.contacts.end(),
                                  std::back_inserter(differences_), Proxy::IsOlder);
    for (Proxy* other : differences_) {
        if (AreInContact(proxy, *other)) {
            Part(proxy, *other);
            left_.push_back(PairOf(proxy, *other));
        } else {
            Join(proxy, *other);
            entered_.push_back(PairOf(proxy, *other));
        }
    }
}

void TriggerContacts::Join(Proxy& one, Proxy& other)
{
    one.contacts.insert(PlaceOf(other, one.contacts), &other);
    other.contacts.insert(PlaceOf(one, other.contacts), &one);
    if (one.Wants(Hook::TriggerStay) || other.Wants(Hook::TriggerStay))
        watched_.push_back(PairOf(one, other));
}

void TriggerContacts::Part(Proxy& one, Proxy& other)
{
    // The two must be in contact: for a missing entry PlaceOf gives the place of another, or the
    // end.
    one.contacts.erase(PlaceOf(other, one.contacts));
    other.contacts.erase(PlaceOf(one, other.contacts));
    RemoveFirst(watched_, PairOf(one, other));
}

void TriggerContacts::Announce(const std::vector<Pair>& pairs, Hook hook, void (Component::*call)(Collider&))
{
    const auto tell = [&](const Proxy& listener, Collider& other) {
        if (!other.IsDestroyed())
            listener.Notify(hook, [&](Component& component) { (component.*call)(other); });
    };
    for (const auto& [one, other] : pairs) {
        // An earlier call may have switched one of them off. Its memory lasts until the frame is over.
        if (hook != Hook::TriggerExit && !AreInContact(*one, *other))
            continue;
        tell(*one, other->collider);
        tell(*other, one->collider);
    }
}

}  // namespace Quorvath
