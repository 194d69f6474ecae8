#pragma once

#include <optional>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/census.h"

namespace Quorvath {

/// Shows a mesh. An object whose components listen for OnBecameVisible hears of its own renderer, or else of the first
/// below it.
class Renderer : public Counted<Renderer> {
public:
    Ref<Mesh> mesh;
    /// For the parts of the mesh that have no colour of their own.
    Color color = Colors::White;
    /// Shared with other renderers, and optional. The first decides the look.
    std::vector<Ref<Material>> materials;
    bool castShadows = true;
    bool receiveShadows = true;
    /// Left out of a camera's picture while the camera is inside its world bounds or within `NearCameraMargin` of
    /// them, so that a tree's crown beside or around the camera does not fill the view. It still casts its shadow.
    bool hidesNearCamera = false;

    static constexpr float NearCameraMargin = 1.5f;

    /// This renderer's own copies of its materials, made when first asked for. There is always at least one.
    const std::vector<Ref<Material>>& OwnMaterials();
    /// The material that it is drawn with; null for the plain look.
    const Material* Look() const;

    /// Without a mesh, a cube of one metre.
    virtual Bounds LocalBounds() const;
    Bounds WorldBounds() const;
    /// Whether it is running and in the view of a running camera.
    bool IsVisible() const;
    /// Whether a camera at `eye` leaves it out, for the world bounds that it was found to have.
    bool IsHiddenFrom(Vec3 eye, const Bounds& worldBounds) const
    {
        return hidesNearCamera && worldBounds.DistanceTo(eye) <= NearCameraMargin;
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    Renderer() = default;
    /// Also one that never ran, and so had no OnDestroy, takes its own copies with it.
    ~Renderer() override;

private:
    friend Reflection<Renderer>;
    friend class Visibility;

    std::vector<Ref<Material>> ownMaterials_;
    /// What the listeners believe; absent when they must be told afresh.
    std::optional<bool> toldVisible_ = false;
};

/// Shows a mesh at its object's pose.
class MeshRenderer : public Renderer {};

/// Shows one mesh whose vertices each follow one bone, so that a whole figure is drawn at once.
class SkinnedMeshRenderer : public Renderer {
public:
    /// The objects for the mesh's bones 1, 2 and so on. Left empty, they are found by name below this object.
    std::vector<Ref<Object>> bones;
    /// In this object's space. Left without a size, it is measured at creation, with room for the limbs to move.
    Bounds localBounds;

    /// The object that the vertices of that bone follow. They are hidden while it is inactive or gone (null).
    Object* Bone(int number) const;
    /// Sets `localBounds` to the box around the vertices as the bones stand now.
    void FitBounds();

    Bounds LocalBounds() const override { return localBounds; }
    void OnCreate() override;
};

}  // namespace Quorvath
