#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class Backpack;
class GameController;

/// The icon that shows for a while after a save, also while the game is paused.
class vSaveIndicator : public Component {
public:
    static inline Ref<vSaveIndicator> instance;

    Ref<Object> saveIcon;
    bool createInstance = false;
    float showTime = 0;
    bool locked = false;

    void OnCreate() override;
    void OnStart() override { locked = false; }

    void SaveIcon_Show();

private:
    Routine SaveIconBuff();
};

/// Loads the player's inventory at scene start, and saves it on request.
class vSaveLite : public Component {
public:
    bool useDebug = false;
    bool autoFind = false;
    bool loadOnStart = false;
    float loadDelay = 0;
    bool useSaveIndicator = false;
    Ref<GameController> gameCont;
    Ref<Backpack> itemMan;
    Ref<vSaveIndicator> saveIndic;

    void OnStart() override { StartInit(); }

    void StartInit();
    void Inventory_Save();
    void Inventory_Load();
    void Inventory_LoadDelayed();

    /// Takes the inventory of the scene's player.
    void ItemManager_Find();
    /// As ItemManager_Find, but asks the game controller first.
    void ItemManager_Grab();
    void ItemManager_Catch(Ref<Object> player);
    void ItemManager_Assign(Ref<Backpack> newItemMan) { itemMan = newItemMan; }
    void ItemManager_Clear() { itemMan = {}; }

    void SaveIndicator_Find() { saveIndic = vSaveIndicator::instance; }
    void SaveIndicator_Assign(Ref<vSaveIndicator> newSaveInd) { saveIndic = newSaveInd; }
    void SaveIndicator_Clear() { saveIndic = {}; }

private:
    Routine GameCont_FindBuff();
    void LoadAtStart();
};

/// Deletes the inventory file.
class InvReset : public Component {
public:
    /// Without the extension.
    std::string invName;

    void Inventory_Reset() const;
};

}  // namespace Quorvath
