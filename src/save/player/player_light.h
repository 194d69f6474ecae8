/*
 * Declares the light a player carries and the trigger zone that adjusts it. The light's public
 * setters choose between an immediate change and a fade, with the temp fields holding the fade's
 * targets and the update flags saying which parts are still moving. The zone reuses the light's
 * intensity levels, so its minimum and maximum are those of the player who enters, not values of
 * its own.
 */
#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class Light;

/// The light that the player carries. With `useFade` it brightens gradually, but still dims at once.
class vPlayerLight : public Component {
public:
    enum class LightIntensity_Start { Min, Max, Custom };

    static inline Ref<vPlayerLight> instance;

    Ref<Light> playLight;
    bool createInstance = false;
    bool enableOnStart = false;
    bool setIntensityOnStart = false;
    LightIntensity_Start lightInt_Start = LightIntensity_Start::Min;
    // Used only when lightInt_Start is Custom.
    float lightStart_Custom = 0;
    float lightMin = 0;
    float lightMax = 0;
    bool useFade = false;
    // Multiplied by the frame time: for intensity it is units per second, for colour the share of
    // the remaining gap.
    float fadeSpeed = 0;
    bool saveColor = false;
    bool saveIntensity = false;
    bool saveState = false;
    // The colour a running fade is heading for.
    Color tempColor;
    float lockWait = 0;
    // The intensity a running fade is heading for.
    float tempIntensity = 0;
    // Tells the frame update that at least one of the two fades below is pending.
    bool lightUpdate = false;
    bool colorUpdate = false;
    bool intensityUpdate = false;
    /// Holds a fade without cancelling it.
    bool locked = false;

    void OnCreate() override;
    void OnStart() override { StartInit(); }
    void OnFrame() override;

    void StartInit();
    /// One of the two presets, or `custom`.
    float IntensityFor(LightIntensity_Start level, float custom) const;

    void PlayLight_SetCustom(float amount);
    void PlayLight_SetMin() { PlayLight_SetCustom(lightMin); }
    void PlayLight_SetMax() { PlayLight_SetCustom(lightMax); }
    void PlayLightNoFade_SetCustom(float amount);
    void PlayLightNoFade_SetMin() { PlayLightNoFade_SetCustom(lightMin); }
    void PlayLightNoFade_SetMax() { PlayLightNoFade_SetCustom(lightMax); }
    float GetIntensity() const;
    Color GetColor() const;
    void PlayLight_ActiveState(bool active);
    void Color_Update(Color color);
    void Color_Update(float r, float g, float b, float a) { Color_Update({r, g, b, a}); }
    void Color_UpdateNoFade(Color color);
    void Color_UpdateNoFade(float r, float g, float b, float a) { Color_UpdateNoFade({r, g, b, a}); }

    void Lock_State(bool newLock) { locked = newLock; }
    // Sets the wait for later Lock_StateDelay calls; it does not itself lock anything.
    void Lock_DelayUpdate(float delay) { lockWait = delay; }
    void Lock_StateDelay(bool newLock);

private:
    void FadeColor(float step);
    void FadeIntensity(float step);
};

/// A zone that changes the player's light on entry.
class vPlayLight_Adjust : public Component {
public:
    enum class AdjustType { None, ReturnToOld, TurnOn, ChangeColor };
    using LightIntensity = vPlayerLight::LightIntensity_Start;

    AdjustType adjustType = AdjustType::None;
    LightIntensity lightIntens = LightIntensity::Min;
    // Used only when lightIntens is Custom.
    float customIntensity = 0;
    Color colorUpdate;
    /// Of the player inside.
    Ref<vPlayerLight> playLight;
    // The intensity noted on entry by a ReturnToOld zone, given back on exit.
    float oldIntensity = 0;
    float lockWait = 0;
    bool locked = false;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Applies the zone to playLight, which must already be set.
    void LightUpdate();

    void Lock_State(bool newLock) { locked = newLock; }
    void Lock_DelayUpdate(float delay) { lockWait = delay; }
    void Lock_StateDelay(bool newLock);

private:
    // Stored in oldIntensity at start and after an exit, when no player's intensity is being kept.
    static constexpr float NoIntensity = -1;
};

}  // namespace Quorvath
