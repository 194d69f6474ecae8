/*
 * Checks the global services of the spawner: the log, the rotating sound sources, and spawning
 * with or without a pool manager. GlobalScene points the log at a file in the scene's own folder,
 * so the tests can compare the file with the messages the scene captured. The log calls are
 * static, which is why the tests put the service in the scene before they log. The spawn tests
 * show the two routes of Despawn: a plain copy is destroyed, while a pooled instance is only
 * switched off and kept.
 */
#include "spawner/global/eldrith_global.h"

#include "platform/audio/audio_clip.h"
#include "platform/content/library.h"
#include "platform/core/culture.h"
#include "platform/core/files.h"
#include "platform/render/camera.h"
#include "spawner/clock/eldrith_game_time.h"
#include "spawner/data/spawner_database.h"
#include "spawner/pools/pool_manager_eldrith.h"
#include "spawner/spawned/spawnable.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

/// A scene whose global services write their log into the scene's own folder.
struct GlobalScene {
    // Must stay above logPath, whose initialiser asks the scene for its folder; members are
    // initialised in the order of their declaration.
    TestScene scene;
    std::string logPath = scene.DataFolder() + "/Eldrith.log";

    Ref<EldrithGlobal> AddGlobal(bool debugMode, bool writeToFile)
    {
        // The fields are set in the callback and not after the call, because the log file is made
        // while the service is being added: tests read it without running a frame.
        return scene.Add<EldrithGlobal>([&](EldrithGlobal& global) {
            global._debugMode = debugMode;
            global._writeToFile = writeToFile;
            global._logFileName = logPath;
        });
    }

    std::string LogFile() const
    {
        std::string text;
        // An unreadable file fails the test here, so an empty result cannot pass for an empty
        // file.
        EXPECT_TRUE(Files::Read(logPath, text));
        return text;
    }
};

TEST(SpawnerGlobalLog, WritesNothingOutsideDebugModeButStillMakesTheFileAnew)
{
    GlobalScene global;
    // The old text makes the empty result below meaningful: it shows that the file was emptied and
    // not left alone or appended to.
    ASSERT_TRUE(Files::SafeWrite(global.logPath, "an older run\n"));
    global.AddGlobal(false, true);
    EldrithGlobal::DebugLog(nullptr, "Wave Completed");
    EXPECT_EQ(global.LogFile(), "");
    EXPECT_EQ(global.scene.CountLogged("Wave Completed"), 0);
    EXPECT_FALSE(EldrithGlobal::IsLogging());
}

TEST(SpawnerGlobalLog, StampsEachLineWithTheDateTheObjectAndTheGameTime)
{
    GlobalScene global;
    const Ref<EldrithGameTime> clock = global.scene.Add<EldrithGameTime>();
    clock->SetHour(9);
    // A minute below ten shows the padding: 9 and 5 give "(9:05)", with the hour left unpadded.
    clock->SetMinute(5);
    global.AddGlobal(true, true);
    const Ref<Object> wolf = Object::Create("Wolf");

    // Taken right before the log call, since the line carries the wall-clock time of its writing.
    const std::string date = Culture::DateAndTime(WallClock::Now());
    EldrithGlobal::DebugLog(wolf.Get(), "Wave Completed");
    // The last argument drops the date, and the null object drops the name in brackets, which
    // leaves only the text and the game time.
    EldrithGlobal::DebugLog(nullptr, "Plain", false);
    EXPECT_EQ(global.LogFile(), date + ": Wave Completed (Wolf) (9:05)\nPlain (9:05)\n");
    EXPECT_EQ(global.scene.CountLogged("Wave Completed (Wolf) (9:05)"), 1);
    EXPECT_EQ(EldrithGlobal::GetGameTimeStamp(), "(9:05)");
}

TEST(SpawnerGlobalLog, WithoutAClockOrAnObjectALineEndsInOneBlank)
{
    GlobalScene global;
    global.AddGlobal(true, true);
    EldrithGlobal::DebugLogFormat(nullptr, "Failed to spawn {} {}", "Deer", "PopulationCap");
    const std::string file = global.LogFile();
    // The date in front varies, so only the end is compared. The blank belongs before the game
    // time and stays when that is empty.
    EXPECT_TRUE(file.ends_with(": Failed to spawn Deer PopulationCap \n")) << file;
    EXPECT_EQ(EldrithGlobal::GetGameTimeStamp(), "");
}

TEST(SpawnerGlobalLog, ALogFileThatCannotBeMadeIsOneWarningAndTheRestStarts)
{
    GlobalScene global;
    // A plain file takes the place of the folder, so no log can be made below it.
    ASSERT_TRUE(Files::SafeWrite(global.scene.DataFolder() + "/plain", "a file, not a folder"));
    global.logPath = global.scene.DataFolder() + "/plain/Eldrith.log";
    const Ref<EldrithGlobal> services = global.AddGlobal(true, true);
    EldrithGlobal::DebugLog(nullptr, "Still logged");
    EXPECT_EQ(global.scene.CountLogged("Eldrith Spawner Warning: could not create the log file"), 1);
    EXPECT_EQ(global.scene.CountLogged("Still logged"), 1);
    // The sound sources exist, so the start went on after the failed log.
    EXPECT_EQ(services->_audioSources.size(), 32u);
}

TEST(SpawnerGlobalServices, ASecondCopyGivesWayAndLeavesTheFirstLogOpen)
{
    GlobalScene global;
    const Ref<EldrithGlobal> first = global.AddGlobal(true, true);
    const Ref<EldrithGlobal> second = global.AddGlobal(true, true);
    global.scene.RunFrames(1);
    // A reference tests false once its object is destroyed, which is complete after the frame
    // above.
    EXPECT_FALSE(second);
    EXPECT_EQ(EldrithGlobal::Instance, first);
    EldrithGlobal::DebugLog(nullptr, "After the second");
    // Both copies were given the same log path, so finding this line shows that the second neither
    // emptied nor closed the first one's file.
    EXPECT_NE(global.LogFile().find("After the second"), std::string::npos);
}

TEST(SpawnerGlobalSounds, PlaysInStrictRotationAndOnlyWithinRangeOfTheCamera)
{
    GlobalScene global;
    // The camera has no position and so stands at the origin, which makes the z of each sound
    // below its distance.
    global.scene.Load("- {name: Eye, tag: MainCamera, components: {Camera: {}}}");
    const Ref<EldrithGlobal> services = global.AddGlobal(false, false);
    ASSERT_EQ(services->_maxAudioSources, 32);
    const Ref<AudioClip> clip = MakeAsset<AudioClip>();
    clip->length = 10;
    const Ref<AudioClip> last = MakeAsset<AudioClip>();
    last->length = 10;

    SoundData sound;
    sound.audioClip = clip;
    for (int count = 0; count < 32; ++count)
        services->PlaySound(sound, {});
    // The first 32 sounds occupy sources 0 to 31. The 33rd wraps round to source 0 although its
    // ten-second clip has not ended, leaves source 1 as it was and moves the index to 1: the index
    // names the next source to use.
    sound.audioClip = last;
    services->PlaySound(sound, {});
    EXPECT_EQ(services->_audioSources[0]->clip, last);
    EXPECT_EQ(services->_audioSources[1]->clip, clip);
    EXPECT_EQ(services->_audioSourceIndex, 1);

    // A distance of exactly 30 is still in range, and 31 is not.
    const struct {
        float distance;
        bool plays;
    } cases[] = {{31, false}, {30, true}};
    for (const auto& [distance, plays] : cases) {
        const int before = services->_audioSourceIndex;
        services->PlaySound(sound, {0, 0, distance});
        // A played sound moves the index on by one, while a refused one must not use up a source.
        EXPECT_EQ(services->_audioSourceIndex != before, plays) << distance;
    }
    // A sound that is not 3D is exempt from the range, so it plays even at 500. The source just
    // used lies one before the index.
    sound.soundIs3D = false;
    services->PlaySound(sound, {0, 0, 500});
    EXPECT_EQ(services->_audioSources[services->_audioSourceIndex - 1]->spatialBlend, 0);

    AudioClipInfo info;
    info.clip = clip;
    info.minRange = 4;
    services->PlaySound(info, {0, 0, 3});
    const AudioSource& played = *services->_audioSources[services->_audioSourceIndex - 1];
    EXPECT_EQ(played.minDistance, 4);
    EXPECT_EQ(played.spatialBlend, 1);
    EXPECT_TRUE(IsNear(played.Owner().Position(), {0, 0, 3}));
    EXPECT_TRUE(played.IsPlaying());
}

TEST(SpawnerGlobalServices, FindTheirScenesPoolManagerAndClockWhereverTheyLie)
{
    GlobalScene global;
    global.scene.Load(R"(
- {name: Global, components: {EldrithGlobal: {}}}
- {name: Pools, components: {PoolManager_Eldrith: {}}}
- {name: Clock, active: false, components: {EldrithGameTime: {}}}
)");
    // The service is listed before the pool manager in the scene and must find it all the same.
    EXPECT_EQ(EldrithGlobal::Instance->PoolManager(), Ref<PoolManager>(global.scene.At<PoolManager_Eldrith>("/Pools")));
    // The clock is found although it is switched off.
    EXPECT_FALSE(EldrithGlobal::GetGameTimeStamp().empty());
}

TEST(SpawnerGlobalServices, WithoutAPoolManagerSpawnsCopiesAndDestroysThem)
{
    GlobalScene global;
    const Ref<EldrithGlobal> services = global.AddGlobal(false, false);
    const Ref<Object> rock = Object::Create("Rock");
    // The rock is both template and parent here. Without a pool manager the parent is not applied,
    // so the copy lies at the top of the scene.
    const Ref<Object> copy = services->Spawn(rock, {3, 0, 0}, Quat(), rock);
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy == rock);
    EXPECT_FALSE(copy->Parent());
    EXPECT_TRUE(IsNear(copy->Position(), {3, 0, 0}));
    services->Despawn(copy);
    // The destruction shows after a frame, and the template must survive it.
    global.scene.RunFrames(1);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(rock);
}

TEST(SpawnerGlobalServices, SpawnsThroughThePoolManagerAndMarksItsOwn)
{
    GlobalScene global;
    global.scene.Provide("templates/crate", "{name: Crate, scale: [2, 2, 2], components: {Spawnable: {}}}");
    global.scene.Load("- {name: Pools, components: {PoolManager_Eldrith: {}}}");
    const Ref<EldrithGlobal> services = global.AddGlobal(false, false);
    ASSERT_TRUE(services->PoolManager());
    const Ref<Object> crate = LoadAsset<Object>("templates/crate");
    PoolManager_Eldrith::Instance->AddPoolItem(crate, 1, MakeAsset<EldrithSpawnerDatabase>());
    // This frame fills the pool, so it must come after the registration and before the first
    // spawn.
    global.scene.RunFrames(1);

    const Ref<Object> parent = Object::Create("Shelf");
    const Ref<Object> spawned = services->Spawn(crate, {1, 2, 3}, Quat(), parent);
    ASSERT_TRUE(spawned);
    EXPECT_EQ(spawned->Parent(), parent);
    EXPECT_EQ(spawned->LocalScale(), Vec3(2, 2, 2));
    const Ref<Spawnable> spawnable = spawned->Get<Spawnable>();
    EXPECT_EQ(spawnable->GetSpawnedBy(), EldrithSpawnerTypes::SpawnedBy::EldrithGlobal);
    // The template is scaled by 2, yet the original scale is 1: it comes from the service's call
    // and not from the template.
    EXPECT_EQ(spawnable->GetOriginalScale(), Vec3(1, 1, 1));

    // The pool's only crate is still out, so this spawn returns null and logs one error.
    EXPECT_FALSE(services->Spawn(crate, {}, Quat(), nullptr));
    EXPECT_EQ(global.scene.TakeErrors("PoolManager failed to spawn Crate"), 1);
    services->Despawn(spawned);
    global.scene.RunFrames(1);
    // The reference still holds and the object is merely inactive, which shows that it went back
    // to its pool.
    EXPECT_TRUE(spawned);
    EXPECT_FALSE(spawned->IsActive());
}

}  // namespace
}  // namespace Quorvath
