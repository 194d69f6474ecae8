/*
 * Runs cameras, renderers, materials, particle systems and the profiler in small scenes and checks
 * what a game script would notice of them. Visibility and particles are worked out as frames pass,
 * so those tests change the scene, run frames and only then look. Lookout turns visibility calls
 * into a string, which shows their number and order at once. Materials are followed through
 * references that become empty when their object is destroyed.
 */
#include "platform/reflect/reflect.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/profiler_recorder.h"
#include "platform/render/renderer.h"
#include "support/test_scene.h"

namespace Quorvath {

// Lists the visibility calls in the order they come, "+" for entering and "-" for leaving the
// view.
class Lookout : public Component {
public:
    std::string heard;

    void OnBecameVisible() override { heard += "+"; }
    void OnBecameInvisible() override { heard += "-"; }
};

REFLECT(Lookout);

namespace {

TEST(Camera, ConvertsBetweenTheWorldAndTheView)
{
    TestScene scene;
    scene.Load("- {name: Eye, position: [0, 1, 0], rotation: [0, 90, 0], components: {Camera: {fieldOfView: 90}}}");
    const auto camera = scene.At<Camera>("/Eye");
    // The camera looks along +X. With a field of view of 90 degrees, a point 10 ahead and 10 above
    // the axis lies exactly on the upper edge, and z carries the depth.
    EXPECT_TRUE(IsNear(camera->WorldToViewport({10, 11, 0}), {0.5f, 1, 10}));
    // World -Z is to the right here. At 45 degrees off the axis the point is half a screen height,
    // 360 pixels, from the centre: 640 + 360 = 1000.
    EXPECT_TRUE(IsNear(camera->WorldToScreen({10, 1, -10}), {1000, 360, 10}, 0.01f));
    EXPECT_LT(camera->WorldToViewport({-10, 1, 0}).z, 0);
    // The camera's own position has depth 0, where a plain perspective division would give
    // infinity or NaN.
    EXPECT_TRUE(IsFinite(camera->WorldToViewport({0, 1, 0})));
    EXPECT_TRUE(IsNear(camera->ViewportToWorld(camera->WorldToViewport({7, 3, 2})), {7, 3, 2}));
}

TEST(Camera, MainIsTheRunningOneWithTheTag)
{
    TestScene scene;
    scene.Load(R"(
- {name: Head, components: {Camera: {depth: 1}}}
- {name: Foot, tag: MainCamera, components: {Camera: {}}}
- {name: Car, tag: MainCamera, active: false, components: {Camera: {}}}
)");
    EXPECT_EQ(Camera::Main()->Owner().Name(), "Foot");
    EXPECT_EQ(Camera::Shown()->Owner().Name(), "Head");
    scene.At("/Foot")->SetActive(false);
    // Head still runs, but without the tag it does not stand in as the main camera.
    EXPECT_FALSE(Camera::Main());
    scene.At("/Car")->SetActive(true);
    EXPECT_EQ(Camera::Main()->Owner().Name(), "Car");
}

TEST(Renderer, ListenersHearWhenTheirObjectEntersAndLeavesTheView)
{
    TestScene scene;
    scene.Load(R"(
- {name: Eye, components: {Camera: {}}}
- {name: Thing, position: [0, 0, -5], children: [{name: Model, components: {MeshRenderer: {}}}]}
)");
    const auto thing = scene.At("/Thing");
    const auto lookout = thing->Add<Lookout>();
    // The camera looks along +Z, so the places are behind, in view, still in view, far to the side
    // and in view again. Starting out of view brings no "-", and moving within the view brings no
    // second "+".
    for (const Vec3& place : {Vec3(0, 0, -5), Vec3(0, 0, 5), Vec3(1, 0, 5), Vec3(50, 0, 5), Vec3(0, 0, 5)}) {
        thing->SetPosition(place);
        scene.RunFrames(1);
    }
    EXPECT_EQ(lookout->heard, "+-+");

    // A pooled object that comes back somewhere else.
    thing->SetActive(false);
    // This place is straight ahead, so only its distance puts it out of view.
    thing->SetPosition({0, 0, 1000});
    thing->SetActive(true);
    scene.RunFrames(1);
    EXPECT_EQ(lookout->heard, "+-+-");
}

TEST(Renderer, ListenersFollowTheFirstRendererBelowThemAsTheTreeChanges)
{
    TestScene scene;
    scene.Load(R"(
- {name: Eye, components: {Camera: {}}}
- {name: Thing, position: [0, 0, -5], children: [{name: Model, components: {MeshRenderer: {}}}]}
- {name: Ahead, position: [0, 0, 5], components: {MeshRenderer: {}}}
)");
    const auto thing = scene.At("/Thing");
    const auto ahead = scene.At("/Ahead");
    const auto lookout = thing->Add<Lookout>();
    scene.RunFrames(1);
    // Ahead keeps its world position and so stays in view, but it comes after Model, which is
    // behind the camera and still decides.
    ahead->SetParent(thing);
    scene.RunFrames(1);
    EXPECT_EQ(lookout->heard, "");

    // Now the first renderer below the listener is the one in view.
    ahead->SetSiblingIndex(0);
    scene.RunFrames(1);
    EXPECT_EQ(lookout->heard, "+");
    // Losing the renderer in view brings no "-". Model takes over, and the second "+" comes once
    // Thing has carried it to z = 5.
    Destroy(ahead);
    scene.RunFrames(1);
    thing->SetPosition({0, 0, 5});
    scene.RunFrames(1);
    EXPECT_EQ(lookout->heard, "++");
}

TEST(Material, OwnCopiesLeaveTheSharedOneAloneAndCanBeRestored)
{
    TestScene scene;
    scene.Load("- {name: A, components: {MeshRenderer: {materials: [{color: '#ff0000', floats: [[_Gloss, 2]]}]}}}");
    const auto renderer = scene.At<Renderer>("/A");
    const Ref<Material> shared = renderer->materials[0];
    // Asking for its own materials gives the renderer copies that it draws with from then on; the
    // reference taken before still leads to the shared one.
    const Ref<Material> own = renderer->OwnMaterials()[0];
    own->SetColor("_Color", Colors::Blue);
    own->SetInt("_ZWrite", 1);
    own->SetKeyword("_ALPHATEST_ON", true);
    EXPECT_EQ(renderer->Look()->color, Colors::Blue);
    EXPECT_EQ(shared->color, Colors::Red);

    // Copying replaces the whole set: values go back to the shared ones, and properties and
    // keywords that only the copy had disappear.
    own->CopyFrom(*shared);
    EXPECT_EQ(own->GetColor("_Color"), Colors::Red);
    EXPECT_EQ(own->GetFloat("_Gloss"), 2);
    EXPECT_FALSE(own->HasProperty("_ZWrite") || own->HasKeyword("_ALPHATEST_ON"));

    Destroy(renderer);
    scene.RunFrames(2);
    // The copies belong to the renderer and die with it, while the shared material lives on.
    EXPECT_TRUE(shared && !own);

    // A renderer that never ran, below a switched-off object, takes its copies with it too.
    scene.Load("- {name: B, children: [{name: Off, active: false, components: {MeshRenderer: {}}}]}");
    const Ref<Material> unused = scene.At<Renderer>("/B/Off")->OwnMaterials()[0];
    Destroy(scene.At("/B"));
    scene.RunFrames(2);
    EXPECT_FALSE(unused);
}

TEST(ParticleSystem, PlaysWithItsChildrenUntilTheLastParticleDies)
{
    TestScene scene;
    scene.Load(R"(
- name: Fire
  components: {ParticleSystem: {burst: 5, duration: 0.1, lifetime: 0.5}}
  children: [{name: Smoke, components: {ParticleSystem: {rate: 50, loop: true, lifetime: 0.2, spread: 0}}}]
)");
    const auto fire = scene.At<ParticleSystem>("/Fire");
    const auto smoke = scene.At<ParticleSystem>("/Fire/Smoke");
    fire->Play();
    scene.RunSeconds(0.4);
    EXPECT_EQ(fire->ParticleCount(), 5);
    // At 50 particles a second that live 0.2 s each, about 10 are alive at a time.
    EXPECT_NEAR(smoke->ParticleCount(), 10, 1);
    EXPECT_GT(smoke->LookOf(0).position.y, 0.15f);
    scene.RunSeconds(2);
    // Fire ended by itself after its 0.1 s of duration and the 0.5 s its particles live, but Smoke
    // loops. Stopping Fire still reaches Smoke, whose last particles are gone 0.2 s later.
    EXPECT_TRUE(!fire->IsPlaying() && smoke->IsPlaying());
    fire->Stop();
    scene.RunSeconds(0.3);
    EXPECT_FALSE(smoke->IsPlaying());
}

TEST(ParticleSystem, EndsWhereItsWayFirstMeetsASolidColliderOfItsLayers)
{
    // Drops fall from 8 m to between 3 and -2 m over a roof whose top is 5.1 m up. A drop's streak reaches 0.55 m below
    // its centre, which therefore stops that far above the roof.
    const struct {
        const char* roof;
        const char* endOn;
        bool isStopped;
    } cases[] = {
        {"layer: Default, components: {BoxCollider: {size: [10, 0.2, 10]}}", "Default", true},
        {"layer: Vehicle, components: {BoxCollider: {size: [10, 0.2, 10]}}", "[Default, Vehicle]", true},
        {"layer: Vehicle, components: {BoxCollider: {size: [10, 0.2, 10]}}", "Default", false},
        {"layer: Default, components: {BoxCollider: {size: [10, 0.2, 10], isTrigger: true}}", "Default", false},
        {"layer: Default, components: {BoxCollider: {size: [10, 0.2, 10]}}", "Nothing", false},
    };
    for (const auto& [roof, endOn, isStopped] : cases) {
        TestScene scene;
        scene.Load(fmt::format(R"(
- {{name: Roof, position: [0, 5, 0], {}}}
- name: Rain
  position: [0, 8, 0]
  rotation: [180, 0, 0]
  components:
    ParticleSystem: {{playOnEnable: true, loop: true, rate: 400, area: [4, 0, 4], spread: 0, speed: 10, streak: 0.8, endOn: {}}}
)",
                               roof, endOn));
        const auto rain = scene.At<ParticleSystem>("/Rain");
        scene.RunSeconds(2);
        // The box ends at y = 5.6, just under the 5.65 at which a stopped drop's centre rests, so
        // a single drop that gets through is counted.
        const int below = rain->CountWithin({0, 0, 0}, {20, 11.2f, 20});
        EXPECT_EQ(below == 0, isStopped) << roof << ' ' << endOn << ": " << below << " below the roof";
        // Without this check a system that emits nothing would pass as stopped. At 10 m/s a drop
        // needs about 0.235 s to reach the roof, so some 94 of 400 a second are on their way.
        EXPECT_GT(rain->CountWithin({0, 6.6f, 0}, {20, 3, 20}), 40) << roof << ' ' << endOn;
    }
}

TEST(ProfilerRecorder, MeasuresOnlyKnownMarkersWhileRunning)
{
    TestScene scene;
    auto recorder = ProfilerRecorder::StartNew(ProfilerCategory::Internal, ProfilerMarkers::FrameScripts);
    scene.RunFrames(2);
    EXPECT_GT(recorder.CurrentValue(), 0);
    recorder.Dispose();
    EXPECT_FALSE(recorder.IsValid());
    // An unknown marker is no error; its recorder just reads 0.
    EXPECT_EQ(ProfilerRecorder::StartNew(ProfilerCategory::Internal, "Unknown").CurrentValue(), 0);
}

}  // namespace
}  // namespace Quorvath
