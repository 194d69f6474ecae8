#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

/// The play button.
class LoadLoadingScreen : public Component {
public:
    void MyLoadingScreen();
};

/// Changes to any scene, at once or after a wait.
class SimpleLoader : public Component {
public:
    static inline Ref<SimpleLoader> instance;

    bool delayLoad = false;
    float loadWait = 0;
    bool locked = false;

    void StartInit() { locked = false; }
    void Load_Scene(const std::string& scene);
    Routine LoadBuff(std::string scene);

    void OnCreate() override { instance = this; }
    void OnStart() override { StartInit(); }
};

/// Shows the progress of a load on the slider of its object.
class LoadingProgressSlider : public Component {
public:
    void OnFrame() override;
};

/// Writes the progress of a load, in percent, into the text of its object.
class LoadingProgressText : public Component {
public:
    void OnFrame() override;
};

}  // namespace Quorvath
