/*
 * Synthesises sound into a buffer of samples and writes it as a mono 16-bit WAV file. Both Add
 * methods compute a source sample by sample, shape it with Envelope::LevelAt and hand it to Mix,
 * which alone decides whether sound past the end wraps or is dropped. Echo works on what has been
 * mixed so far, so the order of calls matters. Levels are free until Write, which scales the
 * loudest sample to Peak.
 */
#include "sounds/track.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>

namespace Quorvath::Sounds {
namespace {

constexpr std::uint32_t SampleRate = 22050;
constexpr double Turn = 2 * std::numbers::pi;
constexpr int Overtones = 8;
/// Leaves room for several sounds at once.
constexpr double Peak = 0.7 * 32767;

std::size_t SamplesIn(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

/// A quarter of a sine wave, so that one noise fading into another keeps its power.
double Ramp(double time, double length)
{
    // A length of 0 means no fade and gives 1 without dividing.
    return time < length ? std::sin(Turn / 4 * time / length) : 1;
}

/// Moves a low-pass filter on by one sample.
double Smooth(double& state, double input, double cutoff)
{
    // The state carries over from sample to sample, so each filter needs its own variable.
    return state += (input - state) * (1 - std::exp(-Turn * cutoff / SampleRate));
}

void Put(std::ostream& out, std::uint32_t value, int bytes)
{
    // Low byte first, as WAV requires: 22050 is 0x5622 and goes out as 22 56 00 00.
    for (int byte = 0; byte < bytes; ++byte)
        out.put(static_cast<char>(value >> (8 * byte)));
}

void PutHeader(std::ostream& out, std::uint32_t dataSize)
{
    // The header's 44 bytes less the first 8, which the RIFF size does not count.
    constexpr std::uint32_t RestOfHeader = 36;
    constexpr std::uint32_t FormatSize = 16;
    constexpr std::uint32_t Uncompressed = 1;
    constexpr std::uint32_t Channels = 1;
    constexpr std::uint32_t SampleSize = 2;

    Put(out << "RIFF", RestOfHeader + dataSize, 4);
    Put(out << "WAVEfmt ", FormatSize, 4);
    Put(out, Uncompressed, 2);
    Put(out, Channels, 2);
    Put(out, SampleRate, 4);
    Put(out, SampleRate * SampleSize, 4);
    Put(out, SampleSize, 2);
    Put(out, SampleSize * 8, 2);
    Put(out << "data", dataSize, 4);
}

}  // namespace

double HertzOf(int note)
{
    constexpr int ConcertA = 69;
    // Twelve notes double the pitch: 69 gives 440 hertz, 81 gives 880 and 57 gives 220.
    return 440 * std::exp2((note - ConcertA) / 12.0);
}

double Envelope::LevelAt(double time) const
{
    // Time runs from the start of the sound, not of the track.
    return gain * std::exp(-decay * time) * Ramp(time, attack) * Ramp(length - time, release);
}

// NOLINTNEXTLINE(cert-msc32-c, cert-msc51-cpp): the recordings must come out the same every time
Track::Track(double seconds, Playback playback) : samples_(SamplesIn(seconds)), playback_(playback) {}

Track& Track::Add(const Tone& tone, const Envelope& envelope)
{
    double phase = 0;
    for (std::size_t index = 0; index < SamplesIn(envelope.length); ++index) {
        const double time = static_cast<double>(index) / SampleRate;
        const double hertz = tone.hertz * std::pow(tone.glide, time / envelope.length) *
                             (1 + tone.vibratoDepth * std::sin(Turn * tone.vibratoHertz * time));
        double wave = 0;
        // Stops below half the sample rate, where overtones would fold back as false pitches: at
        // 3200 hertz the third, 9600, still sounds and the fourth does not. A brightness of 0
        // leaves the plain sine, as pow(0, 0) is 1.
        for (int overtone = 1; overtone <= Overtones && hertz * overtone * 2 < SampleRate; ++overtone)
            wave += std::pow(tone.brightness, overtone - 1) * std::sin(phase * overtone);
        Mix(SamplesIn(envelope.start) + index, wave * envelope.LevelAt(time));
        // Summed step by step because the pitch moves; phase taken as hertz times time would jump
        // with each change.
        phase += Turn * hertz / SampleRate;
    }
    return *this;
}

Track& Track::Add(const Noise& noise, const Envelope& envelope)
{
    double once = 0;
    double twice = 0;
    double rumble = 0;
    for (std::size_t index = 0; index < SamplesIn(envelope.length); ++index) {
        const double time = static_cast<double>(index) / SampleRate;
        const double high = noise.high * std::pow(noise.glide, time / envelope.length);
        // Two passes cut more steeply above high; subtracting the rumble below then removes what
        // lies under low.
        Smooth(twice, Smooth(once, Between(-1, 1), high), high);
        // A narrow band would otherwise be much the quieter.
        const double boost = std::sqrt(SampleRate / 2.0 / high);
        Mix(SamplesIn(envelope.start) + index,
            (twice - Smooth(rumble, twice, noise.low)) * boost * envelope.LevelAt(time));
    }
    return *this;
}

Track& Track::AddBed(const Noise& noise, double gain)
{
    constexpr double Overlap = 0.5;
    const double seconds = static_cast<double>(samples_.size()) / SampleRate;
    // On a loop, the extra half second fades out over the first half second as that fades in,
    // which hides the seam.
    return Add(noise, {.length = seconds + Overlap, .gain = gain, .attack = Overlap, .release = Overlap});
}

Track& Track::Echo(double delay, double gain)
{
    constexpr int Repeats = 3;
    // Reads from a copy, since echoes mixed into samples_ would otherwise be echoed again. A gain
    // of 0.2 gives repeats at 0.2, 0.04 and 0.008.
    const std::vector<double> dry = samples_;
    for (int repeat = 1; repeat <= Repeats; ++repeat) {
        for (std::size_t index = 0; index < dry.size(); ++index)
            Mix(index + SamplesIn(delay * repeat), dry[index] * std::pow(gain, repeat));
    }
    return *this;
}

double Track::Between(double least, double most)
{
    return std::lerp(least, most, static_cast<double>(random_()) / std::minstd_rand::max());
}

void Track::Mix(std::size_t index, double value)
{
    // A looped track needs at least one sample for the remainder.
    if (index < samples_.size() || playback_ == Playback::Looped)
        samples_[index % samples_.size()] += value;
}

bool Track::Write(const std::filesystem::path& file) const
{
    const auto [least, most] = std::minmax_element(samples_.begin(), samples_.end());
    // Needs a sample other than zero, as the largest one is the divisor.
    const double scale = Peak / std::max(-*least, *most);
    std::ofstream out(file, std::ios::binary);
    PutHeader(out, static_cast<std::uint32_t>(samples_.size() * 2));
    // Negative samples wrap to unsigned, and their low two bytes are the 16-bit two's complement:
    // -1 goes out as FF FF.
    for (const double sample : samples_)
        Put(out, static_cast<std::uint32_t>(std::lround(sample * scale)), 2);
    // A file that failed to open also ends up here as false.
    return out.flush().good();
}

}  // namespace Quorvath::Sounds
