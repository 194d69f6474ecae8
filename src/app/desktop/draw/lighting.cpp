/*
 * Turns the scene's lights into shader uniforms along two separate paths. For the sky, a
 * directional light gives the wanted sun, the remembered sun moves a step toward it, and its
 * height and strength blend three moods into one. For the lamps, point lights in view are sorted
 * by distance and the nearest are written. The remembered sun outlives the call, so each
 * description of the sky moves it on.
 */
#include "app/desktop/draw/lighting.h"

namespace Quorvath::Desktop {
namespace {

struct Mood {
    Vec3 sunlight;
    Vec3 skyLight;
    Vec3 groundLight;
    Vec3 horizon;
    Vec3 zenith;
};

const Mood Day{
    {0.46f, 0.42f, 0.33f}, {0.64f, 0.68f, 0.77f}, {0.56f, 0.54f, 0.53f}, {0.78f, 0.87f, 0.94f}, {0.27f, 0.53f, 0.88f}};
const Mood Twilight{
    {0.66f, 0.42f, 0.22f}, {0.66f, 0.62f, 0.72f}, {0.58f, 0.52f, 0.52f}, {0.97f, 0.72f, 0.55f}, {0.30f, 0.38f, 0.68f}};
// Much of the game is played by night, so it is blue more than it is dark.
const Mood Night{
    {0.20f, 0.23f, 0.30f}, {0.38f, 0.43f, 0.60f}, {0.29f, 0.31f, 0.44f}, {0.17f, 0.21f, 0.37f}, {0.03f, 0.05f, 0.16f}};

// An intensity of 1 counts as full day and 0.5 as full night, so 0.75 lies halfway between.
constexpr float MoonIntensity = 0.5f;
constexpr float SunIntensity = 1;
/// The sine of the height below which the sun turns the sky warm.
constexpr float TwilightHeight = 0.4f;
/// Light never comes in flatter than this, which keeps the streets lit and the shadows short.
constexpr float LowestLight = 0.45f;

Mood Mix(const Mood& from, const Mood& to, float t)
{
    return {Lerp(from.sunlight, to.sunlight, t), Lerp(from.skyLight, to.skyLight, t),
            Lerp(from.groundLight, to.groundLight, t), Lerp(from.horizon, to.horizon, t),
            Lerp(from.zenith, to.zenith, t)};
}

// Keeps the compass direction of a low light and lifts it to the limit: 0.893 along the ground and
// 0.45 up make a unit vector again.
Vec3 Raised(Vec3 direction)
{
    if (direction.y >= LowestLight)
        return direction;
    return Normalized(Normalized(Flat(direction)) * std::sqrt(1 - LowestLight * LowestLight) + WorldUp * LowestLight);
}

}  // namespace

Lighting::Sun Lighting::FindSun()
{
    std::optional<Sun> sun;
    Census<Light>::Visit([&](const Light& light) {
        if (!sun && light.type == LightType::Directional)
            sun = {-light.Owner().Forward(), ToVector(light.color), light.intensity};
    });
    return sun.value_or(Sun{Normalized({0.4f, 0.8f, -0.45f}), Vec3(1), SunIntensity});
}

const Lighting::Sun& Lighting::FollowSun()
{
    constexpr float Pace = 2.5f;
    const Sun actual = FindSun();
    // On the first call nothing is remembered, so the sun starts in place instead of gliding in.
    const Sun shown = sun_.value_or(actual);
    const float step = Time::RealDelta() * Pace;
    sun_ = {Normalized(Lerp(shown.direction, actual.direction, step)), actual.color,
            Lerp(shown.intensity, actual.intensity, step)};
    return *sun_;
}

void Lighting::DescribeSky(ViewUniforms& view)
{
    const Sun& sun = FollowSun();
    const float night = InverseLerp(SunIntensity, MoonIntensity, sun.intensity);
    const Mood mood = Mix(Mix(Twilight, Day, sun.direction.y / TwilightHeight), Night, night);
    view.toLight = {Raised(sun.direction), 0};
    // The true direction places the disc in the sky, while shading uses the raised one. The w
    // tells the shaders how far it is night.
    view.toSun = {sun.direction, night};
    // Down to 0.5 the strength changes the mood alone; below that the direct light fades too, so
    // 0.25 halves it.
    view.sunlight = {mood.sunlight * sun.color * Clamp01(sun.intensity / MoonIntensity), 0};
    view.skyLight = {mood.skyLight, 0};
    view.groundLight = {mood.groundLight, 0};
    view.horizon = {mood.horizon, 0};
    view.zenith = {mood.zenith, 0};
}

bool Lighting::DescribeLamps(const Sight& sight, int most, ViewUniforms& view)
{
    lamps_.clear();
    Census<Light>::Visit([&](const Light& light) {
        const Bounds reach{light.Owner().Position(), Vec3(light.range * 2)};
        // A range above zero also keeps the division by its square below defined.
        if (light.type == LightType::Point && light.intensity > 0 && light.range > 0 && sight.frustum.Touches(reach))
            lamps_.push_back({Distance(sight.eye, reach.center), &light});
    });
    std::sort(lamps_.begin(), lamps_.end(), [](const Lamp& a, const Lamp& b) { return a.distance < b.distance; });

    // The farthest fade out before the next takes their place.
    constexpr float FadeLength = 6;
    // With room for four lamps and the fifth at 20, a lamp at 17 shines at half strength and one
    // at 14 in full.
    const float cutOff = most < Count(lamps_) ? At(lamps_, most).distance : sight.range;
    for (int index = 0; index < std::min(most, Count(lamps_)); ++index) {
        const auto& [distance, light] = At(lamps_, index);
        At(view.lampPlaces, index) = {light->Owner().Position() - sight.eye, 1 / (light->range * light->range)};
        At(view.lampColors, index) =
            ToVector(light->color) * light->intensity * Clamp01((cutOff - distance) / FadeLength);
    }
    return !lamps_.empty();
}

}  // namespace Quorvath::Desktop
