#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/static.h"
#include "spawner/actions/animated_materials.h"

namespace Quorvath {

/// Switches a material between opaque and see-through drawing for whichever render pipeline is active.
class ShaderUtils {
public:
    enum class BlendMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

    /// The shader that the universal switch treats as the toon shader; empty for none.
    static inline Static<std::string> toonShaderName;

    static void ChangeRenderMode(Material& shaderMaterial, BlendMode blendMode);
    /// Disables the renderers and makes every material see-through with its colour `texColorName` at alpha 0.
    static void SetInvisible(const std::vector<Ref<Renderer>>& renderers,
                             const std::vector<AnimatedMaterial>& materials, std::string_view texColorName);
    /// Gives every material back its saved look, then enables the renderers.
    static void SetVisible(const std::vector<Ref<Renderer>>& renderers, const std::vector<AnimatedMaterial>& materials);

    static void ChangeRenderModeStandard(Material& shaderMaterial, BlendMode blendMode);
    static void ChangeRenderModeUniversal(Material& shaderMaterial, BlendMode blendMode);
    static void ChangeRenderModeHighDefinition(Material& shaderMaterial, BlendMode blendMode);
};

}  // namespace Quorvath
