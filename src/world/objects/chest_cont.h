#pragma once

#include "world/objects/world_object.h"

namespace Quorvath {

class Animator;
class ClipPlayer;

/// A chest and what lies in it. Opening it, showing the item and reporting either are separate steps for bindings.
class vChestCont : public WorldObject {
public:
    struct Auto {
        bool isOpen = false;
        bool itemCollected = false;
        bool locked = false;
    };

    bool updateRuvoSave = false;
    std::string openString;
    std::string closeString;
    /// Set one of these two; with both, neither plays.
    Ref<ClipPlayer> chestAnim;
    Ref<Animator> chestAnimator;
    Ref<Object> chestGenAct;
    Ref<Object> item;
    std::vector<Ref<Object>> itemObjs;
    Auto auto_;

    void Chest_State(bool state);
    void Item_State(bool state);
    void ItemCol_State(bool state) { auto_.itemCollected = state; }
    void WorldCont_UpdateChest(bool state);
    void WorldCont_UpdateItem(bool state);
};

}  // namespace Quorvath
