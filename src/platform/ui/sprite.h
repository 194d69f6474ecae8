#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/asset.h"

namespace Quorvath {

/// A picture made of coloured shapes, the later over the earlier, in a square from [0, 0] at the bottom left to [1, 1].
class Sprite : public Asset {
public:
    enum class Form { Box, Disc, Ring, Star, Polygon, Line };

    struct Shape {
        Form form = Form::Box;
        Color color = Colors::White;
        Vec2 center{0.5f, 0.5f};
        Vec2 size{1, 1};
        /// Anticlockwise, about the centre.
        float rotation = 0;
        /// Of a box's corners.
        float radius = 0;
        /// Of a ring or a line.
        float thickness = 0.1f;
        /// Of a star.
        int tips = 5;
        /// The corners of a polygon, or the course of a line.
        std::vector<Vec2> points;

        void AfterLoad() const;
    };

    /// Its width over its height when it is drawn undistorted.
    float aspect = 1;
    std::vector<Shape> shapes;
};

}  // namespace Quorvath
