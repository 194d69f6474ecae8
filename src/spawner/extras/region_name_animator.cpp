/*
 * Sets the text before it fires the trigger, so the reveal starts with the new name; the Text and
 * the Animator must both be on this component's object.
 */
#include "spawner/extras/region_name_animator.h"

#include "platform/animation/animator.h"
#include "platform/reflect/reflect.h"
#include "platform/ui/text.h"

namespace Quorvath {

REFLECT(RegionNameAnimator, OPERATIONS(SetRegionName));

namespace {

constexpr std::string_view RevealTrigger = "Reveal";

}  // namespace

void RegionNameAnimator::SetRegionName(const std::string& regionName)
{
    Owner().Get<Text>()->SetText(regionName);
    Owner().Get<Animator>()->SetTrigger(RevealTrigger);
}

}  // namespace Quorvath
