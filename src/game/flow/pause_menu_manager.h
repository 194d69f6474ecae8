#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

/// Stops the game behind the pause menu, and leads back to it or to the main menu.
class PauseMenuManager : public Component {
public:
    Ref<Object> pauseMenuCanvas;

    void OnPause();
    void OnResume();
    void LoadMainMenu();
};

}  // namespace Quorvath
