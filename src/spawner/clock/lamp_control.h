#pragma once

#include <vector>

#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "spawner/clock/base_game_time.h"

namespace Quorvath {

/// Switches a lamp, its glowing materials and its extra objects on in the evening and off in the morning, by the
/// scene's clock.
class LampControl : public Component {
public:
    static constexpr float CheckInterval = 5;

    /// The first light in the lamp's object or below it.
    Ref<Light> _light;
    /// The lamp is on after this time of day, in hours.
    float _hourToTurnOn = 17.5f;
    /// The lamp is on before this time of day, in hours.
    float _hourToTurnOff = 5.5f;
    std::vector<Ref<MeshRenderer>> _emissiveObjects;
    /// The emission while the lamp is on.
    Color _lightColor{0, 0, 0, 0};
    /// Active only while the lamp is on.
    std::vector<Ref<Object>> _objectsToEnable;
    /// Switch the light's halo with the lamp.
    bool _useHalo = false;
    Ref<BaseGameTime> _gameTime;
    Ref<Halo> _halo;

    void OnCreate() override;
    void OnStart() override;

    /// Whether the lamp shines at a time of day in hours.
    bool IsOnAt(float timeOfDay) const;

private:
    Routine CheckLamp();
    void Switch(bool on);
};

}  // namespace Quorvath
