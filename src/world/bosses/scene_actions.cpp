/*
 * Shows and hides an enemy's health bar and a body's parts, and controls the cursor and quitting
 * for bindings.
 */
#include "world/bosses/scene_actions.h"

#include "platform/reflect/reflect.h"
#include "platform/render/screen.h"
#include "save/cues.h"
#include "world/steps.h"

namespace Quorvath {

REFLECT(EnemyHealthUI, FIELDS(useDebug, hideOnStart, enemyUI, locked), OPERATIONS(StartInit, ShowEnemyUI, HideEnemyUI));
REFLECT(BodyHolder, FIELDS(bodyObjs), OPERATIONS(Body_State));
REFLECT(BasicActions, FIELDS(showMouseOnInit), OPERATIONS(CursorHide, CursorShow, CursorUnlock, Quit));

void EnemyHealthUI::StartInit()
{
    // Without hideOnStart the bar keeps the state the scene gave it.
    if (hideOnStart)
        ShowIfSet(enemyUI, false);
}

void BodyHolder::Body_State(bool state)
{
    ShowAll(bodyObjs, state);
}

void BasicActions::OnStart()
{
    // Visible and locked are separate flags, so a locked cursor stays locked here; CursorUnlock
    // releases it.
    if (showMouseOnInit)
        CursorShow();
}

void BasicActions::CursorHide()
{
    Cursor::Get().visible = false;
}

void BasicActions::CursorShow()
{
    Cursor::Get().visible = true;
}

void BasicActions::CursorUnlock()
{
    Cursor::Get().locked = false;
}

void BasicActions::Quit()
{
    Engine::Current().RequestQuit();
}

}  // namespace Quorvath
