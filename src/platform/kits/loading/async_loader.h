#pragma once

#include <memory>

#include "platform/content/scenes.h"
#include "platform/scene/component.h"

namespace Quorvath {

/// Loads a scene over several frames, and keeps the old scene, with its loading screen, for a while at the least.
class AsyncLoader : public Component {
public:
    /// Real seconds for which the old scene, and so the loading screen, stays at the least.
    float minimumTime = 0;

    void Load(std::string_view scene);

    /// The scene coming in over frames, whoever asked for it; null while there is none.
    static const SceneLoad* CurrentLoad();

    /// Holds back a load that someone else began before this loader was switched on.
    void OnEnable() override { HoldBack(); }
    void OnDisable() override { Admit(); }

private:
    void HoldBack();
    Routine Release();
    void Admit();

    std::shared_ptr<SceneLoad> held_;
};

}  // namespace Quorvath
