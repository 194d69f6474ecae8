#pragma once

#include <string>
#include <vector>

#include "platform/scene/asset.h"

namespace Quorvath {

class Object;

/// Rows of a time in seconds followed by the value's numbers.
using KeyRows = std::vector<std::vector<float>>;

/// What a clip does to one object.
struct AnimationTrack {
    /// From the animated object; empty for that object itself. A plain name is also looked for further down.
    std::string path;
    KeyRows position;
    /// A position measured from where the object stood before it was animated.
    KeyRows offset;
    /// Euler angles.
    KeyRows rotation;
    KeyRows scale;
    /// 0 or 1.
    KeyRows active;
    /// "Type.member": a number, switch, vector or colour of a component, which follows `keys`.
    std::string field;
    KeyRows keys;
};

/// A message that the animated object is sent when the clip passes a moment.
struct AnimationEvent {
    float time = 0;
    std::string message;
    std::string argument;
};

/// The keys of one value, in the form in which they are played.
struct AnimationChannel {
    enum class Kind { Position, Offset, Rotation, Scale, Active, Field };

    struct Key {
        float time;
        Vec4 value;
    };

    Kind kind;
    std::string path;
    std::string field;
    std::vector<Key> keys;

    Vec4 Sample(float time, bool isLinear) const;
};

/// Keyframes that move objects and change their components.
class AnimationClip : public Asset {
public:
    /// In seconds. Left out, it is the time of the last key.
    float length = 0;
    bool loop = false;
    /// Moves at an even pace between keys, instead of easing in and out.
    bool linear = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    void AfterLoad();
    const std::vector<AnimationChannel>& Channels() const { return channels_; }
    /// Where in the clip it is after playing for that long.
    float TimeAfter(float seconds) const;
    /// Sends the messages from one playing time up to, but not including, another.
    void SendEvents(Object& receiver, float from, float to) const;

private:
    std::vector<AnimationChannel> channels_;
};

}  // namespace Quorvath
