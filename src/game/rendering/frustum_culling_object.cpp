/*
 * Registers an object that has a renderer with the scene's culling, and builds and draws the four
 * probes that stand for its outline. EnableObject and DisableObject both go through Switch, where
 * turnedOff tells a real change from a repeated request.
 */
#include "game/rendering/frustum_culling_object.h"

#include "game/rendering/frustum_culling.h"
#include "platform/reflect/reflect.h"
#include "platform/render/debug_draw.h"

namespace Quorvath {

REFLECT(FrustumCullingSpace::FrustumCullingEdge);
REFLECT(FrustumCullingSpace::FrustumCullingObject, FIELDS(renderer, turnedOff, edges, showEdges),
        OPERATIONS(BuildEdges, CheckIfEdgesBuilt, GetEdges, DisableObject, EnableObject));

namespace FrustumCullingSpace {
namespace {

void DrawProbe(const Object& probe)
{
    constexpr float Radius = 0.1f;
    DebugDraw::Sphere(probe.Position(), Radius, Colors::Yellow);
}

}  // namespace

void FrustumCullingEdge::OnDrawMarkers()
{
    DrawProbe(Owner());
}

void FrustumCullingObject::OnStart()
{
    renderer = Owner().Get<Renderer>();
    if (!renderer)
        Log::Warning("No renderer found on gameobject: {}. You must put this script on an object with a renderer.",
                     Owner().Name());
    else if (FrustumCulling::instance)
        FrustumCulling::instance->Add(Owner());
    // A new list holds four empty references rather than none, so an object whose probes were
    // never built gets one message for each.
    ReportMissingEdges();
}

void FrustumCullingObject::ReportMissingEdges() const
{
    if (edges.empty())
        Log::Info("No edges set on gameobject {}. You need to Build Edges from the FrustumCullingObject component.",
                  Owner().Name());
    for (const Ref<Object>& edge : edges)
        if (!edge)
            Log::Info("There seems to be missing edges on the gameobject {}. Make sure to Build Edges from the "
                      "FrustumCullingObject component.",
                      Owner().Name());
}

void FrustumCullingObject::BuildEdges()
{
    const auto probe = [this](std::string_view name, Vec3 offset) {
        const Ref<Object> edge = Object::Create(name, Owner());
        edge->SetPosition(Owner().Position() + offset);
        edge->Add<FrustumCullingEdge>();
        return edge;
    };
    // Half the local scale each way: a scale of 2 by 4 puts the side probes 1 from the object's
    // position, and the top and bottom ones 2.
    const Vec3 up = Owner().Up() * (Owner().LocalScale().y / 2);
    const Vec3 right = Owner().Right() * (Owner().LocalScale().x / 2);
    edges = {probe("TopEdge", up), probe("BottomEdge", -up), probe("RightEdge", right), probe("LeftEdge", -right)};
}

bool FrustumCullingObject::CheckIfEdgesBuilt() const
{
    return std::any_of(edges.begin(), edges.end(), [](const Ref<Object>& edge) { return static_cast<bool>(edge); });
}

void FrustumCullingObject::Switch(bool on, bool root)
{
    // The old flag equals the request just when a change is due: a first DisableObject reads false
    // and switches off, a second reads true and does nothing. If something else switched the
    // object off, turnedOff is still false and EnableObject leaves it alone.
    if (std::exchange(turnedOff, !on) == on)
        (root ? Owner().Root() : Owner()).SetActive(on);
}

void FrustumCullingObject::OnDrawMarkers()
{
    for (const Ref<Object>& edge : edges)
        if (showEdges && edge)
            DrawProbe(*edge);
}

}  // namespace FrustumCullingSpace

}  // namespace Quorvath
