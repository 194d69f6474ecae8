#pragma once

#include "platform/render/light.h"
#include "spawner/clock/base_game_time.h"

namespace Quorvath {

/// The game scene's clock: it drives the hour itself and turns a directional light as sun and moon.
class EldrithGameTime : public BaseGameTime {
public:
    static constexpr float DegreesPerHour = 15;
    static constexpr int FirstDaylightHour = 6;
    static constexpr int LastDaylightHour = 18;

    /// The sun and moon; optional.
    Ref<Light> _light;
    float _sunIntensity = 1.2f;
    float _moonIntensity = 0.5f;
    /// The hour set when the clock is created.
    float _startingHour = 12;
    /// Whether the light is turned and dimmed; on exactly when a light is assigned.
    bool _updateLighting = true;
    float _degreesPerHour = DegreesPerHour;

    void OnCreate() override;
    void OnPhysicsStep() override;

    bool GetEldrithControlsTime() override;
    /// Moves the clock to the whole hour, minute 0, and turns the light to it. An earlier hour starts a new day at the
    /// next physics step.
    void SetHour(float hour) override;

    /// From 06:00 to 18:59.
    bool IsDaytime() const;
    /// The light's angle about the x axis, in degrees, at a time of day in hours.
    float LightAngleAt(float timeOfDay) const;

private:
    void UpdateLighting();
};

}  // namespace Quorvath
