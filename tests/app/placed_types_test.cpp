#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "app/boot.h"
#include "platform/reflect/type_of.h"
#include "platform/scene/component.h"

namespace Quorvath {
namespace {

/// Component types that have no place in the game's two scenes, and stand in a playtest's scene instead.
const std::set<std::string> PlacedOnlyInPlaytests = {
    // The 2D mode.
    "CircleCollider2D",
    // Movers for test scenes.
    "test_player_moove",
    "simple_mouse_rotation",
    "PlayerMove",
    "cameraFollow",
    // Erasing the inventory file: the game has no new game and no erasing of progress.
    "InvReset",
    // The sample respawner: the city has its own hospital and lives.
    "PlayerSpawner",
    "PlayerSpawn",
    // A loader with a delay: each of the game's two changes of scene has an operation of its own.
    "SimpleLoader",
    // Aids for designers, which do nothing in play.
    "TransInd",
    "SimpleIcon",
    "TravelCamHelper",
    "EmoteUIHolder",
    "vFsmAISpawner",
    "QueryTerrainTextures",
    "EldrithSpawnerDebug",
};

/// Types that a component placed in the game adds to an object of its own while it runs, and that content never names:
/// the triggers of the spawn areas and waves, the pools and the lives of what the spawners make, and the culling of the
/// cars that are combined into one mesh.
const std::set<std::string> MadeByTheirOwners = {
    "FlexCollider",    "WaveTrigger",   "ObjectPool",           "vObjectPooling",     "vObjectPoolingZone",
    "vManualPosition", "vZonePosition", "FrustumCullingObject", "FrustumCullingEdge",
};

/// Bases that do nothing of their own, for the types that a game derives from them: the city places nothing along a
/// spline, so it derives none.
const std::set<std::string> OnlyDerivedFrom = {"BaseSpline"};

/// Every name that stands as a key in the YAML files below the folder: among them, the types of the components placed.
std::set<std::string> KeysBelow(const std::filesystem::path& folder)
{
    const std::regex key("(?:^|\\n|[{,])[ -]*([A-Za-z_][A-Za-z0-9_]*):(?=[ \\n])");
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".yaml")
            continue;
        std::ostringstream text;
        text << std::ifstream(entry.path()).rdbuf() << '\n';
        const std::string all = text.str();
        for (auto match = std::sregex_iterator(all.begin(), all.end(), key); match != std::sregex_iterator(); ++match)
            keys.insert((*match)[1]);
    }
    return keys;
}

TEST(PlacedTypes, EveryComponentStandsInTheGameOrInAPlaytest)
{
    RegisterAllTypes();
    const std::filesystem::path content = FindContentFolder();
    const std::set<std::string> game = KeysBelow(content);
    const std::set<std::string> playtests = KeysBelow(content.parent_path() / "tests" / "playtests");
    // A base stands wherever one of the types made from it does.
    std::set<const Reflect::Type*> bases;
    for (const Reflect::Type* type : Reflect::RegisteredTypes())
        for (const Reflect::Type* base = type->base; base; base = base->base)
            bases.insert(base);
    for (const Reflect::Type* type : Reflect::RegisteredTypes()) {
        const std::string name(type->name);
        if (!type->createEntity || !type->IsA(Reflect::TypeOf<Component>()) || bases.contains(type) ||
            MadeByTheirOwners.contains(name) || OnlyDerivedFrom.contains(name))
            continue;
        const bool inPlaytest = PlacedOnlyInPlaytests.contains(name);
        const bool placed = (inPlaytest ? playtests : game).contains(name);
        EXPECT_TRUE(placed) << name << (inPlaytest ? " stands in no playtest" : " stands in neither scene");
    }
}

}  // namespace
}  // namespace Quorvath
