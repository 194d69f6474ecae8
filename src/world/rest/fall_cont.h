#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class Ruvo_Holders;

/// A zone in which a fall does the player no harm.
class vFallCont : public Component {
public:
    struct PlayerCatch {
        Ref<Ruvo_Holders> iwcHolds;
        bool playerEntered = false;
    };

    bool useDebug = false;
    bool active = false;
    std::vector<PlayerCatch> playerCatchs;
    bool playEntered = false;
    bool locked = false;

    void OnStart() override { locked = false; }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    /// Empty for a contact that the zone ignores.
    Ref<Ruvo_Holders> HubOf(const Collider& other) const;
    PlayerCatch* EntryOf(Ref<Ruvo_Holders> hub);
    Routine PlayerClearBuff(Ref<Ruvo_Holders> hub);
};

}  // namespace Quorvath
