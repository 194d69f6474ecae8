#pragma once

#include "platform/scene/component.h"
#include "save/connector.h"

namespace Quorvath {

class AdvancedMenu;
class ComplexMenu;
class EasyEmotes;
class ItemPickups_Manager;
class ToggleWindow;

/// Locks the four menus that have a button of their own, and hands them the interaction trigger, all at once.
class vMenusLock : public Component {
public:
    struct References {
        Ref<AdvancedMenu> advancedMenu;
        Ref<ComplexMenu> complexMenu;
        Ref<EasyEmotes> easyEmotes;
        Ref<ItemPickups_Manager> itemPicksMan;
    };

    static inline Ref<vMenusLock> instance;

    bool createInstance = false;
    bool catchRefsOnStart = false;
    bool lockOnStart = false;
    References references;
    Ref<Object> genAct;
    float lockWait = 0;

    void OnStart() override;

    void StartInit();
    void Refs_Catch();
    void Refs_Clear() { references = {}; }
    void GenAct_Catch(Ref<Object> newObj);
    void GenAct_Clear() { GenAct_Catch({}); }
    void MenusLock_State(bool state);
    /// Only the latest request takes effect.
    void MenusLock_StateDelay(bool newLock);
    void LockDelay_Update(float delay) { lockWait = delay; }

private:
    std::array<Ref<ToggleWindow>, 4> Menus() const;
    Routine RefsCatchBuff();
};

/// Lets a scene or a template lock the menus without a reference to their lock.
class vMenusLock_Con : public Component {
public:
    void Refs_Catch() { Forward(vMenusLock::instance, &vMenusLock::Refs_Catch); }
    void Refs_Clear() { Forward(vMenusLock::instance, &vMenusLock::Refs_Clear); }
    void GenAct_Catch(Ref<Object> newObj) { Forward(vMenusLock::instance, &vMenusLock::GenAct_Catch, newObj); }
    void GenAct_Clear() { Forward(vMenusLock::instance, &vMenusLock::GenAct_Clear); }
    void MenusLock_State(bool state) { Forward(vMenusLock::instance, &vMenusLock::MenusLock_State, state); }
    void MenusLock_StateDelay(bool state) { Forward(vMenusLock::instance, &vMenusLock::MenusLock_StateDelay, state); }
    void LockDelay_Update(float delay) { Forward(vMenusLock::instance, &vMenusLock::LockDelay_Update, delay); }
};

}  // namespace Quorvath
