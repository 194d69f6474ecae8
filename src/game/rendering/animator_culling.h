#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class Animator;
class AnimatorCullingManager;

/// Advances the animator of its object by hand, as seldom as the manager says.
class AnimatorCulling : public Component {
public:
    static constexpr float FullRate = 1.0f / 60;

    /// The time that the animator is owed.
    float _animatorUpdateDeltaTime = 0;
    /// From the manager's camera; -1 until it is measured.
    float _distance = -1;
    Ref<AnimatorCullingManager> _manager;
    float _updateDistanceTimer = 0;
    /// Seconds between two updates; 0 switches the animator off.
    float rate = FullRate;

    float distance() const { return _distance; }
    /// The one on the first camera, if it has one.
    Ref<AnimatorCullingManager> manager();
    Ref<Animator> currentAnimator() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void Animate();
    void MeasureDistance();

    /// Found once, and again only once it is gone: the search is the dearer part of a frame that animates nothing.
    mutable Ref<Animator> animator_;
};

/// On a camera: once a second, gives each registered animator the rate of its tier of distance.
class AnimatorCullingManager : public Component {
public:
    /// One tier.
    struct Setting {
        /// How many the last pass put in it.
        int animatorCount = 0;
        /// Updates a second; 0 or less switches the animators off.
        int frameRate = 0;
        /// No pass holds to it.
        int maxAnimators = 100;
        float maxDistance = 0;

        bool HasFreeSpace() const { return animatorCount < maxAnimators; }
    };

    std::vector<Setting> _settings{{.frameRate = 60, .maxDistance = 10},
                                   {.frameRate = 30, .maxDistance = 20},
                                   {.frameRate = 15, .maxDistance = 30}};
    /// Nearest first.
    std::vector<Ref<AnimatorCulling>> _cullingList;
    /// Seconds to the next pass.
    float _lastUpdateTime = 0;
    bool _listIsDirty = false;

    void Register(Ref<AnimatorCulling> culling);
    void Unregister(Ref<AnimatorCulling> culling);

    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;

private:
    struct Ranked {
        float distance;
        int formerPlace;
        Ref<AnimatorCulling> culling;
    };

    void SortByDistance();
    void HandOutRates();

    /// Kept between passes, because a stable sort would allocate in each.
    std::vector<Ranked> ranking_;
};

}  // namespace Quorvath
