/*
 * Carries out an object's changes of name, place, pose and activity, and passes calls on to its
 * components. Whatever concerns the scene as a whole, such as links, activation, creation and
 * destruction, is handed to the current stage. World poses are computed lazily: a change marks the
 * object and those below it as stale, and the next read works the pose out from the parents.
 * Messages and notifications gather their receivers before calling them, since the called code may
 * change the object.
 */
#include "platform/scene/object.h"

#include <fmt/core.h>

#include "platform/reflect/reflect.h"
#include "platform/scene/stage.h"

namespace Quorvath {

REFLECT(Object, OPERATIONS(SetActive, IsActive, ChildCount, Parent, LookAt), PROPERTY(name, Name, SetName),
        PROPERTY(tag, Tag, SetTag), PROPERTY(layer, Layer, SetLayer), PROPERTY(active, IsActiveSelf, SetActive),
        PROPERTY(position, Position, SetPosition), PROPERTY(rotation, EulerAngles, SetEulerAngles),
        PROPERTY(localPosition, LocalPosition, SetLocalPosition), PROPERTY(scale, LocalScale, SetLocalScale));

Object::~Object()
{
    // Needs a current stage, so objects must be gone before the stage is.
    Stage::Current().Names().Leave(name_);
    Stage::Current().Tags().Leave(tag_);
}

Ref<Object> Object::Create(std::string_view name, Ref<Object> parent)
{
    Object& object = Stage::Current().NewObject(nullptr);
    object.SetName(name);
    const Ref<Object> created = object;
    Stage::Current().Enter(object, parent.Get());
    return created;
}

void Object::SetName(std::string_view name)
{
    Stage::Current().Names().Join(name_, name);
}

void Object::SetTag(std::string_view tag)
{
    Stage::Current().Tags().Join(tag_, tag);
}

void Object::SetLayer(int layer)
{
    if (layer < 0 || layer >= Layers::Count)
        throw GameError(fmt::format("there is no layer {}", layer));
    // Tells only this object's components; the layers of its children are their own.
    if (std::exchange(layer_, layer) != layer)
        Notify(Hook::Regrouped, [](Component& component) { component.OnRegrouped(); });
}

std::string Object::Path() const
{
    return fmt::format("{}/{}", parent_ ? parent_->Path() : "", Name());
}

void Object::SetActive(bool active)
{
    // Sets just the object's own switch. The stage works out what follows for it and for the
    // objects below.
    if (std::exchange(isActiveSelf_, active) != active)
        Stage::Current().RefreshActivation(*this);
}

void Object::SetParent(Ref<Object> parent, Keep keep)
{
    Object* const newParent = parent.Get();
    if (newParent == parent_ || IsDestroyed())
        return;
    // A loop of parents would send Root(), Path() and WorldPose() into endless recursion. IsWithin
    // also catches the object itself.
    if (newParent && newParent->IsWithin(*this))
        throw GameError(fmt::format("{} cannot be put below itself", Path()));
    if (IsTemplate() || (newParent && newParent->IsTemplate()))
        throw GameError("the objects of a template cannot be rearranged");

    // Must come before Relink, while WorldPose() still goes through the old parent. With no
    // rotation or scaling, an object at x = 12 put below a parent at x = 10 gets a local x of 2. A
    // pose that is not finite throws here, before any link has changed.
    if (keep == Keep::WorldPose)
        SetLocalPose(newParent ? newParent->WorldPose().Undo(WorldPose()) : WorldPose());
    Stage::Current().Relink(*this, newParent);
    // Needed even after SetLocalPose, which returns early for an equal pose and is skipped for
    // Keep::LocalPose, though the parent has changed in both cases.
    MarkMoved();
    NotifyRegrouped();
    Stage::Current().RefreshActivation(*this);
}

Object& Object::Root()
{
    return parent_ ? parent_->Root() : *this;
}

bool Object::IsWithin(const Object& ancestor) const
{
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Object& Object::Child(int index) const
{
    return *At(children_, index);
}

Ref<Object> Object::FindChild(std::string_view path)
{
    // The roots are left empty, so a path that starts with "/", or climbs past the top and then
    // names an object, finds nothing.
    return FollowPath(this, path, {});
}

int Object::SiblingIndex() const
{
    return parent_ ? IndexOf(parent_->children_, this) : 0;
}

void Object::SetSiblingIndex(int index)
{
    if (!parent_)
        return;
    ++Stage::Current().shapeVersion_;
    std::vector<Object*>& siblings = parent_->children_;
    // Taken out first, so the index counts among the others. In A, B, C, moving A to 2 gives B, C,
    // A, and an index of 9 is clamped to the same place.
    RemoveFirst(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, Count(siblings)), this);
}

void Object::SetLocalPose(const Pose& pose)
{
    if (!IsFinite(pose.position) || !IsFinite(pose.rotation) || !IsFinite(pose.scale))
        throw GameError(fmt::format("the pose given to {} is not finite", Path()));
    // An equal pose stops here, so nothing turns stale and no OnMoved is called.
    if (pose.position == local_.position && pose.rotation == local_.rotation && pose.scale == local_.scale)
        return;

    constexpr float DriftTolerance = 1e-5f;
    local_ = pose;
    // The dot product is the squared length, so a length of 1.00001 is off by about 0.00002 and
    // gets normalized. Smaller drift is stored untouched, and setting the same rotation again then
    // meets the equality test above.
    if (std::abs(glm::dot(local_.rotation, local_.rotation) - 1) > DriftTolerance)
        local_.rotation = glm::normalize(local_.rotation);
    MarkMoved();
}

void Object::SetPosition(Vec3 position)
{
    SetLocalPosition(parent_ ? parent_->WorldPose().Undo(position) : position);
}

void Object::SetRotation(Quat rotation)
{
    // The conjugate serves as the inverse, which holds only for unit rotations; SetLocalPose keeps
    // them close to that.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Object::SetPositionAndRotation(Vec3 position, Quat rotation)
{
    const Pose above = parent_ ? parent_->WorldPose() : Pose();
    // Both go in with one call, so no OnMoved sees the new position with the old rotation.
    SetLocalPose({above.Undo(position), glm::conjugate(above.rotation) * rotation, local_.scale});
}

void Object::LookAt(Vec3 point)
{
    if (const Vec3 direction = Normalized(point - Position()); direction != Vec3())
        SetRotation(LookRotation(direction));
}

void Object::UpdateWorldPose() const
{
    // Reading the parent refreshes every stale object above first. A fresh object therefore has
    // fresh parents, which MarkMoved counts on when it stops early.
    world_ = parent_ ? parent_->WorldPose().Apply(local_) : local_;
    isWorldStale_ = false;
}

// The flag is set before OnMoved, so a handler that reads the pose gets the new one. Until
// somebody reads it, further moves are not reported. The loop walks the live component list, so
// OnMoved must not add or remove components here.
void Object::MarkMoved()
{
    // Whatever lies below a stale object is stale too, and has been told so.
    if (std::exchange(isWorldStale_, true))
        return;
    if (Wants(Hook::Moved)) {
        for (Component* component : components_) {
            if (component->IsRunning())
                component->OnMoved();
        }
    }
    for (Object* child : children_)
        child->MarkMoved();
}

void Object::NotifyRegrouped()
{
    // Nothing below an inactive object is active, so the whole branch can be left out.
    if (!isActive_)
        return;
    Notify(Hook::Regrouped, [](Component& component) { component.OnRegrouped(); });
    for (Object* child : children_)
        child->NotifyRegrouped();
}

Ref<Component> Object::Add(const Reflect::Type& type)
{
    Component& component = Attach(type);
    // Taken before Wake, because OnCreate or OnEnable may destroy the component; the caller then
    // gets a reference it can test.
    const Ref<Component> added = component;
    Wake(component);
    return added;
}

Component& Object::Attach(const Reflect::Type& type)
{
    return Stage::Current().NewComponent(*this, type);
}

void Object::Wake(Component& component)
{
    Stage::Current().Refresh(component);
}

AnyRef Object::Search(TypeFilter& filter, Reach reach, const Matches* all) const
{
    for (Component* component : components_) {
        if (const AnyRef match = filter.Match(*component)) {
            if (!all)
                return match;
            // With `all`, the search never returns a match, so the recursion below does not stop
            // early.
            all->Add(match);
        }
    }
    if (reach == Reach::Self)
        return {};
    if (reach == Reach::Above)
        return parent_ ? parent_->Search(filter, reach, all) : AnyRef();

    for (const Object* child : children_) {
        // Leaves out the child with everything below it. The object where the search began is not
        // tested.
        if (reach == Reach::ActiveBelow && !child->isActiveSelf_)
            continue;
        if (const AnyRef match = child->Search(filter, reach, all))
            return match;
    }
    return {};
}

void Object::Deliver(std::string_view name, Reflect::Arguments arguments, Reach reach)
{
    for (const Ref<Component>& receiver : Collect<Component>(reach)) {
        // Tested again at each turn, since an earlier receiver may have destroyed this one or
        // switched its object off.
        if (!receiver || !receiver->Owner().IsActive())
            continue;
        if (const Reflect::Operation* operation = Reflect::FindReceiver(receiver->GetType(), name, arguments.types))
            Guarded(*receiver, [&] { Reflect::Call(*operation, *receiver, arguments); });
    }
}

// `context` points at the callable on the caller's stack, so it must not be kept beyond this call.
void Object::Notify(Hook hook, void* context, void (*call)(void*, Component&))
{
    Stage::Batch batch;
    for (Component* component : components_) {
        if (component->GetType().hooks & BitOf(hook))
            batch.Add(*component);
    }
    batch.Visit([&](Component& component) {
        // An earlier call in the batch may have stopped this component.
        if (component.IsRunning())
            Guarded(component, [&] { call(context, component); });
    });
}

Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent)
{
    // Below a parent the copy takes over the original's local pose; without one, it appears where
    // the original stands in the world.
    return Stage::Current().Instantiate(*original, parent ? original->LocalPose() : original->WorldPose(),
                                        parent.Get());
}

Ref<Object> Instantiate(Ref<Object> original, Vec3 position, Quat rotation, Ref<Object> parent)
{
    Pose pose = (parent ? parent->WorldPose() : Pose()).Undo({position, rotation});
    // Position and rotation were given in world space and converted, but the scale is the
    // original's local one, so a scaled parent also scales the copy.
    pose.scale = original->LocalScale();
    return Stage::Current().Instantiate(*original, pose, parent.Get());
}

void Destroy(Ref<Entity> target)
{
    // A delay of 0 still takes the deferred path, so the target outlasts this call.
    DestroyAfter(target, 0);
}

void DestroyAfter(Ref<Entity> target, float seconds)
{
    if (target)
        Stage::Current().DestroyLater(*target, ToMicroseconds(seconds));
}

void DestroyNow(Ref<Entity> target)
{
    if (target)
        Stage::Current().DestroyNow(*target);
}

}  // namespace Quorvath
