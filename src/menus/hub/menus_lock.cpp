#include "menus/hub/menus_lock.h"

#include "menus/basic/complex_menu.h"
#include "menus/emotes/easy_emotes.h"
#include "menus/hub/advanced_menu.h"
#include "platform/reflect/reflect.h"
#include "world/pickups/item_pickups_manager.h"

namespace Quorvath {
namespace {

template <class Menu>
void TakeInstance(Ref<Menu>& reference)
{
    if (Menu::instance)
        reference = Menu::instance;
}

}  // namespace

REFLECT(vMenusLock::References, FIELDS(advancedMenu, complexMenu, easyEmotes, itemPicksMan));
REFLECT(vMenusLock, FIELDS(createInstance, catchRefsOnStart, lockOnStart, references, genAct, lockWait),
        OPERATIONS(StartInit, Refs_Catch, Refs_Clear, GenAct_Catch, GenAct_Clear, MenusLock_State, MenusLock_StateDelay,
                   LockDelay_Update));
REFLECT(vMenusLock_Con, OPERATIONS(Refs_Catch, Refs_Clear, GenAct_Catch, GenAct_Clear, MenusLock_State,
                                   MenusLock_StateDelay, LockDelay_Update));

void vMenusLock::OnStart()
{
    if (createInstance)
        instance = this;
    StartInit();
}

void vMenusLock::StartInit()
{
    genAct = {};
    lockWait = 0;
    if (catchRefsOnStart)
        Start("RefsCatchBuff", RefsCatchBuff());
    else if (lockOnStart)
        MenusLock_State(true);
}

Routine vMenusLock::RefsCatchBuff()
{
    constexpr float CatchWait = 0.2f;

    co_await Seconds(CatchWait);
    Refs_Catch();
    if (lockOnStart)
        MenusLock_State(true);
}

void vMenusLock::Refs_Catch()
{
    TakeInstance(references.advancedMenu);
    TakeInstance(references.complexMenu);
    TakeInstance(references.easyEmotes);
    TakeInstance(references.itemPicksMan);
}

void vMenusLock::GenAct_Catch(Ref<Object> newObj)
{
    genAct = newObj;
    for (const Ref<ToggleWindow>& menu : Menus())
        Forward(menu, &ToggleWindow::GenAct_Catch, newObj);
}

void vMenusLock::MenusLock_State(bool state)
{
    for (const Ref<ToggleWindow>& menu : Menus())
        Forward(menu, &ToggleWindow::Lock_State, state);
}

void vMenusLock::MenusLock_StateDelay(bool newLock)
{
    Restart("MenusLockDelay", After(lockWait, [this, newLock] { MenusLock_State(newLock); }));
}

std::array<Ref<ToggleWindow>, 4> vMenusLock::Menus() const
{
    return {references.advancedMenu, references.complexMenu, references.easyEmotes, references.itemPicksMan};
}

}  // namespace Quorvath
