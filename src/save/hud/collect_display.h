#pragma once

#include "platform/kits/character/controls/generic_input.h"
#include "platform/scene/component.h"

namespace Quorvath {

class ActionBar;
class AnimationClip;
class Animator;
class AudioClip;
class AudioSource;
class Image;
class Item;
class Sprite;
class Text;

/// Something that the pop-up lists but that never enters the inventory.
struct FakeItem {
    std::string name;
    int amount = 0;
    Ref<Sprite> icon;

    /// Tells records apart: a copy is the same item, but another record with the same values is not.
    std::uint64_t identity = ++recordCount;
    bool operator==(const FakeItem& other) const { return identity == other.identity; }

    static inline std::uint64_t recordCount = 0;
};

/// The parts of one row of the pop-up; each may be left out.
class vCollectDisplay_Item : public Component {
public:
    Ref<Text> itemName;
    Ref<Text> amount;
    Ref<Image> icon;
};

/// The pop-up that lists what the player has just collected. What is collected while it shows makes the next batch.
class vCollectDisplay : public Component {
public:
    enum class NameType { Name, Description };

    struct BumpPositions {
        float yPosition = 0;
    };

    struct Events {
        Callbacks<> onShow;
        Callbacks<> onHide;
    };

    struct Auto {
        std::vector<Ref<Item>> vItems;
        /// The next batch.
        std::vector<Ref<Item>> vItemsSaved;
        /// The rows.
        std::vector<Ref<Object>> tempItems;
        std::vector<FakeItem> fakeItems;
        float origScrollY = 0;
        /// Fully shown, and so open to dismissal.
        bool displayState = false;
        bool creatingDisplay = false;
        bool startingDisplay = false;
        bool noDisplay = false;
        bool buffInput = false;
        bool useDisplayWait = false;
        float lockWait = 0;
        bool locked = false;
    };

    static inline Ref<vCollectDisplay> instance;

    bool useDebug = false;
    GenericInput actionInput{"E", "A", "A"};
    float inputWait = 0;
    float displayWait = 0;
    std::string amountIndicator;
    NameType nameType = NameType::Name;
    Ref<Object> collectPrefab;
    bool bumpScroll = false;
    /// Where `scrollTrans` goes for 2 rows, 3 rows and so on; the last serves any more.
    std::vector<BumpPositions> bumpPositions;
    bool useAnim = false;
    Ref<AnimationClip> showClip;
    Ref<AnimationClip> hideClip;
    bool useShowSound = false;
    Ref<AudioClip> showSound;
    bool useHideSound = false;
    Ref<AudioClip> hideSound;
    Ref<ActionBar> actionBar;
    Ref<Object> holder;
    Ref<Animator> anim;
    Ref<AudioSource> soundSource;
    Ref<Object> content;
    Ref<Object> scrollTrans;
    Events events;
    Auto auto_;

    void OnCreate() override { instance = this; }
    void OnStart() override { StartInit(); }
    void OnFrame() override;

    void StartInit();
    void Catch_Item(Ref<Item> newItem);
    void Catch_FakeItem(const FakeItem& newFakeItem);
    void StartDisplay_Init();
    void Display_Create();
    void Display_Destroy();
    /// Lets the button dismiss the pop-up only while `action` is the action bar's current one.
    void ActionCheck(const std::string& action);
    /// Plays the hide animation of a shown pop-up, and changes nothing else.
    void DisplayCheck();
    void NoDisplay_State(bool state) { auto_.noDisplay = state; }
    /// These two keep the rows and the batches.
    void Display_Hide();
    void Display_Show();

    void Lock_State(bool newLock) { auto_.locked = newLock; }
    void Lock_DelayUpdate(float delay) { auto_.lockWait = delay; }
    void Lock_StateDelay(bool newLock);

private:
    Routine StartDisplay();
    Routine Display_ReCreate();
    Routine DisplayDestroy_Buff();

    template <class Entry>
    void AddToBatch(std::vector<Entry>& batch, const Entry& entry);
    void AddRow(const std::string& name, int amount, Ref<Sprite> icon);
    bool BumpsScroll() const;
    void MoveScroll(float height);
    void Animate(Ref<AnimationClip> clip);
    void Debug(std::string_view line) const;
};

}  // namespace Quorvath
