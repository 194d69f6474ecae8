/*
 * Delays a scene change by clearing allowActivation on the current load and keeping that load in
 * held_. Admit lets it go, after the wait in real time or when the component is disabled.
 */
#include "platform/kits/loading/async_loader.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(AsyncLoader, FIELDS(minimumTime), OPERATIONS(Load));

void AsyncLoader::Load(std::string_view scene)
{
    Scenes::Get().LoadAsync(scene);
    HoldBack();
}

const SceneLoad* AsyncLoader::CurrentLoad()
{
    const SceneLoad* const load = Scenes::Get().CurrentLoad().get();
    return load && !load->isDone ? load : nullptr;
}

void AsyncLoader::HoldBack()
{
    const std::shared_ptr<SceneLoad>& load = Scenes::Get().CurrentLoad();
    // A load that is already held is left alone, or its wait would start over.
    if (!load || load->isDone || minimumTime <= 0 || !IsRunning() || load == held_)
        return;
    // An earlier load must be let go before held_ is overwritten, as nothing else here would admit
    // it.
    Admit();
    held_ = load;
    held_->allowActivation = false;
    Restart("Release", Release());
}

Routine AsyncLoader::Release()
{
    co_await RealSeconds(minimumTime);
    Admit();
}

void AsyncLoader::Admit()
{
    if (const std::shared_ptr<SceneLoad> load = std::exchange(held_, {}))
        load->allowActivation = true;
}

}  // namespace Quorvath
