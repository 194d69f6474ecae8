#include "app/boot.h"

#include <gtest/gtest.h>

#include "platform/content/node.h"
#include "platform/content/scenes.h"
#include "platform/scene/probe.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

/// A content folder of a few files, and a game launched on it.
class SmallContent {
public:
    explicit SmallContent(std::initializer_list<std::pair<const char*, std::string>> files)
    {
        for (const auto& [path, text] : files)
            EXPECT_TRUE(Files::SafeWrite(fmt::format("{}/{}.yaml", content_.Path(), path), text));
        Probe::RegisterTypes();
        engine_ = Boot(content_.Path(), data_.Path(), 1);
    }

    /// The error that the content check stops at, with the folder left out; empty when there is none.
    std::string CheckError() const
    {
        return ErrorOf([] { CheckContent(); });
    }
    std::string LoadError(std::string_view scene) const
    {
        return ErrorOf([scene] { Scenes::Get().LoadNow(scene); });
    }

private:
    template <class Action>
    std::string ErrorOf(Action action) const
    {
        try {
            action();
        } catch (const Content::Error& error) {
            std::string text = error.what();
            return text.starts_with(content_.Path() + "/") ? text.substr(content_.Path().size() + 1) : text;
        }
        return "";
    }

    TemporaryFolder content_;
    TemporaryFolder data_;
    std::unique_ptr<Engine> engine_;
};

TEST(CheckContent, TheGamesOwnContentPassesAndNothingStarts)
{
    {
        const TestScene game;
        CheckContent();
        EXPECT_TRUE(SceneRoots().empty());
    }
    const SmallContent content({{"scenes/Title", "objects: [{name: Title, components: {Probe: {}}}]"}});
    EXPECT_EQ(content.CheckError(), "");
    EXPECT_EQ(Probe::TakeDiary(), "");
}

TEST(CheckContent, AMistakeInAnyFileThatTheScenesReachIsToldWithItsPlace)
{
    const std::string title = "objects: [{name: Title}]";
    const struct {
        std::pair<const char*, std::string> scene, other;
        const char* error;
    } cases[] = {
        {{"scenes/Town", "objects: [{template: templates/sun}]"},
         {"templates/sun", "name: Sun\ncomponents:\n  Light: {intensity: .nan}"},
         "templates/sun.yaml:3: intensity: expected a finite number, found .nan"},
        {{"scenes/Town", "objects: [{name: Save, components: {Ruvo_Save: {ruvoVersion: !asset assets/version}}}]"},
         {"assets/version", "type: Qel_Version\nversion: \"1.\xff\""},
         "assets/version.yaml:2: the text is not UTF-8"},
        // No scene names a resource: code asks for it by name, at any moment.
        {{"scenes/Town", "objects: []"},
         {"resources/SpawnPlaceholder", "name: SpawnPlaceholder\ncomponents: {SpawnPlaceholder: {delay: 1}}"},
         "resources/SpawnPlaceholder.yaml:2: SpawnPlaceholder has no field 'delay'"},
        // Its pool would make them all at once, and fill the memory before the first frame.
        {{"scenes/Town", "objects: []"},
         {"resources/Herd", "type: SpawnerHerd\nherdPrefabs:\n  - {populationCap: 2000000000}"},
         "resources/Herd.yaml:3: populationCap: expected a whole number from 0 to 1000, found 2000000000"},
        {{"scenes/Town", "objects: []"},
         {"resources/Herd", "type: SpawnerHerd\nherdPrefabs:\n  - {populationCap: -1}"},
         "resources/Herd.yaml:3: populationCap: expected a whole number from 0 to 1000, found -1"},
        {{"scenes/Town", "objects: []"},
         {"resources/Birds", "type: AudioClip\nfile: ../../birds"},
         "resources/Birds.yaml:1: the sound '../../birds' lies out of the folder of sounds"},
    };
    for (const auto& [scene, other, error] : cases) {
        const SmallContent content({{"scenes/Title", title}, scene, other});
        EXPECT_EQ(content.CheckError(), error);
        EXPECT_TRUE(SceneRoots().empty());
    }

    // A damaged resource stops the load of a scene, and not later the component that asks for it.
    const SmallContent content({{"scenes/Title", title}, {"resources/Marker", "name: [Marker"}});
    EXPECT_NE(content.LoadError("Title").find("resources/Marker.yaml:1:"), std::string::npos);
}

}  // namespace
}  // namespace Quorvath
