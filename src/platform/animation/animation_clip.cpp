/*
 * Turns the rows of numbers in a clip's tracks into channels of keys when the clip loads, and
 * samples them during play. AfterLoad builds one channel for each list that has rows, checking
 * shape and order on the way, so that Sample can rely on sorted keys. Playing times may run past
 * the clip's end: TimeAfter folds or clamps them, while SendEvents works on the unfolded times.
 */
#include "platform/animation/animation_clip.h"

#include "platform/reflect/reflect.h"
#include "platform/scene/component.h"

namespace Quorvath {
namespace {

using Kind = AnimationChannel::Kind;

/// One number stands for all three of a scale, and a colour may leave out its alpha.
AnimationChannel::Key ReadKey(const std::vector<float>& row, Kind kind)
{
    // The first number is the time. An empty row gives -1, which fits no kind, so it is refused
    // before row[0] is read.
    const int count = Count(row) - 1;
    const bool takesOne = kind == Kind::Scale || kind == Kind::Active;
    const bool fits = kind == Kind::Field ? count >= 1 && count <= 4 : (count == 1 ? takesOne : count == 3);
    if (!fits)
        throw GameError("a key is a time followed by the numbers of the value");

    // The first number fills x, y and z, and later ones overwrite their places. A scale row {0.5,
    // 2} gives (2, 2, 2, 1) at 0.5 seconds, and a colour {0, 1, 0.5, 0} gives (1, 0.5, 0, 1).
    Vec4 value(row[1], row[1], row[1], 1);
    for (int index = 1; index < count; ++index)
        value[index] = At(row, index + 1);
    return {row[0], value};
}

AnimationChannel ReadChannel(const AnimationTrack& track, Kind kind, const KeyRows& rows)
{
    if (kind == Kind::Field && track.field.find('.') == std::string::npos)
        throw GameError("a track with keys needs a field, written as Type.member");
    AnimationChannel channel{kind, track.path, kind == Kind::Field ? track.field : "", {}};
    for (const std::vector<float>& row : rows) {
        const AnimationChannel::Key key = ReadKey(row, kind);
        // Equal times are allowed and make a jump, since Sample goes on from the last key that is
        // not later than the time.
        if (!channel.keys.empty() && key.time < channel.keys.back().time)
            throw GameError("the keys of a track go in the order of their times");
        channel.keys.push_back(key);
    }
    return channel;
}

}  // namespace

REFLECT(AnimationTrack, FIELDS(path, position, offset, rotation, scale, active, field, keys));
REFLECT(AnimationEvent, FIELDS(time, message, argument));
REFLECT(AnimationClip, FIELDS(length, loop, linear, tracks, events));

// Needs at least one key. Before the first key and after the last the value holds still.
Vec4 AnimationChannel::Sample(float time, bool isLinear) const
{
    const auto after = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (after == keys.begin())
        return after->value;
    const Key& before = *std::prev(after);
    if (after == keys.end() || kind == Kind::Active)
        return before.value;
    // The later key is strictly later than the time, so the divisor is never zero. Between keys at
    // 1 and 3 seconds with values 0 and 10, time 1.5 gives t = 0.25: 2.5 when linear, about 1.56
    // when eased.
    const float t = (time - before.time) / (after->time - before.time);
    return glm::mix(before.value, after->value, isLinear ? t : t * t * (3 - 2 * t));
}

void AnimationClip::AfterLoad()
{
    channels_.clear();
    float lastKey = 0;
    for (const AnimationTrack& track : tracks) {
        const std::pair<Kind, const KeyRows&> lists[] = {
            {Kind::Position, track.position}, {Kind::Offset, track.offset}, {Kind::Rotation, track.rotation},
            {Kind::Scale, track.scale},       {Kind::Active, track.active}, {Kind::Field, track.keys},
        };
        for (const auto& [kind, rows] : lists) {
            if (!rows.empty())
                lastKey = std::max(lastKey, channels_.emplace_back(ReadChannel(track, kind, rows)).keys.back().time);
        }
    }
    if (length <= 0)
        length = lastKey;
}

float AnimationClip::TimeAfter(float seconds) const
{
    return loop && length > 0 ? Repeat(seconds, length) : std::min(seconds, length);
}

void AnimationClip::SendEvents(Object& receiver, float from, float to) const
{
    for (const AnimationEvent& event : events) {
        // The first round in which the event falls at or after `from`. With length 2, an event at
        // 0.5 and a span from 1.9 to 2.6, the round is 1 and the event is due at 2.5.
        const float round = loop && length > 0 ? std::ceil((from - event.time) / length) : 0;
        const float due = event.time + round * length;
        if (due >= from && due < to)
            receiver.SendMessage(event.message, event.argument);
    }
}

}  // namespace Quorvath
