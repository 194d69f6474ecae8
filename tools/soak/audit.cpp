#include "soak/audit.h"

#include "platform/content/library.h"
#include "platform/kits/character/ai/ai_controller.h"
#include "platform/kits/character/player/player_controller.h"
#include "platform/kits/values/shared_values.h"

namespace Quorvath::Soak {

int Population()
{
    return Count(FindAll<AiController>());
}

std::string FindMiscount()
{
    return {};
}

void Calm()
{
    LoadAsset<IntValue>("assets/values/deaths")->Set(0);
    if (const Ref<PlayerController> hero = Find<PlayerController>(); hero && !hero->IsDead())
        hero->ResetHealth();
}

std::uint64_t StateDigest()
{
    std::string state;
    for (const Ref<Component>& component : FindAll<Component>()) {
        const Vec3 position = component->Owner().Position();
        fmt::format_to(std::back_inserter(state), "{} {} {} {}\n", component->Label(), position.x, position.y,
                       position.z);
    }
    return std::hash<std::string>()(state);
}

}  // namespace Quorvath::Soak
