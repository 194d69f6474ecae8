#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class Animator;
class AudioClip;
class AudioSource;
class Image;
class Sprite;
class TabButton;
class Text;

/// The records that the pickups manager is made of. Its two trees have the same shape: areas, locations, kinds of item.
struct PickupRecords {
    /// A count alone, or a count out of its total.
    enum class DisplayType { Solo, Divide };
    enum class StartState { Hide, Show };
    /// Whether the HUD counts everything, or the kind that was picked up last.
    enum class SpriteType { Solo, Swap };

    // The tree of counts.

    struct ItemsHolders {
        Ref<Object> holder;
        bool collected = false;
    };

    struct ItemsData {
        std::string name;
        /// How many there are to find.
        int amount = 0;
        /// One for each pickup, in the order of registration, by which the saved game knows them.
        std::vector<ItemsHolders> itemsHolders;
        int curCollected = 0;
    };

    struct LocationData {
        std::string name;
        std::vector<ItemsData> itemsData;
        int curCollected = 0;
        int items_Total = 0;
    };

    struct AreasData {
        std::string name;
        std::vector<LocationData> locationData;
        int curCollected = 0;
        int items_Total = 0;
    };

    // The tree of unlocks and controls.

    struct DisplayMenu {
        Ref<Object> holder;
        Ref<Text> nameText;
        Ref<Image> image;
        Ref<Sprite> sprite;
        Ref<Text> countText;
    };

    struct ItemsMenu {
        std::string name;
        DisplayMenu displayMenu;
        bool unlocked = false;
    };

    struct LocationMenu {
        std::string name;
        /// Its button.
        Ref<Object> holder;
        Ref<Object> highlight;
        Ref<Object> curLocIcon;
        Ref<Text> text;
        Ref<Text> totalHeader;
        Ref<Text> totalCount;
        std::string totalHeaderString;
        /// The panel of its kinds; one location's shows at a time.
        Ref<Object> itemsHolder;
        std::vector<ItemsMenu> items;
        bool unlocked = false;
    };

    struct AreasMenu {
        std::string name;
        Ref<TabButton> toolBarButton;
        Ref<Object> holder;
        Ref<Object> highlight;
        Ref<Text> text;
        std::vector<LocationMenu> location;
        bool unlocked = false;
    };

    struct Animation {
        bool useAnim = false;
        Ref<Animator> anim;
        std::string show;
        std::string hide;
        float hideDelay = 0;
    };

    struct PickupMenu {
        bool hideOnStart = false;
        bool useOpenSound = false;
        Ref<AudioClip> audClip;
        Ref<Object> menuHolder;
        Ref<Text> menuHeader;
        std::string menuHeaderName;
        Ref<Text> totalHeader;
        Ref<Text> totalCount;
        std::string totalHeaderString;
        Animation menuAnimation;
        std::vector<AreasMenu> areasMenu;
    };

    /// The counter on the HUD.
    struct MainDisplay {
        bool useMainDisplay = false;
        StartState startState = StartState::Hide;
        SpriteType spriteType = SpriteType::Solo;
        Ref<Object> holder;
        Ref<Image> image;
        Ref<Sprite> sprite;
        Ref<Text> countText;
    };

    struct PickupAudio {
        bool usePickupSound = false;
        Ref<AudioSource> audSource;
        Ref<AudioClip> audClip;
        float audVol = 0;
    };

    struct PickupSettings {
        /// Takes the current place from fast travel.
        bool useEasyTravel = false;
        DisplayType displayType = DisplayType::Solo;
        MainDisplay mainDisplay;
        PickupMenu pickupMenu;
        std::vector<AreasData> areasData;
        PickupAudio pickupAudio;
    };

    struct Events {
        Callbacks<> onOpen;
        Callbacks<> onClose;
        Callbacks<> onPickup;
    };
};

}  // namespace Quorvath
