#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class AudioClip;
class AudioSource;

/// A collectible lying in the world, which the player takes by touching it.
class ItemPickups_Collect : public Component {
public:
    enum class DestroyType { Hide, Destroy };

    bool addToManager = false;
    /// Where it registers, counted from 1.
    int area = 0;
    int location = 0;
    int itemSlot = 0;
    int amount = 0;
    bool hideObjects = false;
    std::vector<Ref<Object>> objsToHide;
    bool usePickupPart = false;
    Ref<Object> pickupPart;
    bool useLocalPickupSound = false;
    Ref<AudioSource> audSource;
    Ref<AudioClip> audClip;
    float audVol = 0;
    bool autoDestroy = false;
    DestroyType destroyType = DestroyType::Hide;
    float destroyWait = 0;
    /// The player has touched it.
    bool collected = false;
    /// It has been counted.
    bool locked = false;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    void Collect();

private:
    Routine BuffDestroy();
};

}  // namespace Quorvath
