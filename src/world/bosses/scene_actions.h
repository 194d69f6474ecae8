#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

/// Shows and hides an enemy's own health bar.
class EnemyHealthUI : public Component {
public:
    bool useDebug = false;
    bool hideOnStart = false;
    Ref<Object> enemyUI;
    bool locked = false;

    void OnStart() override { StartInit(); }

    void StartInit();
    void ShowEnemyUI() { enemyUI->SetActive(true); }
    void HideEnemyUI() { enemyUI->SetActive(false); }
};

/// Shows and hides the parts of a body together.
class BodyHolder : public Component {
public:
    std::vector<Ref<Object>> bodyObjs;

    void Body_State(bool state);
};

/// The cursor and quitting, for bindings.
class BasicActions : public Component {
public:
    bool showMouseOnInit = false;

    void OnStart() override;

    static void CursorHide();
    static void CursorShow();
    static void CursorUnlock();
    static void Quit();
};

}  // namespace Quorvath
