/*
 * Builds the short one-off sounds, each a Track to which tones and noises are added under
 * envelopes, and returns them by name. The helpers shape families of sounds, so most entries
 * differ only in length, pitch or notes. Random variation comes from the track's own generator,
 * which noise draws on too, so adding or moving a part changes the draws after it. Gains matter
 * only within one track, because writing scales each to the same peak.
 */
#include <initializer_list>

#include "sounds/track.h"

namespace Quorvath::Sounds {
namespace {

/// A burst of noise over a falling thump: a shot, a blow or a blast, by its length and pitch.
Track Bang(double seconds, double noiseHertz, double thumpHertz)
{
    // Tying the decay to the length lets each bang fade to exp(-6), about 0.25 percent, by its
    // end. For the pistol the noise ceiling glides from 3800 to 570 hertz and the thump from 190
    // to 57.
    const Envelope envelope{.length = seconds, .decay = 6 / seconds, .attack = 0.001};
    return Track(seconds).Add(Noise{40, noiseHertz, 0.15}, envelope).Add(Tone{thumpHertz, 0.2, 0.3}, envelope);
}

/// Bell-like notes, one after the other.
Track Chime(std::initializer_list<int> notes, double pause, double ring)
{
    // Leaves room for the last note to ring: three notes 0.07 apart with a ring of 0.4 give 0.61
    // seconds, and the last sounds from 0.14 to 0.54.
    Track track(pause * static_cast<double>(notes.size()) + ring);
    double start = 0;
    for (const int note : notes) {
        track.Add(Tone{HertzOf(note), 0.2}, {start, ring, 1, 5 / ring});
        start += pause;
    }
    return track;
}

/// Scatters pieces, each quieter than the last, over the given time.
Track WithDebris(Track track, double seconds, const Noise& piece)
{
    constexpr int Pieces = 18;
    for (int index = 0; index < Pieces; ++index) {
        // One draw sets both time and loudness, so later pieces are quieter: in a 2.2 second
        // blast, a share of 0.5 starts at 1.1 with gain 0.35.
        const double share = track.Between(0.05, 0.85);
        track.Add(piece, {seconds * share, 0.1, 0.7 * (1 - share), 40});
    }
    return track;
}

/// The snap of a gun's working parts, at that pitch.
Track& Snap(Track& track, double start, double hertz)
{
    return track.Add(Noise{900, 3500}, {start, 0.08, 1, 60}).Add(Tone{hertz, 0.4}, {start, 0.06, 0.3, 70});
}

Track Reload()
{
    Track track(0.9);
    // Later snaps are pitched higher: 428, 640 and 708 hertz.
    for (const double start : {0.02, 0.55, 0.72})
        Snap(track, start, 420 + start * 400);
    return track;
}

/// The hammer falling on an empty chamber.
Track DryFire()
{
    Track track(0.12);
    // Snap returns a reference to this local track, which is copied out on return.
    return Snap(track, 0.005, 900);
}

/// A hinge that creaks at that pitch.
Track Creak(double seconds, double hertz)
{
    // The creak rises to one and a half times its pitch over the first 70 percent, then a low thud
    // fills the rest.
    return Track(seconds)
        .Add(Tone{hertz, 0.65, 1.5, 23, 0.05}, {0, seconds * 0.7, 0.2, 0, 0.15, 0.2})
        .Add(Tone{90, 0.3, 0.6}, {seconds * 0.7, seconds * 0.3, 1, 20});
}

/// Friendly syllables in no language.
Track Voice()
{
    constexpr int Syllables = 7;
    constexpr double Pace = 0.16;
    Track track(Syllables * Pace);
    for (int index = 0; index < Syllables; ++index) {
        // Braces evaluate from left to right, so the three draws keep their order.
        track.Add(Tone{track.Between(150, 220), track.Between(0.45, 0.7), track.Between(0.8, 1.2)},
                  {index * Pace, Pace * 0.85, 1, 3, 0.03, 0.05});
    }
    return track;
}

Track Cheer()
{
    constexpr int Voices = 14;
    Track track(2);
    for (int index = 0; index < Voices; ++index) {
        track.Add(Tone{track.Between(220, 480), 0.45, track.Between(1, 1.3), track.Between(4, 7), 0.03},
                  {track.Between(0, 0.4), 1.4, 0.12, 1, 0.2, 0.7});
    }
    return WithDebris(track.Add(Noise{400, 1800}, {0, 2, 0.5, 0.5, 0.25, 1}), 2, {900, 3000});
}

Track Breath()
{
    // In with a rising filter until 0.9, out with a falling one from 1 to 2.2.
    return Track(2.2)
        .Add(Noise{500, 1100, 1.4}, {0, 0.9, 0.7, 0, 0.6, 0.3})
        .Add(Noise{300, 1000, 0.6}, {1, 1.2, 1, 1, 0.2, 0.8});
}

}  // namespace

Album Effects()
{
    return {
        {"pistol", Bang(0.35, 3800, 190)},
        {"rifle", Bang(0.25, 3000, 140)},
        {"punch", Bang(0.18, 900, 130)},
        {"explosion", WithDebris(Bang(2.2, 1100, 65), 2.2, {200, 1200})},
        {"crash", WithDebris(Bang(0.8, 2000, 95), 0.8, {2500, 6000})},
        {"crumble", WithDebris(Bang(1.5, 500, 55), 1.5, {150, 1000})},
        {"reload", Reload()},
        {"dry_fire", DryFire()},
        {"hurt", Track(0.26).Add(Tone{190, 0.6, 0.65, 30, 0.03}, {0, 0.26, 1, 6, 0.02, 0.1})},
        {"door", Creak(1.1, 150)},
        {"chest", Creak(0.8, 230).Add(Tone{HertzOf(88)}, {0.5, 0.3, 0.3, 12})},
        {"pickup", Chime({76, 81, 88}, 0.07, 0.4)},
        {"cash", Chime({86, 91}, 0.08, 0.5)},
        {"click", Chime({81}, 0, 0.06)},
        {"open", Chime({69, 76}, 0.06, 0.2)},
        {"close", Chime({76, 69}, 0.06, 0.2)},
        {"notify", Chime({79, 84}, 0.14, 0.7)},
        {"rest", Chime({60, 64, 67, 71, 76}, 0.22, 1.6)},
        {"travel", Chime({64, 69, 71, 76, 81, 83}, 0.1, 1).Add(Noise{200, 400, 8}, {0, 1.5, 0.7, 0, 0.7, 0.8})},
        {"voice", Voice()},
        {"breath", Breath()},
        {"cheer", Cheer()},
    };
}

}  // namespace Quorvath::Sounds
