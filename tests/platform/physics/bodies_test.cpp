/*
 * Drops, pushes, throws and walks bodies through small scenes and compares where they end up with
 * figures that can be worked out by hand. A test component records the trigger and collision
 * events that reach its object, which shows their order and number. A frame lasts 0.02 s here, so
 * 50 frames make a second, unless a test passes its own length.
 */
#include "platform/physics/character_body.h"
#include "platform/physics/rigid_body.h"
#include "platform/reflect/reflect.h"
#include "support/allocations.h"
#include "support/test_scene.h"

namespace Quorvath {

// Writes down what happens to its object: one sign for each trigger event, + for enter, = for stay
// and - for exit, and a full copy of each collision as it begins. It can also destroy whatever
// enters, to test that in the middle of event handling.
class ContactDiary : public Component {
public:
    std::string entries;
    std::vector<Collision> collisions;
    bool destroysVisitors = false;

    // Returns the signs so far and empties the record, so that each check sees just the events
    // since the last.
    std::string Take() { return std::exchange(entries, ""); }

    void OnTriggerEnter(Collider& other) override
    {
        // Noted before the visitor goes, so the entry is recorded even when its cause no longer
        // exists.
        entries += '+';
        if (destroysVisitors)
            DestroyNow(other.Owner());
    }

    void OnTriggerStay(Collider& /*other*/) override { entries += '='; }
    void OnTriggerExit(Collider& /*other*/) override { entries += '-'; }
    void OnCollisionEnter(const Collision& collision) override { collisions.push_back(collision); }
};

REFLECT(ContactDiary);

namespace {

// The top is at y = 0. The text is one list item without indentation, so further items can be
// appended to it after a line break.
const std::string Floor = "- {name: Floor, position: [0, -0.5, 0], components: {BoxCollider: {size: [400, 1, 400]}}}";

TEST(Triggers, EnterStayAndExitReachBothSides)
{
    // The visitor's collider is on a child and its body on the parent, where the diary is, so
    // events have to find their way up to the body.
    for (const auto& [zone, visitor] : {std::pair("BoxCollider", "BoxCollider"),
                                        {"SphereCollider", "CharacterBody"},
                                        {"CircleCollider2D", "CircleCollider2D"}}) {
        TestScene scene;
        scene.Load(fmt::format(R"(
- {{name: Zone, components: {{{}: {{isTrigger: true}}}}}}
- name: Visitor
  position: [5, 0, 0]
  components: {{RigidBody: {{isKinematic: true}}}}
  children: [{{name: Foot, components: {{{}: {{}}}}}}]
)",
                               zone, visitor));
        const auto diary = scene.At("/Zone")->Add<ContactDiary>();
        const auto visitorDiary = scene.At("/Visitor")->Add<ContactDiary>();
        const auto after = [&](Vec3 position) {
            scene.At("/Visitor")->SetPosition(position);
            scene.RunFrames(2);
            // Compared before the zone's own diary is emptied: both sides must have seen the same
            // signs.
            EXPECT_EQ(visitorDiary->Take(), diary->entries);
            return diary->Take();
        };

        EXPECT_EQ(after({1.1f, 0, 0}), "") << zone;
        // Two frames give "+==": the frame of entry brings a stay as well. The shapes touch a
        // little under 1 m apart, so 1.1 was still outside.
        EXPECT_EQ(after({0.9f, 0, 0}), "+==") << zone;
        scene.At<Collider>("/Zone")->SetEnabled(false);
        // Disabling the zone around a visitor sends no exit, and enabling it again counts as a new
        // entry.
        EXPECT_EQ(after({}), "") << zone;
        scene.At<Collider>("/Zone")->SetEnabled(true);
        EXPECT_EQ(after({}), "+==") << zone;
        // 2D shapes ignore z, so moving 9 m along it leaves the circles overlapping. One side is a
        // std::string because comparing two char pointers would compare addresses, not text.
        EXPECT_EQ(after({0, 0, 9}), zone == std::string("CircleCollider2D") ? "==" : "-") << zone;
    }
}

TEST(Triggers, AVisitorMayBeDestroyedAsItEnters)
{
    TestScene scene;
    scene.Add<SphereCollider>([](SphereCollider& zone) { zone.isTrigger = true; });
    const auto diary = scene.At("/SphereCollider")->Add<ContactDiary>();
    diary->destroysVisitors = true;
    // Both visitors overlap the zone from the start. Each is destroyed as it enters, so two
    // entries and no stay or exit may follow, even though the second has yet to be handled when
    // the first is gone.
    scene.Add<BoxCollider>();
    scene.Add<CapsuleCollider>();
    scene.RunFrames(3);
    EXPECT_EQ(diary->Take(), "++");
}

TEST(RigidBody, FallsLandsSleepsAndWakesWhenTheGroundGoes)
{
    for (const char* ground : {"BoxCollider: {center: [5, -0.5, 5], size: [10, 1, 10]}",
                               "Terrain: {data: !asset assets/flat}, TerrainCollider: {}"}) {
        TestScene scene;
        scene.Provide("assets/flat", "type: TerrainData");
        scene.Load(fmt::format(R"(
- {{name: Ground, components: {{{}}}}}
- {{name: Crate, position: [5, 5.5, 3], components: {{RigidBody: {{}}, BoxCollider: {{}}}}}}
)",
                               ground));
        const auto crate = scene.At("/Crate");
        const auto diary = crate->Add<ContactDiary>();
        scene.RunSeconds(5);

        // The crate is 1 m high, so its middle rests at 0.5.
        EXPECT_NEAR(crate->Position().y, 0.5f, 0.03f) << ground;
        EXPECT_TRUE(crate->Get<RigidBody>()->IsSleeping());
        ASSERT_FALSE(diary->collisions.empty());
        EXPECT_EQ(diary->collisions[0].other, scene.At<Collider>("/Ground"));
        EXPECT_TRUE(IsNear(diary->collisions[0].normal, WorldUp, 0.01f));
        // From 5.5 the underside falls 5 m, and the square root of 2 * 9.81 * 5 is about 9.9 m/s.
        EXPECT_NEAR(diary->collisions[0].relativeVelocity.y, 9.9f, 0.3f);

        // A sleeping body has to wake when its support goes. Falling for one second takes it about
        // 4.9 m down, from 0.5 to -4.4.
        scene.At("/Ground")->SetActive(false);
        scene.RunSeconds(1);
        EXPECT_LT(crate->Position().y, -4);
    }
}

TEST(RigidBody, ForcesActByTheirMode)
{
    // For a push of 10 on a mass of 4: a force acts for one step, 10 * 0.02 / 4 = 0.05; an
    // acceleration leaves out the mass, 0.2; an impulse leaves out the time, 2.5; a velocity
    // change leaves out both, 10.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.05f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 2.5f},
                                                 {ForceMode::VelocityChange, 10}};
    TestScene scene;
    for (const auto& [mode, speed] : cases) {
        const auto body = scene.Add<RigidBody>();
        body->SetMass(4);
        body->SetUseGravity(false);
        body->AddForce({10, 0, 0}, mode);
        body->AddTorque({0, 10, 0}, mode);
        // Read before a frame has run, so the push counts at once. The spin equals the speed
        // because this body's inertia about the axis is 4 too, like its mass.
        EXPECT_TRUE(IsNear(body->AngularVelocity(), {0, speed, 0}));
        body->MovePosition({0, 7, 0});
        scene.RunFrames(10);
        // Ten frames are 0.2 s. The move sets the height and leaves the velocity along x as it
        // was.
        EXPECT_TRUE(IsNear(body->Owner().Position(), {speed * 0.2f, 7, 0}));
        EXPECT_THROW(body->AddForce({std::nanf(""), 0, 0}), GameError);
    }
}

TEST(RigidBody, AFastBodyStopsAtAThinWallUnlessItPassesThroughItsLayer)
{
    TestScene scene;
    scene.Load(R"(
- {name: Wall, position: [0, 0, 10.4], layer: Enemy, components: {BoxCollider: {size: [9, 9, 0.1]}}}
- {name: Shell, components: {RigidBody: {useGravity: false}, SphereCollider: {radius: 0.1}}}
- {name: Ghost, position: [2, 0, 0], components: {RigidBody: {useGravity: false, passesThrough: Enemy}, SphereCollider: {}}}
)");
    // At 50 m/s the shell covers 1 m a frame, from z = 10 to 11, and at neither place does it
    // touch the wall, 0.1 m thick at 10.4. Looking at the end of each step alone would miss the
    // hit.
    scene.At<RigidBody>("/Shell")->SetVelocity({0, 0, 50});
    scene.At<RigidBody>("/Ghost")->SetVelocity({0, 0, 50});
    const auto diary = scene.At("/Wall")->Add<ContactDiary>();
    scene.RunSeconds(1);
    EXPECT_LT(scene.At("/Shell")->Position().z, 10.4f);
    EXPECT_NEAR(scene.At("/Ghost")->Position().z, 50, 0.01f);
    // The ghost crosses the same wall but leaves no entry, so the one collision is the shell's.
    EXPECT_EQ(Count(diary->collisions), 1);
}

TEST(RigidBody, AnInterpolatedBodyMovesEvenlyBetweenSteps)
{
    TestScene scene;
    const auto body = scene.Add<RigidBody>([](RigidBody& added) { added.interpolation = Interpolation::Interpolate; });
    body->SetUseGravity(false);
    body->SetVelocity({10, 0, 0});
    scene.RunFrames(1);
    // Frame lengths that do not fit the physics step, some longer and some much shorter. Without
    // interpolation a 5 ms frame would move the body by nothing or by a whole step, instead of the
    // 0.05 m that is due.
    for (const Microseconds frame : {33'333, 33'333, 5'000, 5'000, 33'333}) {
        const float before = body->Owner().Position().x;
        Engine::Current().RunFrame(frame);
        EXPECT_NEAR(body->Owner().Position().x - before, 10 * ToSeconds(frame), 1e-4);
    }
}

TEST(RigidBody, APileFallsTheSameWayEveryTime)
{
    const auto topple = [] {
        TestScene scene;
        scene.Load(Floor);
        std::vector<Ref<Object>> crates;
        for (int index = 0; index < 20; ++index) {
            crates.emplace_back(scene.Add<BoxCollider>()->Owner());
            // The crates start 1.8 m above one another, shifted sideways and turned a little more
            // each time, so that they strike at odd angles and tumble. Small differences in the
            // solving would soon grow into different places.
            crates.back()->SetPositionAndRotation(Vec3(index % 2, 2 + 3 * index, index % 3) * 0.6f,
                                                  Euler(Vec3(index * 7)));
            crates.back()->Add<RigidBody>();
        }
        scene.RunSeconds(4);
        std::vector<Vec3> places;
        for (const Ref<Object>& crate : crates)
            places.push_back(crate->Position());
        return places;
    };
    const std::vector<Vec3> first = topple();
    // The second run builds its scene from nothing and is compared with ==, not within a
    // tolerance.
    EXPECT_EQ(topple(), first);
    for (const Vec3& place : first)
        EXPECT_GT(place.y, 0.4f);
}

class Walking : public testing::Test {
protected:
    // The dune climbs 5 m over 20 m along z. Placed at z = 1, it is 8 / 20 * 5 = 2 m high where a
    // walk of 9 m ends.
    Walking() { scene.Provide("assets/dune", "{type: TerrainData, size: [10, 20], heights: [[0, 0], [5, 5]]}"); }

    /// Walks along z for three seconds at 3 m/s, past one obstacle, and returns where the feet end up.
    Vec3 WalkPast(const std::string& obstacle)
    {
        scene.Load(Floor +
                   "\n- {name: Hero, components: {CharacterBody: {center: [0, 0.9, 0], height: 1.8, radius: 0.3}}}" +
                   "\n- {name: Obstacle, " + obstacle + "}");
        body = scene.At<CharacterBody>("/Hero");
        airborneFrames = 0;
        for (int frame = 0; frame < 150; ++frame) {
            scene.RunFrames(1);
            // SimpleMove returns whether the body stands on something; each frame in which it does
            // not is counted.
            airborneFrames += body->SimpleMove({0, 0, 3}) ? 0 : 1;
        }
        return body->Owner().Position();
    }

    TestScene scene;
    Ref<CharacterBody> body;
    int airborneFrames = 0;
};

TEST_F(Walking, ClimbsWhatIsLowOrGentleAndStopsAtTheRest)
{
    // A free walk ends at z = 9. A step of 0.3 m is climbed, one of 0.5 m stops the body its
    // radius short of the edge, at 3 - 0.3 = 2.7. A slope of 30 degrees is climbed and one of 60
    // is not. The wall at 45 degrees lets half of the remaining way through on each axis, so the
    // body slides along it. A trigger does not block at all.
    const std::pair<const char*, Vec3> cases[] = {
        {"position: [0, 0, 13], components: {BoxCollider: {size: [9, 0.6, 20]}}", {0, 0.3f, 9}},
        {"position: [0, 0, 4], components: {BoxCollider: {size: [9, 0.6, 2]}}", {0, 0, 9}},
        {"position: [0, 0, 13], components: {BoxCollider: {size: [9, 1, 20]}}", {0, 0, 2.7f}},
        {"position: [0, 0, 3], rotation: [-60, 0, 0], components: {BoxCollider: {size: [9, 0, 20]}}", {0, 0, 2.83f}},
        {"position: [0, 0, 3], rotation: [-30, 0, 0], components: {BoxCollider: {size: [9, 0, 20]}}", {0, 3.5f, 9}},
        {"position: [0, 0, 3], rotation: [0, -45, 0], components: {BoxCollider: {size: [40, 9, 0]}}", {3.2f, 0, 5.8f}},
        {"position: [-5, 0, 1], components: {Terrain: {data: !asset assets/dune}, TerrainCollider: {}}", {0, 2, 9}},
        {"position: [0, 0, 4], components: {BoxCollider: {size: [9, 9, 1], isTrigger: true}}", {0, 0, 9}},
    };
    for (const auto& [obstacle, end] : cases) {
        EXPECT_TRUE(IsNear(WalkPast(obstacle), end, 0.06f)) << obstacle;
        // Holds for the walk down from the short step as well: the body must keep to the ground
        // and not drop through the air.
        EXPECT_EQ(airborneFrames, 0) << obstacle;
    }
}

TEST_F(Walking, JumpsToTheCeilingFallsBackAndRestsForFree)
{
    const Vec3 start = WalkPast("position: [0, 3.3, 9], components: {BoxCollider: {}}");
    // The box overhead has its underside at 2.8. A body 1.8 m high can therefore rise by 1 m, not
    // by the 5 asked for.
    body->Move({0, 5, 0});
    EXPECT_TRUE(body->HitCeiling());
    EXPECT_FALSE(body->IsGrounded());
    EXPECT_NEAR(body->Owner().Position().y, 1, 0.01f);

    // Counted over the fall back and the rest that follows: neither may allocate, and the body
    // must come down where it stood, without creeping sideways.
    const auto allocations = AllocationCount();
    for (int frame = 0; frame < 100; ++frame) {
        scene.RunFrames(1);
        body->SimpleMove({});
    }
    EXPECT_EQ(AllocationCount(), allocations);
    EXPECT_TRUE(body->IsGrounded());
    EXPECT_TRUE(IsNear(body->Owner().Position(), start));
}

}  // namespace
}  // namespace Quorvath
