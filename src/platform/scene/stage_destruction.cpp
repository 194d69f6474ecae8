/*
 * Destroys in two steps: Bury detaches an entity and moves it to graveyard_, and ReleaseMemory
 * deletes it later. DestroyTrees first switches the trees off and finishes their components, so
 * that OnDisable and OnDestroy run before it buries anything. Delayed requests lie in a heap by
 * due time, then by order of request, and RunDestruction takes out those that are due.
 */
#include <algorithm>

#include "platform/scene/stage.h"

namespace Quorvath {
namespace {

void AddComponents(const Object& object, Stage::Batch& batch)
{
    for (Component* component : object.Components())
        batch.Add(*component);
    for (const Object* child : object.Children())
        AddComponents(*child, batch);
}

void RefuseTemplate(Entity& target)
{
    // A component is judged by the object that owns it. An asset leaves the pointer null and
    // passes.
    const auto* object = dynamic_cast<Object*>(&target);
    if (const auto* component = object ? nullptr : dynamic_cast<Component*>(&target))
        object = &component->Owner();
    if (object && object->IsTemplate())
        throw GameError(fmt::format("the template {} cannot be destroyed", target.Label()));
}

}  // namespace

void Stage::DestroyLater(Entity& target, Microseconds delay)
{
    RefuseTemplate(target);
    doomed_.push_back({Time::Ticks() + delay, ++doomCount_, target});
    std::push_heap(doomed_.begin(), doomed_.end(), std::greater<>());
}

void Stage::RunDestruction()
{
    while (!doomed_.empty() && doomed_.front().due <= Time::Ticks()) {
        std::pop_heap(doomed_.begin(), doomed_.end(), std::greater<>());
        Entity* const target = doomed_.back().target.Get();
        // Removed before the call, since OnDestroy may push new requests onto the heap. A target
        // destroyed in the meantime reads as null and is skipped.
        doomed_.pop_back();
        if (target)
            DestroyNow(*target);
    }
}

void Stage::DestroyNow(Entity& target)
{
    RefuseTemplate(target);
    if (auto* object = dynamic_cast<Object*>(&target))
        DestroyTrees({&object, 1});
    else if (auto* component = dynamic_cast<Component*>(&target))
        Bury(*component);
    else
        Bury(static_cast<Asset&>(target));
}

void Stage::DestroyTrees(std::span<Object* const> roots)
{
    // Every OnDisable, then every OnDestroy, and only then do references go empty.
    {
        Batch batch;
        for (Object* root : roots) {
            // This flag keeps the root inactive even if an OnDisable turns its own switch back on.
            root->isDying_ = true;
            UpdateActive(*root, batch);
        }
        RefreshAll(batch);
    }
    {
        Batch batch;
        // Not sorted by turn, unlike the batch above: OnDestroy goes from parent to child in list
        // order.
        for (const Object* root : roots)
            AddComponents(*root, batch);
        batch.Visit([this](Component& component) { Finish(component); });
    }
    for (Object* root : roots)
        Bury(*root);
}

void Stage::ClearScene()
{
    std::vector<Object*> unsearched = Roots();
    std::vector<Ref<Object>> kept;
    while (!unsearched.empty()) {
        Object& object = *unsearched.back();
        unsearched.pop_back();
        if (object.isKept_)
            kept.emplace_back(object);
        else
            unsearched.insert(unsearched.end(), object.children_.begin(), object.children_.end());
    }
    // DestroyTrees takes whole trees, so a kept object must become a root to outlast its parent.
    // The search above stops at it, and its children stay with it.
    for (const Ref<Object>& object : kept) {
        if (object)
            object->SetParent(nullptr);
    }

    // A second round takes what the first one's OnDestroy calls have made.
    for (int round = 0; round < 2; ++round) {
        std::vector<Object*> leaving = Roots();
        std::erase_if(leaving, [](const Object* root) { return root->isKept_; });
        DestroyTrees(leaving);
    }
}

void Stage::Clear()
{
    // Repeated because an OnDestroy may put new roots on stage.
    while (sceneRoots_.First())
        DestroyTrees(Roots());
    while (Object* root = offStageRoots_.First())
        Bury(*root);
    // Components are deleted before the assets are buried, because a destructor may bury an asset
    // itself and so take it off the chain.
    ReleaseMemory();
    while (Asset* asset = assets_.First())
        Bury(*asset);
    ReleaseMemory();
}

void Stage::Finish(Component& component)
{
    if (std::exchange(component.isFinished_, true))
        return;
    // With isFinished_ set, Refresh can only switch the component off, so OnDisable precedes
    // OnDestroy. A component that was not created gets neither.
    Refresh(component);
    if (component.isCreated_)
        Guarded(component, [&] { component.OnDestroy(); });
}

void Stage::Bury(Component& component)
{
    Finish(component);
    // OnDestroy may have destroyed this same component; going on would put it into graveyard_
    // twice.
    if (component.IsDestroyed())
        return;
    if (component.tasks_) {
        scheduler_.Stop(component, Task::Kind::Routine);
        scheduler_.Stop(component, Task::Kind::Call);
    }
    ++shapeVersion_;
    RemoveFirst(component.owner_->components_, &component);
    if (component.owner_->isPlaced_)
        componentsByType_[component.GetType().index].Remove(component);
    component.Retire();
    graveyard_.emplace_back(&component);
}

void Stage::Bury(Object& object)
{
    // Both lists are read afresh each time, as OnDestroy may change them. Emptying them first puts
    // components and children into graveyard_ ahead of their object.
    while (!object.children_.empty() || !object.components_.empty()) {
        if (!object.children_.empty())
            Bury(*object.children_.back());
        else
            Bury(*object.components_.back());
    }
    if (object.IsDestroyed())
        return;
    Unlink(object);
    Directory::Unlist(object.name_);
    Directory::Unlist(object.tag_);
    object.isDying_ = true;
    object.Retire();
    graveyard_.emplace_back(&object);
}

void Stage::Bury(Asset& asset)
{
    assets_.Remove(asset);
    asset.Retire();
    graveyard_.emplace_back(&asset);
}

void Stage::ReleaseMemory()
{
    if (graveyard_.empty())
        return;
    // The rosters and unstarted_ hold plain pointers and must let go before anything is deleted.
    // Finish has stopped each buried component, so Tidy drops it.
    for (Roster& roster : rosters_)
        roster.Tidy();
    std::erase_if(unstarted_, [](const Component* component) { return component->IsDestroyed(); });
    // One at a time and in order: a component goes before its object, and a destructor may bury an asset.
    for (std::size_t index = 0; index < graveyard_.size(); ++index)  // NOLINT(modernize-loop-convert)
        graveyard_[index].reset();
    graveyard_.clear();
}

}  // namespace Quorvath
