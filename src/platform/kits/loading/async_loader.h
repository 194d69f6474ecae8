#pragma once

#include <memory>

#include "platform/content/scenes.h"
#include "platform/core/static.h"
#include "platform/scene/component.h"

namespace Quorvath {

/// Loads a scene over several frames, and holds that load where a loading screen can read its progress.
class AsyncLoader : public Component {
public:
    /// Real seconds for which the old scene, and so the loading screen, stays at the least.
    float minimumTime = 0;

    void Load(std::string_view scene);

    /// Null while no load is under way.
    static const SceneLoad* CurrentLoad();

    void OnDisable() override { Admit(); }

private:
    Routine HoldBack();
    void Admit();

    static inline Static<std::shared_ptr<SceneLoad>> current_;

    std::shared_ptr<SceneLoad> held_;
};

}  // namespace Quorvath
