#pragma once

#include "app/desktop/draw/shaders.h"
#include "app/desktop/draw/view.h"

namespace Quorvath::Desktop {

/// Draws the particles and halos, as soft discs that face the eye, in one call.
class Billboards {
public:
    Billboards();

    void Draw(const Sight& sight, const Shaders& shaders);

private:
    struct Disc {
        Vec3 center;
        float radius;
        Color color;
        float shine;
        float sharpness;
        float streak = 0;
    };

    void Gather(const Sight& sight);

    std::vector<Disc> discs_;
    Gl::VertexArray layout_;
    Gl::Buffer buffer_;
};

}  // namespace Quorvath::Desktop
