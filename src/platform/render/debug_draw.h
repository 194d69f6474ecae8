#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/engine.h"

namespace Quorvath {

/// Markers for designers, which last for the frame in which they are drawn.
class DebugDraw : public Service {
public:
    struct Segment {
        Vec3 from;
        Vec3 to;
        Color color;
    };

    struct Caption {
        Vec3 position;
        std::string text;
    };

    DebugDraw() : Service({Pass::Input}) {}

    static void Line(Vec3 from, Vec3 to, Color color);
    static void Ray(Vec3 from, Vec3 offset, Color color);
    /// A level circle.
    static void Circle(Vec3 center, float radius, Color color);
    static void Sphere(Vec3 center, float radius, Color color);
    /// The edges of a box that is given in the space of `pose`.
    static void Box(const Bounds& box, Color color, const Pose& pose = {});
    /// A text, or the name of an icon.
    static void Label(Vec3 position, std::string_view text);

    static const std::vector<Segment>& Segments() { return Engine::Get<DebugDraw>().segments_; }
    static const std::vector<Caption>& Captions() { return Engine::Get<DebugDraw>().captions_; }

private:
    void Run(Pass pass) override;

    std::vector<Segment> segments_;
    std::vector<Caption> captions_;
};

}  // namespace Quorvath
