/*
 * Brings the game up: registers the types of each part, finds the content and makes the engine
 * with its scenes and layers. The content check is a separate step that needs the engine running.
 */
#include "app/boot.h"

#include <filesystem>

#include "enemy_spawner/types.h"
#include "game/layers.h"
#include "game/types.h"
#include "menus/types.h"
#include "platform/content/library.h"
#include "platform/content/scenes.h"
#include "platform/types.h"
#include "save/types.h"
#include "spawner/types.h"
#include "world/types.h"

namespace Quorvath {

void RegisterAllTypes()
{
    RegisterPlatformTypes();
    RegisterSaveTypes();
    RegisterWorldTypes();
    RegisterMenuTypes();
    RegisterSpawnerTypes();
    RegisterGameTypes();
    RegisterEnemySpawnerTypes();
}

// Climbs from the executable's folder to the root and takes the first folder that holds
// content/scenes. For /opt/game/bin/app it tries /opt/game/bin, /opt/game, /opt and /. If the link
// cannot be read, the path is empty, the loop is skipped and the relative folder is returned.
std::string FindContentFolder()
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error);
    while (folder.has_relative_path()) {
        folder = folder.parent_path();
        if (std::filesystem::is_directory(folder / "content" / "scenes", error))
            return folder / "content";
    }
    return "content";
}

std::unique_ptr<Engine> Boot(std::string contentFolder, std::string dataFolder, std::uint64_t seed)
{
    // Done before the engine is made, so that it starts with the types known.
    RegisterAllTypes();
    return std::make_unique<Engine>(EngineOptions{
        .contentFolder = std::move(contentFolder),
        .dataFolder = std::move(dataFolder),
        .seed = seed,
        .scenes = {"MyMenu", "MyMainScene"},
        .layers = {std::begin(Layer::Names), std::end(Layer::Names)},
    });
}

void CheckContent()
{
    // PathsIn gives paths, while Check takes a scene's name, hence NameOf.
    for (const std::string& scene : Content::Library::PathsIn("scenes"))
        Scenes::Get().Check(Content::Library::NameOf(scene));
}

}  // namespace Quorvath
