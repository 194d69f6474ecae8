#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/reflect/type_of.h"
#include "platform/reflect/value.h"
#include "platform/scene/directory.h"
#include "platform/scene/hook.h"
#include "platform/scene/layers.h"
#include "platform/scene/type_filter.h"

namespace Quorvath {

class Component;

/// Whether a search also looks at objects that are switched off.
enum class Inactive { Skip, Include };

/// Which pose stays as it is when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A thing in the scene, or a template of one: a name, a pose under a parent, and components.
class Object final : public Entity {
public:
    ~Object() override;

    /// A new, active and empty object in the scene.
    static Ref<Object> Create(std::string_view name, Ref<Object> parent = {});

    const std::string& Name() const { return *name_.group->text; }
    void SetName(std::string_view name);
    const std::string& Tag() const { return *tag_.group->text; }
    void SetTag(std::string_view tag);
    bool HasTag(std::string_view tag) const { return Tag() == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    /// "/Root/Child/Grandchild".
    std::string Path() const;
    std::string Label() const override { return Path(); }

    /// A template lies outside the scene: it is never active and is not found by searches.
    bool IsTemplate() const { return !isPlaced_; }

    /// Its own switch.
    bool IsActiveSelf() const { return isActiveSelf_; }
    /// Switched on together with every object above it.
    bool IsActive() const { return isActive_; }
    void SetActive(bool active);

    /// Spares it, with everything below it, when the scene unloads.
    void KeepAcrossScenes() { isKept_ = true; }

    // Hierarchy.

    Ref<Object> Parent() const { return parent_; }
    void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    Object& Root();
    /// True also for the object itself.
    bool IsWithin(const Object& ancestor) const;

    /// A view: use ChildList() for a loop that may add, move or destroy children at once.
    std::span<Object* const> Children() const { return children_; }
    std::vector<Ref<Object>> ChildList() const { return {children_.begin(), children_.end()}; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Counted from 0; throws when there is no such child.
    Object& Child(int index) const;
    /// Follows "Child/Grandchild", "." and "..", through inactive objects too.
    Ref<Object> FindChild(std::string_view path);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // Pose. Setting one that is not finite throws and changes nothing.

    const Pose& LocalPose() const { return local_; }
    Vec3 LocalPosition() const { return local_.position; }
    Quat LocalRotation() const { return local_.rotation; }
    Vec3 LocalScale() const { return local_.scale; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vec3 position) { SetLocalPose({position, local_.rotation, local_.scale}); }
    void SetLocalRotation(Quat rotation) { SetLocalPose({local_.position, rotation, local_.scale}); }
    void SetLocalScale(Vec3 scale) { SetLocalPose({local_.position, local_.rotation, scale}); }

    const Pose& WorldPose() const
    {
        if (isWorldStale_)
            UpdateWorldPose();
        return world_;
    }
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 Scale() const { return WorldPose().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * WorldRight; }
    Vec3 Up() const { return Rotation() * WorldUp; }
    Vec3 Forward() const { return Rotation() * WorldForward; }
    Vec3 EulerAngles() const { return Quorvath::EulerAngles(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    /// Does nothing when the point is where the object is.
    void LookAt(Vec3 point);

    // Components. T may be a class, a base class or an interface.

    std::span<Component* const> Components() const { return components_; }

    /// On an active object, the component's OnCreate and OnEnable run inside this call.
    Ref<Component> Add(const Reflect::Type& type);

    template <class T>
    Ref<T> Add()
    {
        return Add<T>([](T&) {});
    }

    /// As Add(), but `configure` sets the fields before OnCreate.
    template <class T, class Configure>
    Ref<T> Add(Configure&& configure)
    {
        T& component = static_cast<T&>(Attach(Reflect::TypeOf<T>()));
        const Ref<T> added = component;
        configure(component);
        Wake(component);
        return added;
    }

    template <class T>
    Ref<T> Get() const
    {
        return Ref<T>::Unchecked(Search(TypeFilter::For<T>(), Reach::Self, nullptr));
    }

    /// Looks at this object, whether active or not, and then depth first below it.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const
    {
        return Ref<T>::Unchecked(Search(TypeFilter::For<T>(), Below(inactive), nullptr));
    }

    /// Looks at this object and then upward.
    template <class T>
    Ref<T> GetInParents() const
    {
        return Ref<T>::Unchecked(Search(TypeFilter::For<T>(), Reach::Above, nullptr));
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const
    {
        return Collect<T>(Reach::Self);
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const
    {
        return Collect<T>(Below(inactive));
    }

    // Messages by name. None needs a receiver, and a receiver may leave the arguments out.

    /// Calls the reflected operation `name` on each component of this object, if it is active.
    template <class... Args>
    void SendMessage(std::string_view name, const Args&... arguments)
    {
        void* const addresses[] = {const_cast<Args*>(&arguments)..., nullptr};
        Deliver(name, {Reflect::TypesOf<Args...>, addresses}, Reach::Self);
    }

    /// As SendMessage, also to every active object below.
    template <class... Args>
    void BroadcastMessage(std::string_view name, const Args&... arguments)
    {
        void* const addresses[] = {const_cast<Args*>(&arguments)..., nullptr};
        Deliver(name, {Reflect::TypesOf<Args...>, addresses}, Reach::ActiveBelow);
    }

    // For the engine's services.

    /// False only when no component here overrides the hook.
    bool Wants(Hook hook) const { return (hooks_ & BitOf(hook)) != 0; }

    /// Makes `call` on each running component that overrides the hook, and logs its faults.
    template <class Call>
    void Notify(Hook hook, Call call)
    {
        if (Wants(hook))
            Notify(hook, &call, [](void* context, Component& component) { (*static_cast<Call*>(context))(component); });
    }

private:
    friend class Stage;

    enum class Reach { Self, ActiveBelow, AllBelow, Above };

    Object() = default;

    static Reach Below(Inactive inactive) { return inactive == Inactive::Skip ? Reach::ActiveBelow : Reach::AllBelow; }

    template <class T>
    std::vector<Ref<T>> Collect(Reach reach) const
    {
        std::vector<Ref<T>> list;
        const Matches matches(list);
        Search(TypeFilter::For<T>(), reach, &matches);
        return list;
    }

    /// Returns the first match, unless `all` is there to take every one.
    AnyRef Search(TypeFilter& filter, Reach reach, const Matches* all) const;
    Component& Attach(const Reflect::Type& type);
    static void Wake(Component& component);
    void Deliver(std::string_view name, Reflect::Arguments arguments, Reach reach);
    void Notify(Hook hook, void* context, void (*call)(void*, Component&));
    void NotifyRegrouped();
    void UpdateWorldPose() const;
    void MarkMoved();

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<Component*> components_;
    Pose local_;
    mutable Pose world_;
    mutable bool isWorldStale_ = true;
    bool isActiveSelf_ = true;
    bool isActive_ = false;
    bool isPlaced_ = false;
    bool isKept_ = false;
    bool isDying_ = false;
    int layer_ = Layers::Default;
    std::uint32_t hooks_ = 0;
    Directory::Entry name_;
    Directory::Entry tag_;
    ChainLink<Object> rootLink_;
};

/// Copies a template, or an object of the scene, with everything below it. References among the copied objects point
/// at the copies. The copy keeps the original's name, and its OnCreate calls run before this returns.
Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent = {});
Ref<Object> Instantiate(Ref<Object> original, Vec3 position, Quat rotation, Ref<Object> parent = {});

/// Destroys an object, component or asset at the end of the frame. An empty reference is passed over.
void Destroy(Ref<Entity> target);
/// As Destroy, once that many scaled seconds have passed.
void DestroyAfter(Ref<Entity> target, float seconds);
void DestroyNow(Ref<Entity> target);

}  // namespace Quorvath
