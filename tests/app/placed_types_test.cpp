#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/boot.h"
#include "platform/content/node.h"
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

/// A file below a folder, by its path from there with its extension.
using File = std::string;

/// What one YAML file places, and the files that loading it loads too.
struct Contents {
    std::set<std::string> components;
    std::vector<File> loads;
};

/// Reads what a document places and names: the types among the keys of each `components`, every `template:` copy and
/// `!asset` reference (among them the spawner databases' entries), and the sound file of each clip.
void Read(const Content::Node& node, Contents& contents)
{
    if (node.isAsset)
        contents.loads.push_back(node.text + ".yaml");
    if (node.IsMap()) {
        if (const Content::Node* copied = node.Find("template"); copied && copied->IsScalar())
            contents.loads.push_back(copied->text + ".yaml");
        if (const Content::Node* components = node.Find("components"); components && components->IsMap())
            for (const Content::Node& component : components->Map())
                contents.components.insert(component.key);
        const Content::Node* type = node.Find("type");
        if (const Content::Node* file = node.Find("file");
            type && type->IsScalar() && type->text == "AudioClip" && file)
            contents.loads.push_back("sounds/" + file->text + ".wav");
    }
    for (const Content::Node& item : node.items)
        Read(item, contents);
}

/// Every YAML file below a folder, read.
std::map<File, Contents> ReadAll(const std::filesystem::path& folder)
{
    std::map<File, Contents> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".yaml")
            Read(Content::ParseFile(entry.path().string()),
                 files[std::filesystem::relative(entry.path(), folder).generic_string()]);
    return files;
}

/// The content that the game loads: its two scenes, what code asks for by name, and all that those load in turn.
struct Reach {
    const std::map<File, Contents>& content;
    std::set<File> files;
    std::set<std::string> components;

    void From(const Contents& start)
    {
        components.insert(start.components.begin(), start.components.end());
        for (const File& file : start.loads) {
            if (!files.insert(file).second)
                continue;
            if (const auto found = content.find(file); found != content.end())
                From(found->second);
        }
    }
};

Reach GameReach(const std::map<File, Contents>& content)
{
    Reach reach{content};
    Contents roots;
    for (const auto& [file, _] : content)
        if (file.starts_with("scenes/") || file.starts_with("resources/"))
            roots.loads.push_back(file);
    reach.From(roots);
    return reach;
}

/// What the playtests place: in their own scenes and assets, and in the content that they load.
Reach PlaytestReach(const std::map<File, Contents>& content, const std::filesystem::path& playtests)
{
    Reach reach{content};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(playtests)) {
        if (entry.path().extension() != ".yaml")
            continue;
        const Content::Node script = Content::ParseFile(entry.path().string());
        Contents contents;
        Read(script, contents);
        if (const Content::Node* scene = script.Find("scene"))
            contents.loads.push_back("scenes/" + scene->text + ".yaml");
        reach.From(contents);
    }
    return reach;
}

TEST(PlacedTypes, EveryComponentStandsWhereTheGameOrAPlaytestLoadsIt)
{
    RegisterAllTypes();
    const std::filesystem::path content = FindContentFolder();
    const std::map<File, Contents> files = ReadAll(content);
    const Reach game = GameReach(files);
    const Reach playtests = PlaytestReach(files, content.parent_path() / "tests" / "playtests");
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
        const bool placed = (inPlaytest ? playtests : game).components.contains(name);
        EXPECT_TRUE(placed) << name
                            << (inPlaytest ? " stands in no playtest" : " stands in nothing that the game loads");
        EXPECT_FALSE(inPlaytest && game.components.contains(name)) << name << " has a place in the game after all";
    }
}

TEST(PlacedTypes, TheGameLoadsEveryContentFile)
{
    const std::filesystem::path content = FindContentFolder();
    const Reach game = GameReach(ReadAll(content));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        const File file = std::filesystem::relative(entry.path(), content).generic_string();
        EXPECT_TRUE(!entry.is_regular_file() || game.files.contains(file)) << file << " is loaded by neither scene";
    }
}

}  // namespace
}  // namespace Quorvath
