/*
 * Builds the background sounds as loops that can repeat without a click. Bursts that run past the
 * end carry on at the start, steady tones fit whole cycles into the loop, and beds of noise
 * overlap themselves at the seam.
 */
#include "sounds/track.h"

namespace Quorvath::Sounds {
namespace {

/// A tone that fills a loop. It joins up when the loop holds a whole number of its cycles.
Envelope Held(double seconds, double gain)
{
    // With no fades, the ends meet only through the cycle count: 56 hertz for 1 second makes 56
    // cycles, and the 14 hertz vibrato makes 14.
    return {.length = seconds, .gain = gain, .attack = 0, .release = 0};
}

/// The hum of distant streets, with cars that pass.
Track Ambience()
{
    Track track(9, Playback::Looped);
    // The car at 5.5 lasts 4 seconds, so its last half second is heard at the start of the 9
    // second loop.
    for (const double start : {0.0, 3.8, 5.5})
        track.Add(Noise{120, 700, 0.5}, {start, 4, track.Between(0.3, 0.6), 0, 2, 2});
    return track.AddBed({30, 180}, 1);
}

Track Birds()
{
    Track track(7, Playback::Looped);
    for (const double start : {0.2, 1.5, 2.3, 4.1, 5.6}) {
        // Drawn once for each call, so its three chirps share a voice.
        const Tone call{track.Between(2000, 3200), 0, track.Between(0.75, 1.35), 35, 0.03};
        const double gain = track.Between(0.4, 1);
        for (const double chirp : {0.0, 0.15, 0.3})
            track.Add(call, {start + chirp, 0.09, gain, 0, 0.03, 0.05});
    }
    // The bed comes after the echo so that only the chirps are repeated.
    return track.Echo(0.21, 0.2).AddBed({200, 900}, 0.04);
}

Track Rain()
{
    constexpr double Seconds = 4;
    constexpr int Drops = 160;
    Track track(Seconds, Playback::Looped);
    for (int drop = 0; drop < Drops; ++drop)
        track.Add(Noise{1500, 5000}, {track.Between(0, Seconds), 0.03, track.Between(0.3, 1.2), 120, 0.001});
    return track.AddBed({400, 3000}, 0.7);
}

Track Motor()
{
    return Track(1, Playback::Looped)
        .Add(Tone{56, 0.65, 1, 14, 0.04}, Held(1, 1))
        .Add(Tone{84, 0.4}, Held(1, 0.3))
        .AddBed({60, 400}, 0.3);
}

Track Rotor()
{
    constexpr int Beats = 12;
    Track track(1, Playback::Looped);
    for (int beat = 0; beat < Beats; ++beat)
        track.Add(Noise{40, 450}, {static_cast<double>(beat) / Beats, 0.08, 1, 30, 0.008});
    return track.Add(Tone{72, 0.5}, Held(1, 0.15));
}

}  // namespace

Album Surroundings()
{
    return {
        {"ambience", Ambience()}, {"birds", Birds()},
        {"rain", Rain()},         {"engine", Motor()},
        {"rotor", Rotor()},       {"siren", Track(2, Playback::Looped).Add(Tone{700, 0.25, 1, 0.5, 0.25}, Held(2, 1))},
    };
}

}  // namespace Quorvath::Sounds
