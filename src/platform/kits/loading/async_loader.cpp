#include "platform/kits/loading/async_loader.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(AsyncLoader, FIELDS(minimumTime), OPERATIONS(Load));

void AsyncLoader::Load(std::string_view scene)
{
    *current_ = Scenes::Get().LoadAsync(scene);
    if (minimumTime > 0 && IsRunning())
        Restart("HoldBack", HoldBack());
}

const SceneLoad* AsyncLoader::CurrentLoad()
{
    const SceneLoad* const load = current_->get();
    return load && !load->isDone ? load : nullptr;
}

Routine AsyncLoader::HoldBack()
{
    held_ = *current_;
    held_->allowActivation = false;
    co_await RealSeconds(minimumTime);
    Admit();
}

void AsyncLoader::Admit()
{
    if (const std::shared_ptr<SceneLoad> load = std::exchange(held_, {}))
        load->allowActivation = true;
}

}  // namespace Quorvath
