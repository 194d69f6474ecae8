/*
 * Checks how ShaderUtils::ChangeRenderMode rewrites a material's tag, blend settings, keywords and
 * queue under different render pipelines. A test puts a pipeline into Quality, or leaves it out
 * for built-in drawing, switches a material and compares the result. TestScene comes first in each
 * test, before the quality settings and assets are touched.
 */
#include "spawner/actions/shader_utils.h"

#include "platform/reflect/reflect.h"
#include "platform/render/quality.h"
#include "support/test_scene.h"

namespace Quorvath {

// These classes have no content because only their reflected names count: the code under test
// can't know types that are declared here, so it has to tell pipelines apart by name. Renaming one
// changes the branch that a test reaches.
class UniversalPipelineSettings : public RenderPipeline {};
class HighDefinitionPipelineSettings : public RenderPipeline {};
class RayTracedPipelineSettings : public RenderPipeline {};

REFLECT(UniversalPipelineSettings, BASE(RenderPipeline));
REFLECT(HighDefinitionPipelineSettings, BASE(RenderPipeline));
REFLECT(RayTracedPipelineSettings, BASE(RenderPipeline));

namespace {

using BlendMode = ShaderUtils::BlendMode;

// The tests fill this with plain braces, so the order of the fields is part of every expected row.
struct Look {
    std::string tag;
    int source, destination, zWrite;
    bool alphaTest, alphaBlend, premultiply;
    int queue;
};

// A material without the tag reads as an empty string, which is how the opaque rows expect it.
Look LookOf(const Material& material)
{
    return {material.GetTag("RenderType"),
            material.GetInt("_SrcBlend"),
            material.GetInt("_DstBlend"),
            material.GetInt("_ZWrite"),
            material.HasKeyword("_ALPHATEST_ON"),
            material.HasKeyword("_ALPHABLEND_ON"),
            material.HasKeyword("_ALPHAPREMULTIPLY_ON"),
            material.renderQueue};
}

// Compares field by field, so that a failure names the setting that is wrong and, through `what`,
// the case it belongs to.
void ExpectLook(const Material& material, const Look& expected, std::string_view what)
{
    const Look found = LookOf(material);
    EXPECT_EQ(found.tag, expected.tag) << what;
    EXPECT_EQ(found.source, expected.source) << what;
    EXPECT_EQ(found.destination, expected.destination) << what;
    EXPECT_EQ(found.zWrite, expected.zWrite) << what;
    EXPECT_EQ(found.alphaTest, expected.alphaTest) << what;
    EXPECT_EQ(found.alphaBlend, expected.alphaBlend) << what;
    EXPECT_EQ(found.premultiply, expected.premultiply) << what;
    EXPECT_EQ(found.queue, expected.queue) << what;
}

TEST(SpawnerShaderUtils, BuiltInDrawingSwitchesEveryMode)
{
    const struct {
        BlendMode mode;
        Look look;
    } cases[] = {
        {BlendMode::Cutout, {"Transparent", 1, 0, 1, true, false, false, 2450}},
        {BlendMode::Fade, {"Transparent", 5, 10, 1, false, true, false, 3000}},
        {BlendMode::Transparent, {"Transparent", 1, 10, 0, false, false, true, 3000}},
        {BlendMode::Opaque, {"", 1, 0, 1, false, false, false, 2000}},
    };
    TestScene scene;
    // One material goes through all the modes, so each switch must also undo the one before: Fade
    // has to clear the alpha test that Cutout set, and Opaque has to remove the tag and the
    // premultiply keyword. Reordering the rows changes which leftovers are tested.
    const Ref<Material> material = MakeAsset<Material>();
    for (const auto& [mode, look] : cases) {
        ShaderUtils::ChangeRenderMode(*material, mode);
        ExpectLook(*material, look, fmt::format("mode {}", static_cast<int>(mode)));
    }
}

TEST(SpawnerShaderUtils, PipelinesOfTheirOwnSwitchOnlyBetweenOpaqueAndTransparent)
{
    TestScene scene;
    for (const Ref<RenderPipeline> pipeline : {Ref<RenderPipeline>(MakeAsset<UniversalPipelineSettings>()),
                                               Ref<RenderPipeline>(MakeAsset<HighDefinitionPipelineSettings>())}) {
        Quality::Get().renderPipeline = pipeline;
        const Ref<Material> material = MakeAsset<Material>();
        const std::string name(pipeline->GetType().name);

        // Fade and Cutout aren't supported here and must write nothing at all. That can only be
        // seen on a new material, before the first real switch, so these calls come first.
        ShaderUtils::ChangeRenderMode(*material, BlendMode::Fade);
        ShaderUtils::ChangeRenderMode(*material, BlendMode::Cutout);
        EXPECT_TRUE(material->floats.empty()) << name;
        EXPECT_TRUE(material->keywords.empty()) << name;

        ShaderUtils::ChangeRenderMode(*material, BlendMode::Transparent);
        EXPECT_EQ(material->renderQueue, Material::TransparentQueue) << name;
        EXPECT_TRUE(material->HasKeyword("_ALPHABLEND_ON")) << name;
        EXPECT_EQ(material->GetInt("_DstBlend"), 10) << name;

        // Going back to opaque has to undo the transparent switch, not just change the queue.
        ShaderUtils::ChangeRenderMode(*material, BlendMode::Opaque);
        EXPECT_EQ(material->renderQueue, Material::OpaqueQueue) << name;
        EXPECT_FALSE(material->HasKeyword("_ALPHABLEND_ON")) << name;
        EXPECT_EQ(material->GetInt("_RenderQueueType"), 1) << name;
        EXPECT_EQ(material->GetTag("RenderType"), "") << name;
    }
}

// Both materials get the same call under the same pipeline and differ only in their shader's name.
// The one that matches toonShaderName premultiplies, with source factor 1 and depth writing off,
// while the other keeps depth writing on and uses source factor 5.
TEST(SpawnerShaderUtils, TheUniversalSwitchPremultipliesOnlyForTheToonShader)
{
    TestScene scene;
    Quality::Get().renderPipeline = MakeAsset<UniversalPipelineSettings>();
    *ShaderUtils::toonShaderName = "Toon Outline";
    const Ref<Material> toon = MakeAsset<Material>();
    toon->shader = "Toon Outline";
    const Ref<Material> plain = MakeAsset<Material>();

    ShaderUtils::ChangeRenderMode(*toon, BlendMode::Transparent);
    ShaderUtils::ChangeRenderMode(*plain, BlendMode::Transparent);

    ExpectLook(*toon, {"Transparent", 1, 10, 0, false, true, true, 3000}, "toon");
    ExpectLook(*plain, {"", 5, 10, 1, false, true, false, 3000}, "plain");
    EXPECT_EQ(plain->GetFloat("_Surface"), 1);
    EXPECT_EQ(plain->GetFloat("_RenderingMode"), 2);
}

TEST(SpawnerShaderUtils, AnUnknownPipelineLeavesTheMaterialAsItWas)
{
    TestScene scene;
    Quality::Get().renderPipeline = MakeAsset<RayTracedPipelineSettings>();
    const Ref<Material> material = MakeAsset<Material>();

    ShaderUtils::ChangeRenderMode(*material, BlendMode::Transparent);

    // The error names the pipeline's type, and the material must not be left half switched.
    EXPECT_EQ(scene.TakeErrors("ShaderUtils Render pipeline RayTracedPipelineSettings is unsupported"), 1);
    EXPECT_EQ(material->renderQueue, Material::OpaqueQueue);
    EXPECT_TRUE(material->keywords.empty());
}

}  // namespace
}  // namespace Quorvath
