/*
 * Plays a looping sound two units to the right and checks the file that the sound library writes
 * in place of playing it. The settings must be in the environment before the first Speakers object
 * exists, so RecordInto runs first. The test then polls the growing file and compares the summed
 * strength of the two channels.
 */
#include "app/desktop/speakers.h"

#include <chrono>
#include <thread>

#include "support/test_scene.h"

namespace Quorvath::Desktop {
namespace {

using namespace std::string_literals;

/// Has the sound library write what it would play into a file. It reads its settings only once in a process.
void RecordInto(const std::string& folder)
{
    const std::string settings =
        "drivers = wave\nchannels = stereo\nsample-type = int16\n[wave]\nfile = " + folder + "/heard.wav\n";
    ASSERT_TRUE(Files::SafeWrite(folder + "/sound.conf", settings));
    setenv("ALSOFT_CONF", (folder + "/sound.conf").c_str(), 1);
    // This variable would override the drivers line of the settings file.
    unsetenv("ALSOFT_DRIVERS");
}

TEST(Speakers, ASoundOnTheRightIsLouderInTheRightEar)
{
    const TemporaryFolder folder;
    RecordInto(folder.Path());
    // The s suffix keeps the zero bytes; a plain literal would end at the first of them.
    ASSERT_TRUE(Files::SafeWrite(folder.Path() + "/sounds/buzz.wav",
                                 "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\0\x20\0\0\0\x20\0\0\1\0\x08\0data\x08\0\0\0"s +
                                     "\x20\x20\x20\x20\xe0\xe0\xe0\xe0"));
    const Engine engine({.contentFolder = folder.Path()});
    const auto source = Object::Create("Buzzer")->Add<AudioSource>();
    source->Owner().SetPosition({2, 0, 0});
    source->clip = MakeAsset<AudioClip>();
    source->clip->file = "buzz";
    source->spatialBlend = 1;
    source->loop = true;
    source->Play();

    std::string heard;
    constexpr std::size_t Enough = 40'000;
    Speakers speakers;
    speakers.Follow();
    for (int tries = 0; tries < 500 && heard.size() < Enough; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_TRUE(Files::Read(folder.Path() + "/heard.wav", heard));
    }

    // The upper byte of each sample is precise enough.
    int loudness[2] = {};
    // Samples start 8 bytes past the tag, after its 4 letters and a 4-byte size, so 9 is the upper
    // byte of the first little-endian sample. Left and right alternate, so the ear flips with
    // every step of 2 bytes.
    for (std::size_t at = heard.find("data") + 9, ear = 0; at < heard.size(); at += 2, ear ^= 1)
        loudness[ear] += std::abs(static_cast<signed char>(heard[at]));
    EXPECT_GT(loudness[1], loudness[0] * 2);
}

}  // namespace
}  // namespace Quorvath::Desktop
