/*
 * Plays sources through the mixer without listening to them: the tests read playback times, the
 * list of voices and the gain of each voice at a given place. LoadSource gives them a clip of one
 * second in a group at half volume, which halves the gains expected below. The last test reads a
 * wave file from memory.
 */
#include "platform/audio/mixer.h"
#include "platform/audio/wave.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

using namespace std::string_literals;

Ref<AudioSource> LoadSource(TestScene& scene)
{
    scene.Load("- {name: Radio, components: {AudioSource: {clip: {length: 1}, outputGroup: {volume: 0.5}}}}");
    return scene.At<AudioSource>("/Radio");
}

TEST(AudioSource, PlaysForTheClipsLengthInRealTimeAtItsPitch)
{
    TestScene scene;
    const auto source = LoadSource(scene);
    // Sound keeps to real time, so stopping the game's clock must not hold it back.
    Time::SetScale(0);
    source->pitch = 2;
    source->Play();
    scene.RunSeconds(0.4);
    source->Pause();
    scene.RunSeconds(1);
    EXPECT_FALSE(source->IsPlaying());
    source->Resume();
    EXPECT_TRUE(source->IsPlaying());
    // 0.4 seconds at pitch 2 are 0.8 of the clip, and the paused second adds nothing. The 0.12
    // seconds below add 0.24, which passes the end at 1.
    EXPECT_NEAR(source->PlaybackTime(), 0.8f, 0.001f);
    scene.RunSeconds(0.12);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(AudioSource, OneBegunDuringAFrameIsHeardFromItsStart)
{
    TestScene scene;
    const auto source = LoadSource(scene);
    source->CallLater("Play", 0);
    for (int frame = 0; frame < 3 && !source->IsPlaying(); ++frame)
        scene.RunFrames(1);
    ASSERT_TRUE(source->IsPlaying());
    // The frame in which a sound begins does not count towards its playback.
    EXPECT_FLOAT_EQ(source->PlaybackTime(), 0);
    scene.RunSeconds(0.1);
    EXPECT_NEAR(source->PlaybackTime(), 0.1f, 0.001f);
}

TEST(AudioSource, OneShotsOverlapALoopAndPlayOutWhenTheObjectIsSwitchedOffWhileTheLoopDiesAway)
{
    TestScene scene;
    const auto source = LoadSource(scene);
    const std::vector<Voice>& voices = Mixer::Get().Voices();
    source->loop = true;
    source->Play();
    source->PlayOneShot(source->clip);
    source->PlayOneShot(nullptr);
    // A second Play starts the source's own voice again instead of adding one, and the null clip
    // adds none, so two voices remain.
    source->Play();
    EXPECT_EQ(voices.size(), 2U);
    scene.RunSeconds(3);
    ASSERT_EQ(voices.size(), 1U);

    source->PlayOneShot(source->clip);
    scene.RunSeconds(0.5);
    source->Owner().SetActive(false);
    scene.RunFrames(3);
    ASSERT_EQ(voices.size(), 2U);
    // Three frames are 0.06 seconds, by which the loop has faded from 0.5 in a straight line. The
    // shot beside it keeps its full gain.
    EXPECT_NEAR(voices.front().GainAt({}), 0.5f * (1 - 0.06f / Voice::FadeTime), 0.001f);
    EXPECT_FLOAT_EQ(voices.back().GainAt({}), 0.5f);
    scene.RunSeconds(Voice::FadeTime);
    ASSERT_EQ(voices.size(), 1U);
    EXPECT_TRUE(voices.front().isOneShot);

    // Switched off, it starts nothing new, and the shot ends where its clip does.
    source->Play();
    source->PlayOneShot(source->clip);
    EXPECT_EQ(voices.size(), 1U);
    scene.RunSeconds(0.3);
    EXPECT_TRUE(voices.empty());
}

TEST(AudioSource, LoudnessFollowsVolumeGroupAndDistance)
{
    TestScene scene;
    const auto source = LoadSource(scene);
    source->PlayOneShot(source->clip, 0.8f);
    const Voice& voice = Mixer::Get().Voices().front();
    // 0.8 * 0.5 gives 0.4, and distance does not matter until spatialBlend is set. The voice reads
    // its source anew each time, so blend and mute work on a sound already playing.
    EXPECT_FLOAT_EQ(voice.GainAt({0, 0, 900}), 0.4f);
    source->spatialBlend = 1;
    // At full blend the gain falls with distance: 0.4 / 4 = 0.1.
    EXPECT_FLOAT_EQ(voice.GainAt({0, 0, 4}), 0.1f);
    EXPECT_FLOAT_EQ(voice.GainAt({0, 0, 900}), 0);
    source->mute = true;
    EXPECT_FLOAT_EQ(voice.GainAt({}), 0);
}

TEST(Wave, ReadsItsLengthAndRefusesEveryTruncation)
{
    // The s suffix makes a string of the full length. Without it the text would end at its first
    // zero byte.
    const std::string file = "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\4\0\0\0\x08\0\0\0\2\0\x10\0data\4\0\0\0abcd"s;
    EXPECT_FLOAT_EQ(Wave::Parse(file).Seconds(), 0.5f);
    // Tries each shorter beginning of the file, from nothing at all to one byte short.
    for (std::size_t size = 0; size < file.size(); ++size)
        EXPECT_THROW(Wave::Parse(file.substr(0, size)), GameError) << size;
}

}  // namespace
}  // namespace Quorvath
