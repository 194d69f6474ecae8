/*
 * Polls the scene's clock in a routine and switches the lamp when its light disagrees with the
 * hour. The light's enabled state is the only record of whether the lamp is on.
 */
#include "spawner/clock/lamp_control.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(LampControl, FIELDS(_light, _hourToTurnOn, _hourToTurnOff, _emissiveObjects, _lightColor, _objectsToEnable,
                            _useHalo, _gameTime, _halo));

namespace {

constexpr std::string_view EmissionProperty = "_EmissionColor";
constexpr float MinutesInHour = 60;

}  // namespace

void LampControl::OnCreate()
{
    _gameTime = BaseGameTime::SceneClock();
    _light = Owner().GetInChildren<Light>();
    if (_light)
        _halo = _light->Owner().Get<Halo>();
}

void LampControl::OnStart()
{
    // Without a light the routine does not start, so CheckLamp and Switch can use _light
    // unchecked.
    if (_light)
        Start("CheckLamp", CheckLamp());
}

bool LampControl::IsOnAt(float timeOfDay) const
{
    // Joined by "or" because the lit span crosses midnight: 20 and 3 are on, 12 is off, and so are
    // exactly 17.5 and 5.5.
    return timeOfDay > _hourToTurnOn || timeOfDay < _hourToTurnOff;
}

Routine LampControl::CheckLamp()
{
    while (true) {
        if (_gameTime) {
            const bool on = IsOnAt(_gameTime->GetHour() + _gameTime->GetMinute() / MinutesInHour);
            if (on != _light->IsEnabled())
                Switch(on);
            // Set at each check, so turning _useHalo on takes effect without waiting for a switch.
            if (_halo && _useHalo)
                _halo->SetEnabled(on);
        }
        co_await Seconds(CheckInterval);
    }
}

void LampControl::Switch(bool on)
{
    for (const Ref<Object>& object : _objectsToEnable)
        object->SetActive(on);
    for (const Ref<MeshRenderer>& renderer : _emissiveObjects) {
        for (const Ref<Material>& material : renderer->OwnMaterials())
            material->SetColor(EmissionProperty, on ? _lightColor : Colors::Black);
    }
    _light->SetEnabled(on);
}

}  // namespace Quorvath
