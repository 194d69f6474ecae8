#pragma once

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace Quorvath::Sounds {

/// When a sound is heard and how loud. All times are in seconds.
struct Envelope {
    double start = 0;
    double length = 1;
    double gain = 1;
    /// How quickly it dies away; 0 holds it.
    double decay = 0;
    double attack = 0.004;
    double release = 0.02;

    double LevelAt(double time) const;
};

/// A pitched sound.
struct Tone {
    double hertz = 440;
    /// The strength of each overtone against the one below it; 0 is a pure sine.
    double brightness = 0;
    /// The pitch at the end, as a multiple of the first.
    double glide = 1;
    double vibratoHertz = 0;
    double vibratoDepth = 0;
};

/// A hiss or a rumble between two frequencies.
struct Noise {
    double low = 0;
    double high = 2000;
    /// Where `high` ends, as a multiple of where it began.
    double glide = 1;
};

enum class Playback { Once, Looped };

/// One mono recording. In a looped one, whatever rings past the end comes in again at the start, so it has no seam.
class Track {
public:
    explicit Track(double seconds, Playback playback = Playback::Once);

    Track& Add(const Tone& tone, const Envelope& envelope);
    Track& Add(const Noise& noise, const Envelope& envelope);
    /// Noise that lasts the whole of a loop.
    Track& AddBed(const Noise& noise, double gain);
    Track& Echo(double delay, double gain);

    /// The same numbers on every run.
    double Between(double least, double most);

    /// Writes a WAV file of 16 bits, scaled to a common peak. False when that fails.
    bool Write(const std::filesystem::path& file) const;

private:
    void Mix(std::size_t index, double value);

    std::vector<double> samples_;
    Playback playback_;
    std::minstd_rand random_;
};

/// Middle C is note 60, and each step is a semitone.
double HertzOf(int note);

/// Recordings by the name of their file.
using Album = std::map<std::string, Track>;

Album Music();
Album Effects();
Album Surroundings();

}  // namespace Quorvath::Sounds
