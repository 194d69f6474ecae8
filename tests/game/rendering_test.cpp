/*
 * Checks the parts that save or measure frame time: culling by view and distance, animation rates
 * that fall with distance, and the overlay of figures. Culling and rates are not updated in every
 * frame, so the tests run set numbers of frames or seconds before they look.
 */
#include "game/rendering/animator_culling.h"
#include "game/rendering/frustum_culling.h"
#include "game/rendering/performance_metrics.h"
#include "platform/animation/animator.h"
#include "platform/ui/text.h"
#include "support/allocations.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

TEST(FrustumCulling, DistanceRulesAndDestroyedObjects)
{
    // The camera is at the origin, looks along +z and culls beyond 100. By default an object is
    // switched off only when out of view, so 120 ahead stays on and 50 behind does not. With
    // priority, distance alone is enough to switch it off; with distance only, the view no longer
    // matters.
    const struct {
        std::string_view settings;
        float z;
        bool staysOn;
    } cases[] = {
        {"", 120, true},
        {"", -50, false},
        {"prioritizeDistanceCulling: true", 120, false},
        {"distanceCullingOnly: true", -50, true},
        {"distanceCullingOnly: true", 120, false},
    };
    for (const auto& [settings, z, staysOn] : cases) {
        TestScene scene;
        scene.Load(fmt::format(R"(
- {{name: Eye, tag: MainCamera, components: {{Camera: {{}}, FrustumCulling: {{distanceCulling: true, distanceToCull: 100, {}}}}}}}
- {{name: Box, position: [0, 0, {}], components: {{MeshRenderer: {{}}, FrustumCullingObject: {{edges: [.]}}}}}}
)",
                               settings, z));
        // The first check comes in the sixth frame, so the box is still on after five, whatever
        // the rule.
        scene.RunFrames(5);
        EXPECT_TRUE(scene.At("/Box")->IsActive());
        scene.RunFrames(1);
        EXPECT_EQ(scene.At("/Box")->IsActive(), staysOn) << settings << " at " << z;

        Destroy(scene.At("/Box"));
        scene.RunFrames(6);
        EXPECT_TRUE(FrustumCulling::instance->objectsList.empty());
    }
}

TEST(AnimatorCulling, RatesFollowTheDistanceOutAndBack)
{
    TestScene scene;
    scene.Load(R"(
- {name: Eye, components: {Camera: {}, AnimatorCullingManager: {}}}
- {name: Walker, components: {Animator: {}, AnimatorCulling: {}}}
- {name: Bystander, position: [0, 0, 12], components: {Animator: {}, AnimatorCulling: {}}}
)");
    const auto walker = scene.At<AnimatorCulling>("/Walker");
    const struct {
        float distance, rate;
    } cases[] = {{10, 1.0f / 60}, {15, 1.0f / 30}, {25, 1.0f / 15}, {35, 0}, {5, 1.0f / 60}, {35, 0}};
    for (const auto& [distance, rate] : cases) {
        walker->Owner().SetPosition({0, 0, distance});
        // Long enough for two of the measurements that come once a second, so the new distance has
        // been taken in.
        scene.RunSeconds(2.2);
        EXPECT_EQ(walker->rate, rate) << distance;
        EXPECT_EQ(walker->currentAnimator()->IsEnabled(), rate > 0) << distance;
    }

    // Each object measures its distance once a second.
    walker->Owner().SetPosition({0, 0, 20});
    // Stops in the frame that measures 20, which fixes the phase: the next measurement falls
    // between 50 and 52 frames later.
    for (int frame = 0; frame < 60 && walker->distance() != 20; ++frame)
        scene.RunFrames(1);
    walker->Owner().SetPosition({0, 0, 30});
    scene.RunFrames(49);
    EXPECT_EQ(walker->distance(), 20);
    scene.RunFrames(3);
    EXPECT_EQ(walker->distance(), 30);

    DestroyNow(scene.At("/Bystander"));
    EXPECT_EQ(walker->manager()->_cullingList.size(), 1U);
    // Switching the manager off must give animators their full rate back, or they would stay
    // slowed.
    walker->manager()->SetEnabled(false);
    EXPECT_EQ(walker->rate, AnimatorCulling::FullRate);
}

Ref<PerformanceMetrics> LoadOverlay(TestScene& scene)
{
    scene.Load("- {name: Overlay, components: {PerformanceMetrics: {}}, children: [{name: Lines}]}");
    return scene.At<PerformanceMetrics>("/Overlay");
}

TEST(PerformanceMetrics, WritesEachKindOfFigure)
{
    using Kind = PerformanceMetrics::NumericType;
    // Float figures are divided by a million. 0.125 and 0.375 are exact ties and round to the even
    // digit, giving 0.12 and 0.38. With the skip kind, 2,900,000 becomes 2 with the second suffix,
    // cut and not rounded to 3, while 500,000 is written out.
    const struct {
        Kind kind;
        std::int64_t value;
        std::string_view text;
    } cases[] = {
        {Kind::FloatType, 125'000, "x 0.12 u"},         {Kind::FloatType, 375'000, "x 0.38 u"},
        {Kind::FloatType, 95'000'000, "x 95.00 u"},     {Kind::IntegerType, 100, "x 100 u"},
        {Kind::IntegerWithSkip, 1001, "x 2 u"},         {Kind::IntegerWithSkip, 2'900'000, "x 2 M"},
        {Kind::IntegerWithSkip, 500'000, "x 500000 u"},
    };
    TestScene scene;
    const auto overlay = LoadOverlay(scene);
    for (const auto& [kind, value, text] : cases) {
        const auto metric =
            overlay->CreateNew(kind, ProfilerCategory::Internal, "", 100, "x ", " u", 0, 0.01f, 100, 1, true, 10, " M");
        metric.Show(value);
        EXPECT_EQ(metric.textComponent->text, text);
    }
}

TEST(PerformanceMetrics, RefreshesWithoutAllocating)
{
    TestScene scene;
    const auto overlay = LoadOverlay(scene);
    // Lets the overlay make its texts and grow its buffers before allocations are counted.
    scene.RunSeconds(1);
    // An empty text proves that the refresh wrote it again. Clearing keeps the string's capacity,
    // so refilling it needs no allocation.
    overlay->metrics[0].textComponent->text.clear();
    const auto before = AllocationCount();
    scene.RunSeconds(2);
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_TRUE(overlay->metrics[0].textComponent->text.starts_with("Physics: "));
    EXPECT_FALSE(FindByPath("/textprefab"));
}

}  // namespace
}  // namespace Quorvath
