#pragma once

#include "save/manager/ruvo_save.h"
#include "support/test_scene.h"

namespace Quorvath {

/// A backpack with the quick save that writes its file, for SaveScene::Launch.
inline constexpr std::string_view InventoryObjects = R"(
- name: Pack
  components:
    Backpack: {catalogue: {items: [{id: 1}]}}
    vSaveLite: {itemMan: .}
)";

/// A save manager beside the player's stats and light.
class SaveScene : public TestScene {
public:
    Ref<Ruvo_Save> save;

    /// Launches anew and runs until the manager has loaded. `settings` are further fields of the manager, and `objects`
    /// further objects of the scene.
    void Launch(std::string_view settings = "useStartLoad: true", std::string_view objects = "")
    {
        Restart();
        Load(fmt::format(R"(
- name: Player
  components:
    Ruvo_PlayerStats: {{createInstance: true, trackTime: true}}
    Light: {{}}
    vPlayerLight: {{createInstance: true, playLight: ., saveColor: true, saveIntensity: true, saveState: true}}
- name: Save
  components:
    Ruvo_Save: {{useDebug: true, ruvoDataName: slot/main, integDataName: extra, ruvoVersion: {{version: "1.0"}}, {}}}
{}
)",
                         settings, objects));
        save = At<Ruvo_Save>("/Save");
        RunFrames(2);
    }

    std::string MainPath() const { return DataFolder() + "/slot/main"; }

    std::string MainFile() const
    {
        std::string bytes;
        EXPECT_TRUE(Files::Read(MainPath(), bytes));
        return bytes;
    }
};

}  // namespace Quorvath
