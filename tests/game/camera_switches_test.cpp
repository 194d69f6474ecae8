#include "game/vehicles/camera_switches.h"

#include "platform/kits/car/car_driver.h"
#include "platform/kits/car/car_seat.h"
#include "platform/render/camera.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

// The car kit hides a walking camera on an eye of its own by hiding the eye, and one on the rig itself by switching the
// camera off; either way, the water's depth texture goes only from the cameras that are not in use.
TEST(CameraDepthTextureOcean, TheCameraInUseKeepsItsDepthTexture)
{
    const struct {
        std::string_view rig;
        std::string_view playerCamera;
    } cases[] = {
        {"{name: Follow Camera, components: {FollowCamera: {}}, children: [{name: Eye, components: {Camera: {}}}]}",
         "/Follow Camera/Eye"},
        {"{name: Follow Camera, components: {FollowCamera: {}, Camera: {}}}", "/Follow Camera"},
    };
    for (const auto& [rig, playerCamera] : cases) {
        TestScene scene;
        scene.Load(fmt::format(R"(
- {}
- {{name: Car Camera, components: {{CarCamera: {{}}, Camera: {{}}}}}}
- {{name: Cars, components: {{CarSceneManager: {{}}}}}}
- {{name: Player, components: {{CarDriver: {{}}}}}}
- name: Car
  components: {{RigidBody: {{}}, BoxCollider: {{}}, Wheels: {{front: [Front], rear: [Rear]}}, CarController: {{}}, CarSeat: {{}}}}
  children: [{{name: Front}}, {{name: Rear}}]
- {{name: Beach, active: false}}
- name: Shore
  components: {{CameraDepthTextureOcean: {{playerCamera: {}, carCamera: /Car Camera, oceanWater: /Beach}}}}
)",
                               rig, playerCamera));
        scene.RunFrames(1);
        const auto water = scene.At<CameraDepthTextureOcean>("/Shore");
        const auto walking = scene.At<Camera>(playerCamera);
        const auto driving = scene.At<Camera>("/Car Camera");

        water->EnableBeachWater();
        EXPECT_EQ(walking->depthTextureMode, DepthTextureMode::Depth) << playerCamera;
        EXPECT_EQ(driving->depthTextureMode, DepthTextureMode::None) << playerCamera;

        scene.At<CarDriver>("/Player")->GetIn(scene.At<CarSeat>("/Car"));
        water->EnableBeachWater();
        water->DisableBeachWater();
        EXPECT_FALSE(scene.At("/Beach")->IsActiveSelf());
        EXPECT_EQ(walking->depthTextureMode, DepthTextureMode::None) << playerCamera;
        EXPECT_EQ(driving->depthTextureMode, DepthTextureMode::Depth) << playerCamera;
    }
}

}  // namespace
}  // namespace Quorvath
