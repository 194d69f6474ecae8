#pragma once

#include "platform/kits/character/health/damage.h"
#include "platform/scene/component.h"
#include "save/records/ruvo_data.h"

namespace Quorvath {

class MeleeAi;
class Slider;
class Text;

/// The boss fights' panel of health bars, and what each boss leaves behind. Bindings choose the boss, counted from 1,
/// start the panel and report the hits.
class vBossHealth : public Component {
public:
    /// One fighter; several with a bar each; several who share one bar and the pool `curHealth`.
    enum class BossType { single, Multi, Mob };

    /// A boss is its saved record, and the rest.
    struct Bosses : Ruvo_BossData::Bosses {
        std::vector<Ref<MeleeAi>> aiConts;
        std::vector<Ref<Object>> healthHolders;
        std::vector<Ref<Slider>> healthSliders;
        std::vector<Ref<Text>> bossNames;
        std::vector<Ref<Text>> bossDamages;
        BossType bossType = BossType::single;
        std::vector<std::string> names;
        bool showName = false;
        bool showDamage = false;
        bool showHealthDelay = false;
        float showHealthWait = 0;
        bool showObjectOnDead = false;
        bool delayObjectShow = false;
        float showObjectWait = 0;
        Ref<Object> objectToShow;
        bool dropItem = false;
        Ref<Object> itemToDrop;
        Callbacks<> initEvent;
        /// Fires again for every further hit on the dead.
        Callbacks<> deathEvent;
    };

    static inline Ref<vBossHealth> instance;

    Ref<Object> holder;
    bool createInstance = false;
    bool autoHide = false;
    float damageHideWait = 0;
    float bossResetWait = 0;
    float bossesHideWait = 0;
    std::vector<Bosses> bosses;
    /// The boss of the current fight; 0 for none.
    int curSlot = 0;
    float curHealth = 0;
    bool locked = false;

    void OnCreate() override;
    void OnStart() override { StartInit(); }

    void StartInit();
    Bosses& Current() { return Slot(bosses, curSlot); }
    void BossSlot_Set(int newSlot) { curSlot = newSlot; }
    void BossSlot_Clear() { curSlot = 0; }

    // The fight.

    void BossHealth_Init();
    void BossHealth_Hide() { Health_Hide(); }
    void Health_Hide();
    void Damage_Update(Ref<MeleeAi> newAI, const Damage& damage);
    void HealthCustom_Set(float amount) { curHealth = amount; }
    void HealthCustom_Reduce(float amount);
    void HealthCustSlider_Update();
    /// Declares the boss dead once its bars are empty.
    void Health_HideCheck();
    /// Heals the fighters, sends them home and ends the fight.
    void Boss_Reset() { Start("BossReset_Buff", BossReset_Buff()); }

    // The aftermath.

    /// True also flags the rewards and reveals the boss's object.
    void BossDeath_IsDead(bool state);
    void BossDeath_EventClear() { Current().deathEvent.RemoveListeners(); }
    void Bosses_ObjectState(bool state) { Current().objectActive = state; }
    void Bosses_DropState(bool state) { Current().dropItemActive = state; }

    // Each of these makes the scene agree with the flags.
    void Boss_ObjectCheck(int boss);
    void Boss_ObjectCheck(const std::string& name);
    void Bosses_ObjectCheck();
    void Boss_DropCheck(int boss);
    void Boss_DropCheck(const std::string& name);
    void Bosses_DropCheck();
    void Bosses_StateCheck();

private:
    void FillBars(const Bosses& boss) const;
    /// Says whether any health is left on it.
    bool SetBar(int index, float value);
    void SetOnlyBar(float value);
    int NumberOf(const std::string& name) const;
    Routine BossReset_Buff();
};

}  // namespace Quorvath
