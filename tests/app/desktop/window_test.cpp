/*
 * Checks that a picture is scaled by one factor to the largest size that fits the surface, and is
 * centred there.
 */
#include "app/desktop/window.h"

#include <gtest/gtest.h>

namespace Quorvath::Desktop {
namespace {

TEST(WindowFrame, APictureFillsTheSurfaceWithBarsWhereTheShapesDiffer)
{
    // 800x450 on 1280x1024 scales by 1.6, the smaller of 1.6 and 2.27, to 1280x720; the 304 rows
    // left over make two bars of 152.
    const struct {
        glm::ivec2 picture, surface, corner, size;
    } cases[] = {
        {{1280, 720}, {1280, 720}, {0, 0}, {1280, 720}},   {{800, 450}, {1920, 1080}, {0, 0}, {1920, 1080}},
        {{800, 450}, {1280, 1024}, {0, 152}, {1280, 720}}, {{800, 600}, {1920, 1080}, {240, 0}, {1440, 1080}},
        {{1920, 1080}, {1280, 720}, {0, 0}, {1280, 720}},
    };
    for (const auto& [picture, surface, corner, size] : cases) {
        const Frame frame = Frame::Around(picture, surface);
        EXPECT_EQ(frame, (Frame{corner, size, surface})) << picture.x << 'x' << picture.y << " on " << surface.x;
    }
}

}  // namespace
}  // namespace Quorvath::Desktop
