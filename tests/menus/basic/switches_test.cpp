/*
 * Flips the switches of two menu components and checks that the object they hold follows, or that
 * nothing happens when they hold none.
 */
#include "menus/basic/switches.h"

#include "support/test_scene.h"

namespace Quorvath {
namespace {

TEST(Switches, ShowWhatTheyHoldAndPassOverWhatIsMissing)
{
    TestScene scene;
    const auto piece = Object::Create("Piece");
    const auto hud = scene.Add<HudHold>([&](HudHold& added) { added.hud = piece; });
    hud->HUD_State(false);
    EXPECT_FALSE(piece->IsActiveSelf());

    const auto pointer = scene.Add<JoyMouse_Cont>([&](JoyMouse_Cont& added) { added.cursor = piece; });
    // While the lock is on, a request to show the cursor is ignored, and unlocking alone is
    // followed by a fresh request.
    pointer->LockState(true);
    pointer->Cursor_State(true);
    EXPECT_FALSE(piece->IsActiveSelf());
    pointer->LockState(false);
    pointer->Cursor_State(true);
    EXPECT_TRUE(piece->IsActiveSelf());

    EXPECT_NO_THROW(scene.Add<HudHold>()->HUD_State(true));
    EXPECT_NO_THROW(scene.Add<JoyMouse_Cont>()->Cursor_State(true));
}

}  // namespace
}  // namespace Quorvath
