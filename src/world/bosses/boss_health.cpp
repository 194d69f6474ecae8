/*
 * Runs a boss fight's display from the first filling of the bars to the rewards. BossSlot_Set
 * comes first, because the steps of a fight read Current(). BossHealth_Init fills the bars,
 * Damage_Update and HealthCustom_Reduce lower them, and both end in Health_HideCheck, which fires
 * deathEvent once the bars are empty. BossDeath_IsDead flags the rewards separately, and the check
 * methods bring the scene into line with those flags.
 */
#include "world/bosses/boss_health.h"

#include "platform/kits/character/ai/combat_ai.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/after.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "save/cues.h"
#include "world/steps.h"

namespace Quorvath {
namespace {

using Boss = vBossHealth::Bosses;
using BossType = vBossHealth::BossType;

void SetRange(Slider& bar, float max, float value)
{
    bar.SetMinValue(0);
    bar.SetMaxValue(max);
    bar.SetValue(value);
}

/// Shows the first `count` labels and hides the rest.
void ShowLabels(const std::vector<Ref<Text>>& labels, int count)
{
    for (int index = 0; index < Count(labels); ++index)
        labels[index]->Owner().SetActive(index < count);
}

void StartLabels(const Boss& boss)
{
    const bool isMulti = boss.bossType == BossType::Multi;
    const int nameCount = !boss.showName ? 0 : isMulti ? Count(boss.bossNames) : 1;
    // With showDamage, a Multi boss that has two names or more shows its whole row of damage
    // labels; otherwise one is shown.
    const int damageCount = !boss.showDamage ? 0 : isMulti && boss.names.size() > 1 ? Count(boss.bossDamages) : 1;

    for (int index = 0; index < nameCount; ++index)
        At(boss.bossNames, index)->SetText(At(boss.names, index));
    for (int index = 0; boss.showDamage && index < Count(boss.bossDamages) && (isMulti || index == 0); ++index)
        boss.bossDamages[index]->SetText("");
    ShowLabels(boss.bossNames, nameCount);
    ShowLabels(boss.bossDamages, damageCount);
}

void WriteDamage(const Boss& boss, int index, std::string_view text)
{
    if (HasIndex(boss.bossDamages, index))
        WriteIfSet(boss.bossDamages[index], text);
}

void Recover(MeleeAi& fighter, bool goesHome)
{
    if (goesHome)
        fighter.ReturnHome();
    fighter.RemoveCurrentTarget();
    fighter.ResetHealth();
}

}  // namespace

REFLECT_ENUM(vBossHealth::BossType, single, Multi, Mob);
REFLECT(vBossHealth::Bosses, BASE(Ruvo_BossData::Bosses),
        FIELDS(aiConts, healthHolders, healthSliders, bossNames, bossDamages, bossType, names, showName, showDamage,
               showHealthDelay, showHealthWait, showObjectOnDead, delayObjectShow, showObjectWait, objectToShow,
               dropItem, itemToDrop, initEvent, deathEvent));
REFLECT(vBossHealth,
        FIELDS(holder, createInstance, autoHide, damageHideWait, bossResetWait, bossesHideWait, bosses, curSlot,
               curHealth, locked),
        OPERATIONS(StartInit, BossSlot_Set, BossSlot_Clear, BossHealth_Init, BossHealth_Hide, Health_Hide,
                   Damage_Update, HealthCustom_Set, HealthCustom_Reduce, HealthCustSlider_Update, Health_HideCheck,
                   Boss_Reset, BossDeath_IsDead, BossDeath_EventClear, Bosses_ObjectState, Bosses_DropState,
                   Bosses_ObjectCheck, Bosses_DropCheck, Bosses_StateCheck),
        OVERLOAD(Boss_ObjectCheck, int), OVERLOAD(Boss_ObjectCheck, std::string), OVERLOAD(Boss_DropCheck, int),
        OVERLOAD(Boss_DropCheck, std::string));

void vBossHealth::OnCreate()
{
    if (createInstance)
        instance = this;
}

void vBossHealth::StartInit()
{
    locked = false;
    curHealth = 0;
    for (Boss& boss : bosses) {
        for (auto [bar, barHolder] : Paired(boss.healthSliders, boss.healthHolders)) {
            bar->SetMinValue(0);
            ShowIfSet(barHolder, false);
        }
        for (const auto* labels : {&boss.bossNames, &boss.bossDamages}) {
            for (const Ref<Text>& label : *labels)
                WriteIfSet(label, "");
        }
        // Of the saved flags this clears isDead alone, so a restored death has to be put in
        // afterwards.
        boss.isDead = false;
    }
    if (autoHide)
        Health_Hide();
}

void vBossHealth::BossHealth_Init()
{
    const Boss& boss = Current();
    // Fires before the bars are filled, so a listener can still set a Mob's pool with
    // HealthCustom_Set. A listener that changes the slot does not change which boss is shown.
    boss.initEvent.Fire();
    FillBars(boss);
    StartLabels(boss);
    if (boss.showHealthDelay)
        Start("ShowHealthBuff", After(boss.showHealthWait, [this] { ShowIfSet(holder, true); }));
    else
        ShowIfSet(holder, true);
}

void vBossHealth::FillBars(const Boss& boss) const
{
    ShowAll(boss.healthHolders, false);
    // With three sliders and two fighters, a Multi boss gets two bars, and the third holder stays
    // hidden.
    const int barCount =
        boss.bossType == BossType::Multi ? std::min(Count(boss.healthSliders), Count(boss.aiConts)) : 1;
    for (int index = 0; index < barCount; ++index) {
        // The health at this moment becomes the bar's maximum, so a fighter already down to 60 of
        // 100 starts with a full bar of 60.
        const float health = boss.bossType == BossType::Mob ? curHealth : At(boss.aiConts, index)->currentHealth;
        SetRange(*At(boss.healthSliders, index), health, health);
        At(boss.healthHolders, index)->SetActive(true);
    }
}

void vBossHealth::Health_Hide()
{
    ShowIfSet(holder, false);
}

void vBossHealth::Damage_Update(Ref<MeleeAi> newAI, const Damage& damage)
{
    const Boss& boss = Current();
    int index = 0;
    // The other types put the hit on bar 0 without looking at newAI. In a Multi boss an unknown
    // fighter leaves index at -1, and nothing is drawn.
    if (boss.bossType == BossType::Multi) {
        index = Count(boss.aiConts) - 1;
        while (index >= 0 && boss.aiConts[index] != newAI)
            --index;
    }
    if (index >= 0) {
        WriteDamage(boss, index, fmt::format("{:.7g}", damage.value));
        // The bar itself records the health left: at 80, a hit of 30 leaves 50. A Mob's hit does
        // not lower curHealth here; HealthCustom_Reduce does that.
        const float left = At(boss.healthSliders, index)->Value() - damage.value;
        if (boss.bossType == BossType::Multi)
            SetBar(index, left);
        else
            SetOnlyBar(boss.bossType == BossType::Mob ? curHealth : left);
    }
    Health_HideCheck();
}

void vBossHealth::HealthCustom_Reduce(float amount)
{
    curHealth = std::max(curHealth - amount, 0.0f);
    HealthCustSlider_Update();
}

void vBossHealth::HealthCustSlider_Update()
{
    if (Current().bossType == BossType::Mob)
        SetOnlyBar(curHealth);
    Health_HideCheck();
}

bool vBossHealth::SetBar(int index, float value)
{
    // Health_HideCheck tests for exactly 0, so a bar at 10 that is hit by 25 must be stored as 0
    // and not as -15.
    At(Current().healthSliders, index)->SetValue(std::max(value, 0.0f));
    if (value <= 0) {
        At(Current().healthHolders, index)->SetActive(false);
        return false;
    }
    Start("DamageHide", After(damageHideWait, [this, index] {
              // The fight may have been reset meanwhile.
              if (HasSlot(bosses, curSlot))
                  WriteDamage(Current(), index, "");
          }));
    return true;
}

void vBossHealth::SetOnlyBar(float value)
{
    if (SetBar(0, value))
        return;
    StopRoutine("DamageHide");
    Health_Hide();
}

void vBossHealth::Health_HideCheck()
{
    Boss& boss = Current();
    const auto isEmpty = [](const Ref<Slider>& bar) { return bar->Value() == 0; };
    // A Multi boss's spare sliders count too, so one without a fighter has to stand at 0 for the
    // boss to be beaten.
    const bool isBeaten = boss.bossType == BossType::Multi
                              ? std::all_of(boss.healthSliders.begin(), boss.healthSliders.end(), isEmpty)
                              : isEmpty(At(boss.healthSliders, 0));
    if (!isBeaten)
        return;
    Health_Hide();
    // Set before the event, so listeners already find the boss dead. The reward flags are left to
    // BossDeath_IsDead.
    boss.isDead = true;
    boss.deathEvent.Fire();
}

Routine vBossHealth::BossReset_Buff()
{
    co_await Seconds(bossResetWait);
    if (curSlot < 1)
        co_return;

    const BossType type = Current().bossType;
    // The values go straight to the sliders, past Health_HideCheck, so that emptying them here
    // does not count as a death.
    for (int index = 0; index < (type == BossType::Multi ? Count(Current().healthSliders) : 1); ++index)
        SetRange(*At(Current().healthSliders, index), 1, 0);

    // A Mob waits within this loop, so the slot is tested again on every pass.
    for (int index = 0; HasSlot(bosses, curSlot) && index < (type == BossType::single ? 1 : Count(Current().aiConts));
         ++index) {
        const Ref<MeleeAi> fighter = At(Current().aiConts, index);
        // A Mob's fighters all go home; of the others, those with the Idle patrol style do, and
        // the rest just drop their target and heal.
        Recover(*fighter, type == BossType::Mob || fighter->patrolStyle == PatrolStyle::Idle);
        if (type != BossType::Mob)
            continue;
        co_await Seconds(bossesHideWait);
        // A Mob of three takes three waits; the second and third fighters are hidden and the first
        // stays.
        if (index > 0 && fighter)
            fighter->Owner().SetActive(false);
    }
    curSlot = 0;
}

void vBossHealth::BossDeath_IsDead(bool state)
{
    Boss& boss = Current();
    boss.isDead = state;
    if (!state)
        return;
    if (boss.showObjectOnDead && boss.objectToShow) {
        // Set at once even when the reveal waits, so the record is right during the delay.
        boss.objectActive = true;
        if (boss.delayObjectShow) {
            // BossReset_Buff may set curSlot to 0 during the wait, so the number is kept: boss 2's
            // object still appears after the reset.
            Start("BossObject_ShowBuff", After(boss.showObjectWait, [this, slain = curSlot] {
                      ShowIfSet(Slot(bosses, HasSlot(bosses, curSlot) ? curSlot : slain).objectToShow, true);
                  }));
        } else {
            boss.objectToShow->SetActive(true);
        }
    }
    // The item is not shown here; Boss_DropCheck does that. A flag already set stays set.
    boss.dropItemActive |= boss.dropItem;
}

void vBossHealth::Boss_ObjectCheck(int boss)
{
    // The number must be a valid slot. A boss without showObjectOnDead is left as it is, and
    // objectActive at false hides the object even of a dead boss.
    if (const Boss& checked = Slot(bosses, boss); checked.showObjectOnDead)
        ShowIfSet(checked.objectToShow, checked.isDead && checked.objectActive);
}

void vBossHealth::Boss_DropCheck(int boss)
{
    if (const Boss& checked = Slot(bosses, boss); checked.dropItem)
        ShowIfSet(checked.itemToDrop, checked.isDead && checked.dropItemActive);
}

void vBossHealth::Boss_ObjectCheck(const std::string& name)
{
    if (const int boss = NumberOf(name))
        Boss_ObjectCheck(boss);
}

void vBossHealth::Boss_DropCheck(const std::string& name)
{
    if (const int boss = NumberOf(name))
        Boss_DropCheck(boss);
}

void vBossHealth::Bosses_ObjectCheck()
{
    for (int boss = 1; boss <= Count(bosses); ++boss)
        Boss_ObjectCheck(boss);
}

void vBossHealth::Bosses_DropCheck()
{
    for (int boss = 1; boss <= Count(bosses); ++boss)
        Boss_DropCheck(boss);
}

void vBossHealth::Bosses_StateCheck()
{
    for (const Boss& boss : bosses) {
        // A mob starts again from its first fighter.
        for (int index = 0; index < Count(boss.aiConts); ++index) {
            if (const Ref<MeleeAi> fighter = boss.aiConts[index])
                fighter->Owner().SetActive(!boss.isDead && (index == 0 || boss.bossType != BossType::Mob));
        }
    }
}

int vBossHealth::NumberOf(const std::string& name) const
{
    // Searches from the end, so of two bosses that share a name the later one wins; 0 means none.
    int boss = Count(bosses);
    while (boss > 0 && !Contains(Slot(bosses, boss).names, name))
        --boss;
    return boss;
}

}  // namespace Quorvath
