#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "save/records/settings_records.h"

// The records of the two save files. Their field names, and the order of the REFLECT lists, are the files' format.
// Lists are matched to the live components by position; names and identifiers are only there to be read by people.
namespace Quorvath {

/// Whatever is saved as a name and whether the player has unlocked it.
struct SavedUnlock {
    std::string name;
    bool unlocked = false;
};

struct Ruvo_AreaData {
    using Location = SavedUnlock;

    struct Areas {
        std::string name;
        bool unlocked = false;
        std::vector<Location> location;
    };

    std::vector<Areas> areas;
};

struct Ruvo_BossData {
    struct Bosses {
        std::string identifier;
        bool isDead = false;
        bool objectActive = false;
        bool dropItemActive = false;
    };

    std::vector<Bosses> bosses;
};

struct Ruvo_ItemPickupsData {
    struct ItemsHolders {
        bool collected = false;
    };

    struct Items {
        std::string name;
        bool unlocked = false;
        int amount = 0;
        int curCollected = 0;
        std::vector<ItemsHolders> itemsHolders;
    };

    struct Location {
        std::string name;
        bool unlocked = false;
        std::vector<Items> items;
        int curCollected = 0;
    };

    struct Areas {
        std::string name;
        bool unlocked = false;
        std::vector<Location> location;
        int curCollected = 0;
    };

    std::vector<Areas> areas;
    int curCollected = 0;
};

struct Ruvo_MenuData {
    using RestMenuItems = SavedUnlock;
    using Emotes = SavedUnlock;

    std::vector<RestMenuItems> restMenuItems;
    std::vector<Emotes> emotes;
};

/// A note on the ground.
struct SavedNote {
    std::string message;
    std::string area;
    std::string userName;
    Vec3 position;
    Quat rotation;
    int ratePos = 0;
    int rateNeg = 0;

    bool operator==(const SavedNote&) const = default;
};

struct Ruvo_Messages {
    using Messages_Player = SavedNote;
    using Messages_Other = SavedNote;

    std::vector<Messages_Player> messagesPlayer;
    std::vector<Messages_Other> messagesOther;
};

struct Ruvo_PlayerData {
    static constexpr int NoLivesSaved = -1;

    int curArea = 0;
    int curLocation = 0;
    int lives = NoLivesSaved;
    bool lightOn = false;
    float lightIntensity = 0;
    Color lightColor = Colors::White;
};

struct Ruvo_PlayerStatsData {
    struct GameTime {
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
    };

    struct PlayerStats {
        std::string name;
        int level = 0;
    };

    std::optional<GameTime> gameTime;
    std::optional<PlayerStats> playerStats;
};

struct Ruvo_WorldData {
    struct Chests {
        std::string name;
        bool isOpen = false;
        bool itemCollected = false;
    };

    struct Doors {
        std::string name;
        bool isOpen = false;
    };

    struct FakeWalls {
        std::string name;
        bool isActive = false;
    };

    using FogWalls = FakeWalls;

    struct RestAreas {
        std::string name;
        bool isActivated = false;
    };

    struct Location {
        std::string name;
        std::vector<Chests> chests;
        std::vector<Doors> doors;
        std::vector<FakeWalls> fakeWalls;
        std::vector<FogWalls> fogWalls;
        std::vector<RestAreas> restAreas;
    };

    struct Areas {
        std::string name;
        std::vector<Location> location;
    };

    std::vector<Areas> areas;
};

/// The root of the main file.
struct Ruvo_Data {
    std::string ruvoVersion;
    Ruvo_AreaData ruvoAreaData;
    Ruvo_BossData ruvoBossData;
    Ruvo_ItemPickupsData ruvoItemPickupsData;
    Ruvo_MenuData ruvoMenuData;
    Ruvo_Messages ruvoMessages;
    Ruvo_PlayerData ruvoPlayerData;
    Ruvo_PlayerStatsData ruvoPlayerStatsData;
    Ruvo_Settings ruvoSettings;
    Ruvo_WorldData ruvoWorldData;
};

struct Vasko_TimeData {
    int hours = 0;
    int minutes = 0;
};

struct Vasko_Data {
    Vasko_TimeData vaskoTimeData;
};

struct Zerin_Data {
    float souls = 0;
    int dropCount = 0;
};

/// The root of the integrations file: the data of two add-ons, which the game only carries from load to save.
struct Integrations_Data {
    std::string ruvoVersion;
    Vasko_Data vaskoData;
    Zerin_Data zerinData;
};

}  // namespace Quorvath
