#pragma once

#include "platform/animation/animation_clip.h"
#include "platform/scene/object.h"

namespace Quorvath {

/// Ties the channels of clips to the objects and fields below one object, and blends the clips onto them.
class Rig {
public:
    /// Lays a clip over what has been blended since the last Apply.
    void Blend(Object& root, const AnimationClip& clip, float time, float weight);
    /// As Blend, for the way from one clip to another; either may be null.
    void CrossFade(Object& root, const AnimationClip* from, float fromTime, const AnimationClip* to, float toTime,
                   float progress, float weight);
    /// Writes the blend. What was moved before, but is no longer, returns to how it was found.
    void Apply();

private:
    struct Target {
        AnimationChannel::Kind kind;
        Ref<Entity> entity;
        /// For a field: its type, and either its address or its property.
        const Reflect::Type* type = nullptr;
        void* address = nullptr;
        const Reflect::Property* property = nullptr;
        Vec4 rest;
        Vec4 value;
        /// What a cross-fade adds to the value.
        Vec4 change;
        bool isBlended = false;
        bool wasBlended = false;
    };

    struct BoundClip {
        std::uint32_t serial;
        /// For each channel an index into `targets_`, or -1.
        std::vector<int> targets;
    };

    const std::vector<int>& TargetsOf(Object& root, const AnimationClip& clip);
    int Bind(Object& root, const AnimationChannel& channel);
    void Gather(Object& root, const AnimationClip& clip, float time, float weight);
    static bool BindField(Object& object, std::string_view field, Target& target);
    static Vec4 Read(const Target& target);
    static void Write(const Target& target, Vec4 value);

    std::vector<Target> targets_;
    std::vector<BoundClip> clips_;
};

}  // namespace Quorvath
