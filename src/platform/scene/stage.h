#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/roster.h"
#include "platform/scene/scheduler.h"

namespace Quorvath {

/// Owns every object, component and asset, and sees them through their life cycle. Game logic has no need of it.
///
/// Objects are built off stage, where nothing runs and no search finds them. A template stays there; a scene or a copy
/// enters once it is whole.
class Stage {
public:
    using SameType = Chain<Component, &Component::typeLink_>;

    /// Components set aside for a round of calls that may change the scene. Batches nest, and share one buffer.
    class Batch {
    public:
        Batch() : all_(Current().batched_), first_(all_.size()) {}
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch() { all_.resize(first_); }

        void Add(Component& component) { all_.push_back(&component); }
        void SortByTurn();

        template <class Call>
        void Visit(Call call) const
        {
            for (std::size_t index = first_; index < all_.size(); ++index)
                call(*all_[index]);
        }

    private:
        std::vector<Component*>& all_;
        std::size_t first_;
    };

    Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    static Stage& Current() { return *current_; }

    Directory& Names() { return names_; }
    Directory& Tags() { return tags_; }
    Scheduler& Tasks() { return scheduler_; }
    const std::vector<SameType>& ComponentsByType() const { return componentsByType_; }
    /// Changes whenever a component or an object joins the scene's trees, leaves them or moves within them, so that
    /// what a search found there may be kept until then.
    std::uint64_t ShapeVersion() const { return shapeVersion_; }
    std::vector<Object*> Roots() const;

    /// Off stage, below a `parent` that is off stage too.
    Object& NewObject(Object* parent);
    /// Gets no calls until it is refreshed or its object enters.
    Component& NewComponent(Object& owner, const Reflect::Type& type);
    Asset& NewAsset(const Reflect::Type& type);

    /// Brings whole trees on stage and creates their components.
    void Enter(Object& root, Object* parent);
    void Enter(std::span<Object* const> roots);
    Ref<Object> Instantiate(Object& original, const Pose& localPose, Object* parent);
    void Relink(Object& object, Object* parent);

    /// Make the calls that a change of switches or parents has made due.
    void RefreshActivation(Object& object);
    void Refresh(Component& component);

    void DestroyLater(Entity& target, Microseconds delay);
    void DestroyNow(Entity& target);
    void DestroyTrees(std::span<Object* const> roots);
    /// Destroys the scene's objects, except those that are kept across scenes.
    void ClearScene();
    /// Destroys everything, templates and assets included.
    void Clear();

    void RunStarts();
    Roster& RosterOf(Hook hook) { return rosters_[static_cast<std::size_t>(hook)]; }
    void RunDestruction();
    /// Frees what has been destroyed. Only between frames, when no call can be running on it.
    void ReleaseMemory();

private:
    friend class Object;

    using RootChain = Chain<Object, &Object::rootLink_>;

    struct Doom {
        Microseconds due;
        std::uint64_t order;
        Ref<Entity> target;

        bool operator>(const Doom& other) const { return due != other.due ? due > other.due : order > other.order; }
    };

    Object& NewObject(Object* parent, Directory::Group& name, Directory::Group& tag);
    Object& CopyStructure(Object& original, Object* parent, Twinning& twinning);
    void Link(Object& object, Object* parent);
    void Unlink(Object& object);
    void Place(Object& object);
    void Index(Component& component);
    void UpdateActive(Object& object, Batch& changed);
    void RefreshAll(Batch& batch);
    void Enroll(Component& component);

    void Finish(Component& component);
    void Bury(Component& component);
    void Bury(Object& object);
    void Bury(Asset& asset);

    static inline Stage* current_ = nullptr;

    Directory names_;
    Directory tags_;
    /// Keep the groups of new objects alive.
    Directory::Entry unnamed_;
    Directory::Entry untagged_;
    RootChain sceneRoots_;
    RootChain offStageRoots_;
    Chain<Asset, &Asset::link_> assets_;
    std::vector<SameType> componentsByType_;
    std::uint64_t shapeVersion_ = 0;

    Scheduler scheduler_;
    std::array<Roster, 4> rosters_ = {Roster(Hook::PhysicsStep), Roster(Hook::Frame), Roster(Hook::LateFrame),
                                      Roster(Hook::DrawMarkers)};
    std::vector<Component*> unstarted_;
    std::vector<Component*> batched_;
    std::vector<Doom> doomed_;
    std::uint64_t doomCount_ = 0;
    std::vector<std::unique_ptr<Entity>> graveyard_;
};

}  // namespace Quorvath
