/*
 * Changes the intensity and colour of the player's light, either at once or over several frames,
 * and lets trigger zones ask for such changes. With useFade on, the setters only store a target
 * and raise flags; the frame update then moves the light towards it and lowers the flags when it
 * arrives. A zone finds the light through the entering player's holders, applies its adjustment,
 * and on exit may restore the intensity it had noted. Both components have a lock that can be set
 * at once or after a delay.
 */
#include "save/player/player_light.h"

#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"
#include "platform/render/light.h"
#include "platform/scene/after.h"
#include "save/player/holders.h"

namespace Quorvath {

REFLECT_ENUM(vPlayerLight::LightIntensity_Start, Min, Max, Custom);
REFLECT(vPlayerLight,
        FIELDS(playLight, createInstance, enableOnStart, setIntensityOnStart, lightInt_Start, lightStart_Custom,
               lightMin, lightMax, useFade, fadeSpeed, saveColor, saveIntensity, saveState, tempColor, lockWait,
               tempIntensity, lightUpdate, colorUpdate, intensityUpdate, locked),
        OPERATIONS(StartInit, PlayLight_SetCustom, PlayLight_SetMin, PlayLight_SetMax, PlayLightNoFade_SetCustom,
                   PlayLightNoFade_SetMin, PlayLightNoFade_SetMax, GetIntensity, GetColor, PlayLight_ActiveState,
                   Lock_State, Lock_DelayUpdate, Lock_StateDelay),
        OVERLOAD(Color_Update, Color), OVERLOAD(Color_Update, float, float, float, float),
        OVERLOAD(Color_UpdateNoFade, Color), OVERLOAD(Color_UpdateNoFade, float, float, float, float));

REFLECT_ENUM(vPlayLight_Adjust::AdjustType, None, ReturnToOld, TurnOn, ChangeColor);
REFLECT(vPlayLight_Adjust,
        FIELDS(adjustType, lightIntens, customIntensity, colorUpdate, playLight, oldIntensity, lockWait, locked),
        OPERATIONS(LightUpdate, Lock_State, Lock_DelayUpdate, Lock_StateDelay));

void vPlayerLight::OnCreate()
{
    // Only the component that becomes the shared instance has its fade state and lock reset here.
    if (!createInstance)
        return;
    instance = this;
    tempIntensity = 0;
    lightUpdate = colorUpdate = intensityUpdate = locked = false;
}

void vPlayerLight::StartInit()
{
    if (enableOnStart)
        PlayLight_ActiveState(true);
    // Goes through the fading setter, so with useFade on the starting intensity is a target to
    // brighten towards.
    if (setIntensityOnStart)
        PlayLight_SetCustom(IntensityFor(lightInt_Start, lightStart_Custom));
}

float vPlayerLight::IntensityFor(LightIntensity_Start level, float custom) const
{
    return level == LightIntensity_Start::Min ? lightMin : level == LightIntensity_Start::Max ? lightMax : custom;
}

void vPlayerLight::OnFrame()
{
    // Leaving here keeps the targets and flags, which is why a fade resumes where it stopped once
    // unlocked.
    if (locked || !lightUpdate)
        return;
    if (colorUpdate)
        FadeColor(fadeSpeed * Time::Delta());
    if (intensityUpdate)
        FadeIntensity(fadeSpeed * Time::Delta());
    // Stays set until both fades are done, so one finishing early does not cut off the other.
    lightUpdate = colorUpdate || intensityUpdate;
}

// Each step covers a share of the remaining gap, so the change slows as it nears the target: from
// 0 towards 1 with a step of 0.5, a channel goes to 0.5, then 0.75. That approach alone might
// never arrive, so a small enough gap ends it by copying the target.
void vPlayerLight::FadeColor(float step)
{
    constexpr float SameColor = 1e-10f;

    Color& color = playLight->color;
    const Vec4 gap(tempColor.r - color.r, tempColor.g - color.g, tempColor.b - color.b, tempColor.a - color.a);
    // The dot product is the squared distance over all four channels, so the limit of 1e-10 means
    // a distance of 0.00001.
    colorUpdate = glm::dot(gap, gap) >= SameColor;
    color = colorUpdate ? Lerp(color, tempColor, step) : tempColor;
}

// Adds a fixed step until the target is reached, then sets the exact value so an overshoot does
// not remain. From 1 to a target of 2.5 with a step of 1, the light goes to 2, then 3, which is
// cut back to 2.5. A target below the current value is taken in the first step.
void vPlayerLight::FadeIntensity(float step)
{
    float& intensity = playLight->intensity;
    if (intensity < tempIntensity)
        intensity += step;
    intensityUpdate = intensity < tempIntensity;
    if (!intensityUpdate)
        intensity = tempIntensity;
}

void vPlayerLight::PlayLight_SetCustom(float amount)
{
    if (useFade) {
        tempIntensity = amount;
        // Both flags are needed: lightUpdate lets OnFrame past its early return, and
        // intensityUpdate selects the fade.
        intensityUpdate = lightUpdate = true;
    } else {
        PlayLightNoFade_SetCustom(amount);
    }
}

void vPlayerLight::PlayLightNoFade_SetCustom(float amount)
{
    playLight->intensity = amount;
}

float vPlayerLight::GetIntensity() const
{
    // Without a light the answer is 0, the same as for a light at zero intensity.
    return playLight ? playLight->intensity : 0;
}

Color vPlayerLight::GetColor() const
{
    return playLight ? playLight->color : Colors::Clear;
}

void vPlayerLight::PlayLight_ActiveState(bool active)
{
    playLight->SetEnabled(active);
}

void vPlayerLight::Color_Update(Color color)
{
    if (useFade) {
        tempColor = color;
        colorUpdate = lightUpdate = true;
    } else {
        Color_UpdateNoFade(color);
    }
}

void vPlayerLight::Color_UpdateNoFade(Color color)
{
    playLight->color = color;
}

void vPlayerLight::Lock_StateDelay(bool newLock)
{
    Start("LockDelay", After(lockWait, [this, newLock] { locked = newLock; }));
}

void vPlayLight_Adjust::OnStart()
{
    locked = false;
    oldIntensity = NoIntensity;
}

void vPlayLight_Adjust::OnTriggerEnter(Collider& other)
{
    // A locked zone ignores the crossing altogether; unlocking it later does not apply the missed
    // entry.
    if (locked || !other.Owner().HasTag("Player"))
        return;
    if (const auto holders = other.Owner().Get<Ruvo_Holders>(); holders && holders->playerLight) {
        playLight = holders->playerLight;
        LightUpdate();
    }
}

void vPlayLight_Adjust::OnTriggerExit(Collider& other)
{
    if (locked || !other.Owner().HasTag("Player"))
        return;
    // Must run before the reference and the stored intensity are cleared below. The other
    // adjustment types leave the light as the zone made it.
    if (playLight && adjustType == AdjustType::ReturnToOld)
        playLight->PlayLight_SetCustom(oldIntensity);
    playLight = {};
    oldIntensity = NoIntensity;
}

// Applies the zone's adjustment; playLight must be set, except that ChangeColor and the others all
// rely on it, so call it only after a player's light has been taken.
void vPlayLight_Adjust::LightUpdate()
{
    switch (adjustType) {
    case AdjustType::None: break;
    // Read before the new intensity is set below. With the light at 2 and a zone intensity of 5,
    // this stores 2, and leaving the zone asks for 2 again.
    case AdjustType::ReturnToOld: oldIntensity = playLight->GetIntensity(); break;
    case AdjustType::TurnOn: playLight->PlayLight_ActiveState(true); break;
    // Returns instead of breaking, so a colour zone leaves the intensity alone; every other type,
    // None included, goes on to set it.
    case AdjustType::ChangeColor: playLight->Color_Update(colorUpdate); return;
    }
    playLight->PlayLight_SetCustom(playLight->IntensityFor(lightIntens, customIntensity));
}

void vPlayLight_Adjust::Lock_StateDelay(bool newLock)
{
    Start("LockDelay", After(lockWait, [this, newLock] { locked = newLock; }));
}

}  // namespace Quorvath
