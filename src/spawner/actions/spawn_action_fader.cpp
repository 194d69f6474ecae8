/*
 * Fades the object's materials between alpha 0 and 1. OnCreate collects the materials and hides
 * them, a spawn enables the renderers again and tweens the alpha up, and a despawn tweens it down.
 */
#include "spawner/actions/spawn_action_fader.h"

#include "platform/reflect/reflect.h"
#include "spawner/actions/shader_utils.h"

namespace Quorvath {
namespace {

void WriteAlpha(Material& material, const std::string& property, float alpha)
{
    // The property takes a whole colour, so the alpha is changed on a copy and the copy is written
    // back.
    Color color = material.color;
    color.a = alpha;
    material.SetColor(property, color);
}

}  // namespace

REFLECT(SpawnAction_Fader, BASE(MaterialSpawnAction), FIELDS(_texColorName, _fadeInLength, _fadeOutLength),
        PROPERTY(FadeTexColorName, GetTexColorName, SetTexColorName),
        OPERATIONS(SetTexColorName, GetTexColorName, SetFadeInLength, GetFadeInLength, SetFadeOutLength,
                   GetFadeOutLength));

void SpawnAction_Fader::OnCreate()
{
    _materials.Collect(Owner(), _texColorName);
    ShaderUtils::SetInvisible(_materials.renderers, _materials.materials, _texColorName);
}

void SpawnAction_Fader::PerformSpawnAction()
{
    Perform(
        _spawnActionEnabled, OnSpawnActionStarted, !_materials.IsEmpty(),
        [this] {
            _materials.EnableRenderers();
            // Comes before the alpha is written, because opaque drawing does not blend by alpha
            // and the object would show solid.
            SwitchToTransparent();
            for (const AnimatedMaterial& entry : _materials.materials)
                WriteAlpha(*entry.material, _texColorName, 0);
            TweenAll(_materials, {WriteAlpha, _texColorName, 0, 0, 1, _fadeInLength}, Effect::Spawn);
        },
        [this] { SpawnActionComplete(); });
}

void SpawnAction_Fader::PerformDespawnAction()
{
    Perform(
        _despawnActionEnabled, OnDespawnActionStarted, !_materials.IsEmpty(),
        [this] {
            // Done again here rather than left to the spawn effect, which `_spawnActionEnabled`
            // may have kept from playing.
            SwitchToTransparent();
            TweenAll(_materials, {WriteAlpha, _texColorName, 0, 1, 0, _fadeOutLength}, Effect::Despawn);
        },
        [this] { DespawnActionComplete(); });
}

void SpawnAction_Fader::SwitchToTransparent() const
{
    for (const AnimatedMaterial& entry : _materials.materials)
        ShaderUtils::ChangeRenderMode(*entry.material, ShaderUtils::BlendMode::Transparent);
}

}  // namespace Quorvath
