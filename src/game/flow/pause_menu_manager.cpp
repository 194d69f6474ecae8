/*
 * Pausing sets the global time scale to zero behind a canvas, and both ways out set it back to
 * one.
 */
#include "game/flow/pause_menu_manager.h"

#include "platform/content/scenes.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {
namespace {

constexpr int MenuBuildIndex = 0;

}  // namespace

REFLECT(PauseMenuManager, FIELDS(pauseMenuCanvas), OPERATIONS(OnPause, OnResume, LoadMainMenu));

void PauseMenuManager::OnPause()
{
    Time::SetScale(0);
    pauseMenuCanvas->SetActive(true);
}

void PauseMenuManager::OnResume()
{
    pauseMenuCanvas->SetActive(false);
    Time::SetScale(1);
}

void PauseMenuManager::LoadMainMenu()
{
    Scenes::Get().LoadAsync(MenuBuildIndex);
    // Without this the zero from OnPause would still hold after leaving through the menu.
    Time::SetScale(1);
}

}  // namespace Quorvath
