/*
 * Each frame outside scene view mode, samples the terrain under the owner into textureValues and
 * copies the owner's height into elevation.
 */
#include "spawner/biomes/query_terrain_textures.h"

#include "platform/reflect/reflect.h"
#include "platform/terrain/terrain.h"
#include "spawner/utility/utility.h"

namespace Quorvath {

REFLECT(QueryTerrainTextures, FIELDS(_sceneViewMode, _useGeneratedTerrain, _useMeshTerrain, textureValues, elevation),
        OPERATIONS(SceneViewMode));

void QueryTerrainTextures::OnFrame()
{
    if (_sceneViewMode)
        return;
    const Vec3 position = Owner().Position();
    // With mesh terrain the weights keep their last values; on the terrain path, a failed lookup
    // empties them.
    if (!_useMeshTerrain) {
        if (const Ref<Terrain> terrain = Utility::TerrainContaining(position, _useGeneratedTerrain))
            Utility::CheckTextures(*terrain, position, textureValues);
        else
            textureValues.clear();
    }
    elevation = position.y;
}

}  // namespace Quorvath
