/*
 * Changes scenes, at once or after a wait, and shows the progress of the loader's current load on
 * a slider or in a text. The two displays poll that load each frame and do nothing while there is
 * none.
 */
#include "game/flow/scene_loading.h"

#include "platform/content/scenes.h"
#include "platform/kits/loading/async_loader.h"
#include "platform/reflect/reflect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Quorvath {

REFLECT(LoadLoadingScreen, OPERATIONS(MyLoadingScreen));
REFLECT(SimpleLoader, FIELDS(delayLoad, loadWait, locked), OPERATIONS(StartInit, Load_Scene, LoadBuff));
REFLECT(LoadingProgressSlider);
REFLECT(LoadingProgressText);

void LoadLoadingScreen::MyLoadingScreen()
{
    Scenes::Get().Load("MyMainScene");
}

void SimpleLoader::Load_Scene(const std::string& scene)
{
    if (delayLoad)
        Start("LoadBuff", LoadBuff(scene));
    else
        Scenes::Get().Load(scene);
}

// The name is taken by value because the routine outlives the call that started it, and with it a
// referenced string.
Routine SimpleLoader::LoadBuff(std::string scene)
{
    co_await Seconds(loadWait);
    Scenes::Get().Load(scene);
}

void LoadingProgressSlider::OnFrame()
{
    const SceneLoad* load = AsyncLoader::CurrentLoad();
    if (const Ref<Slider> slider = Owner().Get<Slider>(); load && slider)
        slider->SetValue(load->progress);
}

void LoadingProgressText::OnFrame()
{
    const SceneLoad* load = AsyncLoader::CurrentLoad();
    // Clamped before it is scaled: 0.456 shows as 46%, and 1.2 as 100%.
    if (const Ref<Text> text = Owner().Get<Text>(); load && text)
        text->SetText(fmt::format("{}%", RoundToInt(Clamp01(load->progress) * 100)));
}

}  // namespace Quorvath
