/*
 * Builds objects, components and assets, brings trees on stage and turns changes of switches into
 * life-cycle calls. A tree grows off stage until Enter places and links it; UpdateActive then sets
 * the active flags and collects the affected components in a Batch, which is sorted by turn and
 * handed to Refresh. Refresh compares the state a component should have with isRunning_ and calls
 * OnCreate, OnEnable or OnDisable. A component with hooks that runs for the first time waits in
 * unstarted_ until RunStarts enrolls it in the rosters and calls OnStart.
 */
#include "platform/scene/stage.h"

#include <algorithm>

namespace Quorvath {

void Stage::Batch::SortByTurn()
{
    // The buffer is shared, and what lies before first_ belongs to outer batches that may be in
    // the middle of a visit, so it must keep its order.
    std::sort(all_.begin() + static_cast<std::ptrdiff_t>(first_), all_.end(),
              [](const Component* left, const Component* right) { return TurnOf(*left) < TurnOf(*right); });
}

Stage::Stage()
{
    current_ = this;
    names_.Join(unnamed_, "Object");
    tags_.Join(untagged_, "Untagged");
}

Stage::~Stage()
{
    // Clear opens batches, which find their buffer through Current(), so the pointer has to last
    // until it is done.
    Clear();
    current_ = nullptr;
}

std::vector<Object*> Stage::Roots() const
{
    // Returned as a copy, so that a caller can destroy the roots while it walks the list.
    std::vector<Object*> roots;
    for (Object& root : sceneRoots_)
        roots.push_back(&root);
    return roots;
}

Object& Stage::NewObject(Object* parent)
{
    return NewObject(parent, *unnamed_.group, *untagged_.group);
}

Object& Stage::NewObject(Object* parent, Directory::Group& name, Directory::Group& tag)
{
    // Held by plain pointers in its parent or a root chain until Bury passes it to graveyard_,
    // which deletes it.
    Object& object = *new Object();
    object.Enlist(Reflect::TypeOf<Object>());
    object.name_.object = object.tag_.object = &object;
    names_.Join(object.name_, name);
    tags_.Join(object.tag_, tag);
    Link(object, parent);
    return object;
}

Component& Stage::NewComponent(Object& owner, const Reflect::Type& type)
{
    if (!type.createEntity || !type.IsA(Reflect::TypeOf<Component>()))
        throw GameError(fmt::format("{} is not a component that can be added to an object", type.name));
    if (owner.IsDestroyed())
        throw GameError(fmt::format("{} cannot be added to an object that is destroyed", type.name));

    auto& component = static_cast<Component&>(*type.createEntity());
    component.Enlist(type);
    component.owner_ = &owner;
    owner.components_.push_back(&component);
    owner.hooks_ |= type.hooks;
    // On a placed object the component is indexed at once; otherwise Place does it when the tree
    // enters.
    if (owner.isPlaced_)
        Index(component);
    return component;
}

Asset& Stage::NewAsset(const Reflect::Type& type)
{
    if (!type.createEntity || !type.IsA(Reflect::TypeOf<Asset>()))
        throw GameError(fmt::format("{} is not a type that an asset can have", type.name));

    auto& asset = static_cast<Asset&>(*type.createEntity());
    asset.Enlist(type);
    assets_.Append(asset);
    return asset;
}

void Stage::Enter(Object& root, Object* parent)
{
    if (parent && parent->IsTemplate()) {
        // The refused tree would otherwise stay among the off-stage roots until Clear.
        Bury(root);
        throw GameError("a template cannot be the parent of an object in the scene");
    }
    // Unlink and Link both choose the root chain by isPlaced_, which Place sets. In this order the
    // root leaves offStageRoots_ and, without a parent, joins sceneRoots_; placing it first would
    // look for it in the wrong chain.
    Unlink(root);
    Place(root);
    Link(root, parent);
    root.MarkMoved();
    RefreshActivation(root);
}

void Stage::Enter(std::span<Object* const> roots)
{
    // One batch for all roots puts the components of different trees into a common order of turns,
    // instead of finishing one tree before the next.
    Batch batch;
    for (Object* root : roots) {
        Unlink(*root);
        Place(*root);
        Link(*root, nullptr);
        UpdateActive(*root, batch);
    }
    RefreshAll(batch);
}

Ref<Object> Stage::Instantiate(Object& original, const Pose& localPose, Object* parent)
{
    if (!IsFinite(localPose.position) || !IsFinite(localPose.rotation) || !IsFinite(localPose.scale))
        throw GameError(fmt::format("the pose for a copy of {} is not finite", original.Name()));

    Object* copy = nullptr;
    {
        Twinning twinning;
        copy = &CopyStructure(original, nullptr, twinning);
        // Fields are copied only once the whole tree exists and each object and component is
        // paired with its copy.
        twinning.CopyFields();
    }
    copy->SetLocalPose(localPose);
    // Enter makes OnCreate and OnEnable calls, which may destroy the copy; a reference taken
    // beforehand goes empty in that case.
    const Ref<Object> made = copy;
    Enter(*copy, parent);
    return made;
}

Object& Stage::CopyStructure(Object& original, Object* parent, Twinning& twinning)
{
    Object& copy = NewObject(parent, *original.name_.group, *original.tag_.group);
    copy.local_ = original.local_;
    copy.layer_ = original.layer_;
    copy.isActiveSelf_ = original.isActiveSelf_;
    copy.components_.reserve(original.components_.size());
    copy.children_.reserve(original.children_.size());

    twinning.Pair(original, copy);
    for (Component* component : original.components_)
        twinning.Pair(*component, NewComponent(copy, component->GetType()));
    for (Object* child : original.children_)
        CopyStructure(*child, &copy, twinning);
    return copy;
}

void Stage::Relink(Object& object, Object* parent)
{
    Unlink(object);
    Link(object, parent);
}

void Stage::Link(Object& object, Object* parent)
{
    ++shapeVersion_;
    object.parent_ = parent;
    if (parent)
        parent->children_.push_back(&object);
    else
        (object.isPlaced_ ? sceneRoots_ : offStageRoots_).Append(object);
}

void Stage::Unlink(Object& object)
{
    ++shapeVersion_;
    if (Object* parent = std::exchange(object.parent_, nullptr)) {
        // Pools take and return their last children, so the search begins there.
        std::vector<Object*>& siblings = parent->children_;
        // The base of a reverse iterator lies one past its element: for the last of 3 children it
        // is end(), and less 1 it is index 2. The object must be among the siblings.
        siblings.erase(std::find(siblings.rbegin(), siblings.rend(), &object).base() - 1);
    } else {
        (object.isPlaced_ ? sceneRoots_ : offStageRoots_).Remove(object);
    }
}

void Stage::Place(Object& object)
{
    object.isPlaced_ = true;
    Directory::List(object.name_);
    Directory::List(object.tag_);
    for (Component* component : object.components_)
        Index(*component);
    for (Object* child : object.children_)
        Place(*child);
}

void Stage::Index(Component& component)
{
    ++shapeVersion_;
    const std::size_t index = component.GetType().index;
    if (index >= componentsByType_.size())
        componentsByType_.resize(index + 1);
    componentsByType_[index].Append(component);
}

void Stage::RefreshActivation(Object& object)
{
    Batch batch;
    UpdateActive(object, batch);
    RefreshAll(batch);
}

void Stage::UpdateActive(Object& object, Batch& changed)
{
    const bool isActive =
        object.isPlaced_ && object.isActiveSelf_ && !object.isDying_ && (!object.parent_ || object.parent_->isActive_);
    // A child depends on its ancestors only through its parent's isActive_, so when that stays the
    // same there is nothing to update below.
    if (std::exchange(object.isActive_, isActive) == isActive)
        return;
    for (Component* component : object.components_) {
        // Deactivation ends routines but leaves delayed calls pending; Bury stops both kinds.
        if (!isActive && component->tasks_)
            scheduler_.Stop(*component, Task::Kind::Routine);
        changed.Add(*component);
    }
    for (Object* child : object.children_)
        UpdateActive(*child, changed);
}

void Stage::RefreshAll(Batch& batch)
{
    batch.SortByTurn();
    batch.Visit([this](Component& component) { Refresh(component); });
}

void Stage::Refresh(Component& component)
{
    // Every call may change the switches again, so each test reads them afresh.
    const auto isLive = [&] { return component.owner_->isActive_ && !component.isFinished_; };

    // The flag is set before the call, so a Refresh from within OnCreate does not call it a second
    // time.
    if (isLive() && !std::exchange(component.isCreated_, true))
        Guarded(component, [&] { component.OnCreate(); });

    const bool shouldRun = isLive() && component.enabled_;
    // isRunning_ also changes before its call. If OnEnable leads to another Refresh that switches
    // the component off, that one sees it running and calls OnDisable.
    if (std::exchange(component.isRunning_, shouldRun) == shouldRun)
        return;
    if (shouldRun) {
        // A component joins the rosters directly only if it has started before, so no pass visits
        // it ahead of its start. Without hooks it needs neither a start nor a roster.
        if (component.isStarted_)
            Enroll(component);
        else if (component.GetType().hooks != 0)
            unstarted_.push_back(&component);
        Guarded(component, [&] { component.OnEnable(); });
    } else {
        // The entry itself stays until Tidy, since a pass may be walking the list; Run skips it by
        // isRunning_.
        for (Roster& roster : rosters_)
            roster.NoteStopped(component);
        Guarded(component, [&] { component.OnDisable(); });
    }
}

void Stage::Enroll(Component& component)
{
    for (Roster& roster : rosters_)
        roster.Offer(component);
}

void Stage::RunStarts()
{
    // What an OnStart creates starts in the same frame, unless that never ends.
    constexpr int MostRounds = 16;

    for (int round = 0; round < MostRounds && !unstarted_.empty(); ++round) {
        Batch batch;
        for (Component* component : unstarted_)
            batch.Add(*component);
        // Emptied before the visit, because OnStart may enable components that are appended here
        // for the next round. What is left after 16 rounds waits for the next RunStarts.
        unstarted_.clear();
        batch.SortByTurn();
        batch.Visit([this](Component& component) {
            // A component that stopped and ran again before its start is listed twice, and the
            // second visit ends here. One that is not running stays unstarted, and Refresh lists
            // it again when it next runs.
            if (!component.isRunning_ || std::exchange(component.isStarted_, true))
                return;
            // Enrolled first, so that NoteStopped finds its roster bits if OnStart stops it.
            Enroll(component);
            if (component.GetType().hooks & BitOf(Hook::Start))
                Guarded(component, [&] { component.OnStart(); });
        });
    }
}

}  // namespace Quorvath
