/*
 * Turns short strings of digits and letters into looped pieces of music. Record walks a Song in
 * eighths, holding a chord through each bar while lead, bass and drums read one sign per step, and
 * ends with an echo over the whole mix. Whatever sounds past the end wraps round to the start, so
 * the loop has no gap.
 */
#include <array>
#include <string_view>

#include "sounds/track.h"

namespace Quorvath::Sounds {
namespace {

/// From its root upward.
using Chord = std::array<int, 4>;

/// A loop of one bar to each chord. The parts are written in eighths and repeat when they run out: a digit is that note
/// of the bar's chord, any other letter a drum, and a dot a rest.
struct Song {
    double beatsAMinute;
    std::vector<Chord> chords;
    std::string_view lead;
    std::string_view bass;
    /// k for the kick, s for the snare and h for the hi-hat.
    std::string_view drums;
};

constexpr std::size_t EighthsInABar = 8;
constexpr int Octave = 12;

void HoldChord(Track& track, const Chord& chord, double start, double length)
{
    constexpr double Swell = 0.5;
    for (const int note : chord) {
        // Each chord outlasts its bar by Swell and fades out while the next fades in. The last one
        // does so over the start of the loop.
        track.Add(Tone{.hertz = HertzOf(note), .brightness = 0.3, .vibratoHertz = 4.5, .vibratoDepth = 0.002},
                  {.start = start, .length = length + Swell, .gain = 0.09, .attack = Swell, .release = Swell});
    }
}

void Pluck(Track& track, const Chord& chord, char sign, int shift, const Envelope& envelope)
{
    // Signs must be 1 to 4 or a dot; at throws on others. The shift is in semitones: a 3 in
    // AMinor7 is note 64, which the lead plays as 76.
    if (sign != '.')
        track.Add(Tone{HertzOf(chord.at(static_cast<std::size_t>(sign - '1')) + shift), 0.35}, envelope);
}

void Drum(Track& track, char sign, double start)
{
    if (sign == 'k')
        track.Add(Tone{.hertz = 120, .glide = 0.3}, {start, 0.2, 0.7, 14});
    else if (sign == 's')
        track.Add(Noise{400, 3000}, {start, 0.2, 0.4, 22});
    else if (sign == 'h')
        track.Add(Noise{4000, 8000}, {start, 0.08, 0.25, 55});
}

Track Record(const Song& song)
{
    // A beat is two eighths, so 84 beats a minute make each about 0.357 seconds, and eight chords
    // a loop of about 22.9.
    const double eighth = 30 / song.beatsAMinute;
    const std::size_t steps = song.chords.size() * EighthsInABar;
    Track track(eighth * static_cast<double>(steps), Playback::Looped);
    for (std::size_t step = 0; step < steps; ++step) {
        const Chord& chord = song.chords[step / EighthsInABar];
        const double now = eighth * static_cast<double>(step);
        // Parts wrap at their own lengths: at step 19 a lead of 16 signs gives its sign 3, while
        // the chord is number 2. A part needs at least one sign, so silence is written as a single
        // dot.
        const auto signOf = [step](std::string_view part) { return part[step % part.size()]; };
        if (step % EighthsInABar == 0)
            HoldChord(track, chord, now, eighth * EighthsInABar);
        Pluck(track, chord, signOf(song.lead), Octave, {now, 1.2, 0.26, 4});
        Pluck(track, chord, signOf(song.bass), -2 * Octave, {now, eighth * 2, 0.42, 3, 0.01, 0.08});
        Drum(track, signOf(song.drums), now);
    }
    return track.Echo(eighth * 1.5, 0.2);
}

}  // namespace

Album Music()
{
    // The digits in the parts pick notes by position, so reordering a chord changes the tunes
    // played over it.
    constexpr Chord AMinor7{57, 60, 64, 67};
    constexpr Chord CMajor7{60, 64, 67, 71};
    constexpr Chord DMinor7{62, 65, 69, 72};
    constexpr Chord EMinor7{52, 59, 62, 67};
    constexpr Chord FMajor7{53, 60, 64, 69};
    constexpr Chord G6{55, 59, 62, 64};
    constexpr Chord AMinor{57, 60, 64, 69};
    constexpr Chord EMajor{52, 59, 64, 68};
    constexpr Chord FMajor{53, 60, 65, 69};

    return {
        {"music", Record({84,
                          {AMinor7, FMajor7, CMajor7, G6, AMinor7, DMinor7, FMajor7, EMinor7},
                          "3..4.3..2...1.2.3..2.4..3.......4.3..2.34...3...2..3.2..1.......",
                          "1..1..1.",
                          "khsh.ksh"})},
        {"menu_music", Record({66, {FMajor7, CMajor7, DMinor7, AMinor7}, "1234.32.123.4.3.", "1...1...", "."})},
        {"battle_music", Record({138,
                                 {AMinor, AMinor, FMajor, EMajor, AMinor, G6, FMajor, EMajor},
                                 "1.31.4321.31.434",
                                 "11.111.1",
                                 "khshkksh"})},
    };
}

}  // namespace Quorvath::Sounds
