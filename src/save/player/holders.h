#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class FadingCanvas;
class Holster;
class InventoryWindow;
class MeleeAi;
class PlayerController;
class Ragdoll;
class SphereCollider;
class vPlayerEffects;
class vPlayerLight;

/// Switches the inventory window between its two pages.
class vInventoryDisplay : public Component {
public:
    Ref<Object> equipHolder;
    Ref<Object> itemsHolder;

    void Show_Equipment() { ShowPages(false, true); }
    void Show_Items() { ShowPages(true, false); }
    void Hide_All() { ShowPages(false, false); }

private:
    void ShowPages(bool items, bool equipment);
};

/// The one place from which the rest of the game reaches the player's parts.
class Ruvo_Holders : public Component {
public:
    static inline Ref<Ruvo_Holders> instance;

    bool createInstance = false;
    std::vector<Ref<Object>> bodyObjs;
    std::vector<Ref<SphereCollider>> feetTrigs;
    Ref<Object> equipBlock;
    Ref<FadingCanvas> equipWindow;
    Ref<Object> hud;
    Ref<Object> headCam;
    Ref<vInventoryDisplay> invDisplay;
    Ref<vPlayerEffects> playerEffects;
    Ref<vPlayerLight> playerLight;
    Ref<Holster> drawHide;
    Ref<InventoryWindow> inventory;
    Ref<Ragdoll> ragdoll;
    Ref<PlayerController> vThirdPerCont;
    float drawHideWait = 0;

    void OnCreate() override;

    /// Where there is a settings menu, the HUD follows its toggle instead of `state`.
    void HUD_State(bool state);
    void HUD_StateNoCheck(bool state);
    void EquipWindow_State(bool state);
    void EquipWindow_Lock(bool state);
    void EquipBlock_State(bool state);
    void Body_State(bool state);
    void Feet_State(bool state);
    void HeadCam_State(bool state);
    /// Switches the head camera on just long enough for a still.
    void HeadCam_QuickView();
    void HideWeapons();
    /// Locks or unlocks the input that draws and hides weapons.
    void DrawHide_State(bool state);
    void DrawHide_StateWait(bool state);
};

/// The parts of an enemy that the lock-on needs.
class Ruvo_AIHolders : public Component {
public:
    Ref<MeleeAi> aiCont;
    Ref<Object> lockOnTrans;
    bool hideOnStart = false;
    Ref<Object> enemyUI;

    void OnStart() override { StartInit(); }

    void StartInit();
    void PassiveState(bool state);
    void ShowEnemyUI();
    void HideEnemyUI();
};

}  // namespace Quorvath
