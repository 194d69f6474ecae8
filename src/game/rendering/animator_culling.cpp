/*
 * Saves animation work by distance from the camera. Each component takes over the updating of its
 * animator, measures its own distance and advances the animator once enough time has gathered; the
 * manager reads those distances about once a second and writes back a rate. Components register
 * when enabled and unregister when disabled. The tiers are sorted once at start, and the passes
 * rely on that order.
 */
#include "game/rendering/animator_culling.h"

#include "platform/animation/animator.h"
#include "platform/reflect/reflect.h"
#include "platform/render/camera.h"

namespace Quorvath {
namespace {

/// Seconds between two measurements of an object, and between two passes.
constexpr float Period = 1;

}  // namespace

REFLECT(AnimatorCulling, FIELDS(_animatorUpdateDeltaTime, _distance, _manager, _updateDistanceTimer, rate),
        OPERATIONS(distance, manager, currentAnimator));
REFLECT(AnimatorCullingManager::Setting, FIELDS(animatorCount, frameRate, maxAnimators, maxDistance));
REFLECT(AnimatorCullingManager, FIELDS(_settings, _cullingList, _lastUpdateTime, _listIsDirty),
        OPERATIONS(Register, Unregister));

Ref<AnimatorCullingManager> AnimatorCulling::manager()
{
    // The search is repeated on each call until a camera with a manager turns up.
    if (!_manager)
        if (const Ref<Camera> camera = Camera::First())
            _manager = camera->Owner().Get<AnimatorCullingManager>();
    return _manager;
}

Ref<Animator> AnimatorCulling::currentAnimator() const
{
    if (!animator_)
        animator_ = Owner().Get<Animator>();
    return animator_;
}

void AnimatorCulling::OnEnable()
{
    if (manager())
        _manager->Register(this);
}

void AnimatorCulling::OnDisable()
{
    if (manager())
        _manager->Unregister(this);
}

void AnimatorCulling::OnStart()
{
    currentAnimator()->manualUpdate = true;
}

void AnimatorCulling::OnFrame()
{
    Animate();
    // Also while the animator is off, or it would never learn that the camera has come back.
    MeasureDistance();
}

void AnimatorCulling::Animate()
{
    const Ref<Animator> animator = currentAnimator();
    animator->SetEnabled(rate > 0);
    // While switched off, no time gathers, so the animation goes on from where it stopped rather
    // than jumping ahead.
    if (rate <= 0)
        return;
    _animatorUpdateDeltaTime += Time::Delta();
    // The whole gathered time is handed over, which keeps the animation at its normal speed. At 60
    // frames a second, a rate of 1/15 advances it by about 0.067 seconds roughly every fourth
    // frame.
    if (_animatorUpdateDeltaTime >= rate)
        animator->Advance(std::exchange(_animatorUpdateDeltaTime, 0));
}

void AnimatorCulling::MeasureDistance()
{
    if (!manager())
        return;
    _updateDistanceTimer -= Time::Delta();
    // The starting distance of -1 fails the second test, so the first measurement does not wait
    // for the timer.
    if (_updateDistanceTimer > 0 && _distance > 0)
        return;
    _distance = Distance(_manager->Owner().Position(), Owner().Position());
    _updateDistanceTimer = Period;
}

void AnimatorCullingManager::Register(Ref<AnimatorCulling> culling)
{
    _listIsDirty = true;
    _cullingList.push_back(culling);
}

void AnimatorCullingManager::Unregister(Ref<AnimatorCulling> culling)
{
    _listIsDirty = true;
    RemoveFirst(_cullingList, culling);
}

void AnimatorCullingManager::OnStart()
{
    std::stable_sort(_settings.begin(), _settings.end(),
                     [](const Setting& left, const Setting& right) { return left.maxDistance < right.maxDistance; });
}

void AnimatorCullingManager::OnDisable()
{
    Log::Info("Animator culling manager disabled : restore to default");
    // No more passes will change the rates, so an animator left at 0 would stay off. Entries may
    // be null here, because only a pass clears them out.
    for (const Ref<AnimatorCulling>& culling : _cullingList)
        if (culling)
            culling->rate = AnimatorCulling::FullRate;
}

void AnimatorCullingManager::OnFrame()
{
    _lastUpdateTime -= Time::Delta();
    if (_lastUpdateTime > 0)
        return;
    _lastUpdateTime = Period;
    // Must come before the sort and the handing out, which both dereference every entry.
    std::erase(_cullingList, nullptr);
    if (_listIsDirty)
        SortByDistance();
    if (!_settings.empty())
        HandOutRates();
}

void AnimatorCullingManager::SortByDistance()
{
    ranking_.clear();
    // The count before the push is the entry's present place. As a tie-breaker it keeps equal
    // distances in their former order.
    for (const Ref<AnimatorCulling>& culling : _cullingList)
        ranking_.push_back({culling->_distance, Count(ranking_), culling});
    std::sort(ranking_.begin(), ranking_.end(), [](const Ranked& left, const Ranked& right) {
        return std::tie(left.distance, left.formerPlace) < std::tie(right.distance, right.formerPlace);
    });
    for (auto [place, ranked] : Paired(_cullingList, ranking_))
        place = ranked.culling;
}

void AnimatorCullingManager::HandOutRates()
{
    for (Setting& tier : _settings)
        tier.animatorCount = 0;
    // One walk serves both lists, as tiers and distances ascend together. With the default tiers,
    // distances of 5, 10, 15 and 40 get 1/60, 1/60, 1/30 and 0; an unmeasured -1 falls into the
    // first tier.
    auto tier = _settings.begin();
    for (const Ref<AnimatorCulling>& culling : _cullingList) {
        while (tier != _settings.end() && tier->maxDistance < culling->_distance)
            ++tier;
        const bool hasTier = tier != _settings.end();
        culling->rate = hasTier && tier->frameRate >= 1 ? 1 / static_cast<float>(tier->frameRate) : 0;
        if (hasTier)
            ++tier->animatorCount;
    }
}

}  // namespace Quorvath
