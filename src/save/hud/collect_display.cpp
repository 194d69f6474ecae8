/*
 * Gathers caught items into a batch, builds one row for each and shows them in a panel until it is
 * dismissed. A catch starts StartDisplay, which may wait for more items before Display_Create
 * builds the rows. Once the show animation is over, displayState turns true, and real items caught
 * from then on go to vItemsSaved. DisplayDestroy_Buff removes the rows and makes the saved items
 * the current batch. The steps run as timed routines, so the flags in auto_ carry the state
 * between them.
 */
#include "save/hud/collect_display.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/character/inventory/item.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/after.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "save/cues.h"
#include "save/hud/action_bar.h"

namespace Quorvath {
namespace {

// Each counts from the end of a clip.
constexpr float ShownAfter = 0.25f;
constexpr float RowsGoneAfter = 0.15f;
// Must stay longer than RowsGoneAfter, so that the old rows are gone and the batches swapped
// before the rebuild. With a hide clip of 1 second these fall at 1.15 and 1.3 seconds.
constexpr float RebuiltAfter = 0.3f;

}  // namespace

REFLECT(FakeItem, FIELDS(name, amount, icon));
REFLECT(vCollectDisplay_Item, FIELDS(itemName, amount, icon));
REFLECT_ENUM(vCollectDisplay::NameType, Name, Description);
REFLECT(vCollectDisplay::BumpPositions, FIELDS(yPosition));
REFLECT(vCollectDisplay::Events, FIELDS(onShow, onHide));
REFLECT(vCollectDisplay::Auto,
        FIELDS(vItems, vItemsSaved, tempItems, fakeItems, origScrollY, displayState, creatingDisplay, startingDisplay,
               noDisplay, buffInput, useDisplayWait, lockWait, locked));
REFLECT(vCollectDisplay,
        FIELDS(useDebug, actionInput, inputWait, displayWait, amountIndicator, nameType, collectPrefab, bumpScroll,
               bumpPositions, useAnim, showClip, hideClip, useShowSound, showSound, useHideSound, hideSound, actionBar,
               holder, anim, soundSource, content, scrollTrans, events, auto_),
        OPERATIONS(StartInit, Catch_Item, Catch_FakeItem, StartDisplay_Init, Display_Create, Display_Destroy,
                   ActionCheck, DisplayCheck, NoDisplay_State, Display_Hide, Display_Show, Lock_State, Lock_DelayUpdate,
                   Lock_StateDelay));

void vCollectDisplay::StartInit()
{
    // Fields not named here return to their defaults, which empties the batches and clears the
    // lock. The scroll height is taken as the resting position, so this must run before the panel
    // has been bumped.
    auto_ = {
        .origScrollY = bumpScroll && scrollTrans ? scrollTrans->LocalPosition().y : auto_.origScrollY,
        .noDisplay = auto_.noDisplay,
        .useDisplayWait = auto_.useDisplayWait || displayWait > 0,
        .lockWait = auto_.lockWait,
    };
    ShowIfSet(holder, false);
}

void vCollectDisplay::OnFrame()
{
    // While a saved batch waits, the button is ignored, since Display_ReCreate will replace the
    // panel.
    if (!auto_.locked && auto_.displayState && auto_.vItemsSaved.empty() && TakeRelease(actionInput, auto_.buffInput))
        Display_Destroy();
}

void vCollectDisplay::Catch_Item(Ref<Item> newItem)
{
    Debug("CatchItem Start");
    // During the show animation displayState is still false, so an item joins the current batch.
    // Once shown, a repeated item is dropped here, before AddToBatch could start another rebuild
    // for it.
    if (!auto_.displayState)
        AddToBatch(auto_.vItems, newItem);
    else if (!Contains(auto_.vItemsSaved, newItem))
        AddToBatch(auto_.vItemsSaved, newItem);
}

void vCollectDisplay::Catch_FakeItem(const FakeItem& newFakeItem)
{
    if (!auto_.displayState)
        AddToBatch(auto_.fakeItems, newFakeItem);
}

template <class Entry>
void vCollectDisplay::AddToBatch(std::vector<Entry>& batch, const Entry& entry)
{
    if (!Contains(batch, entry)) {
        // Stopping the pending routine starts the wait afresh, so items caught close together
        // share a panel. With a displayWait of 2, catches at 0 and 1.5 seconds appear together at
        // 3.5.
        if (auto_.creatingDisplay)
            StopRoutine("StartDisplay");
        batch.push_back(entry);
        auto_.startingDisplay = true;
    }
    // Under noDisplay the batch still fills and startingDisplay stays set, so StartDisplay_Init
    // can show it once noDisplay is cleared.
    if (!auto_.noDisplay)
        Start("StartDisplay", StartDisplay());
}

void vCollectDisplay::StartDisplay_Init()
{
    if (auto_.displayState && auto_.vItemsSaved.empty()) {
        Display_Show();
        return;
    }
    // A saved batch requested by hand skips the wait; StartDisplay turns the wait on again
    // afterwards.
    if (auto_.displayState)
        auto_.useDisplayWait = false;
    Start("StartDisplay", StartDisplay());
}

Routine vCollectDisplay::StartDisplay()
{
    Debug("StartDisplay Start");
    auto_.creatingDisplay = true;
    if (auto_.useDisplayWait)
        co_await Seconds(displayWait);

    // Tested after the wait, because the panel may have opened or closed meanwhile.
    if (auto_.displayState) {
        auto_.useDisplayWait |= displayWait > 0;
        Start("Display_ReCreate", Display_ReCreate());
    } else if (!auto_.noDisplay && auto_.startingDisplay) {
        Display_Create();
    }
}

void vCollectDisplay::Display_Create()
{
    Debug("DisplayCreate Start");
    events.onShow.Fire();

    // An item caught during the show animation builds the panel again; its first rows would otherwise stay for good.
    for (const Ref<Object>& row : std::exchange(auto_.tempItems, {}))
        DestroyNow(row);
    for (const Ref<Item>& item : auto_.vItems)
        AddRow(nameType == NameType::Name ? item->name : item->description, item->lastAddedAmount, item->icon);
    for (const FakeItem& item : auto_.fakeItems)
        AddRow(item.name, item.amount, item.icon);
    if (BumpsScroll() && !bumpPositions.empty()) {
        const int rows = Count(auto_.vItems) + Count(auto_.fakeItems);
        // The first position serves two rows, hence the minus 1. With three positions, 2 rows use
        // the first, 4 the third, and 6 are held at the third. BumpsScroll guarantees at least two
        // rows, so the number never falls to 0.
        MoveScroll(Slot(bumpPositions, std::min(rows - 1, Count(bumpPositions))).yPosition);
    }

    ShowIfSet(holder, true);
    Animate(showClip);
    if (useShowSound)
        PlayAtSourceVolume(soundSource, showSound);
    auto_.creatingDisplay = auto_.startingDisplay = false;
    // Until this runs the button cannot dismiss the panel. A show clip of 1 second gives 1.25
    // seconds; without a clip it is 0.25.
    Start("BuffDispState", After(LengthOf(showClip) + ShownAfter, [this] { auto_.displayState = true; }));
}

void vCollectDisplay::AddRow(const std::string& name, int amount, Ref<Sprite> icon)
{
    if (!collectPrefab)
        return;
    // Being listed in tempItems is what lets a teardown or a rebuild find and remove the row.
    const Ref<Object> row = auto_.tempItems.emplace_back(Instantiate(collectPrefab, content));
    row->SetName(name + "_ColDisp");
    if (const auto parts = row->Get<vCollectDisplay_Item>()) {
        WriteIfSet(parts->itemName, name);
        WriteIfSet(parts->amount, fmt::format("{}{}", amountIndicator, amount));
        if (parts->icon)
            parts->icon->sprite = icon;
    }
}

void vCollectDisplay::Display_Destroy()
{
    Start("DisplayDestroy_Buff", DisplayDestroy_Buff());
}

Routine vCollectDisplay::DisplayDestroy_Buff()
{
    if (!auto_.displayState)
        co_return;
    events.onHide.Fire();
    // Cleared before the wait, so a second call during the hide animation stops at the check above
    // and does not repeat onHide or the sound.
    auto_.displayState = false;
    if (useHideSound)
        PlayAtSourceVolume(soundSource, hideSound);
    if (useAnim) {
        Animate(hideClip);
        co_await Seconds(LengthOf(hideClip) + RowsGoneAfter);
    }

    for (const Ref<Object>& row : std::exchange(auto_.tempItems, {}))
        Destroy(row);
    // BumpsScroll looks at the batch sizes, so the scroll must go back before the batches are
    // changed below.
    if (BumpsScroll())
        MoveScroll(auto_.origScrollY);
    auto_.fakeItems.clear();
    // The exchange also empties vItemsSaved, which lets OnFrame take the button again.
    auto_.vItems = std::exchange(auto_.vItemsSaved, {});
    if (!auto_.vItems.empty())
        Lock_State(false);

    Display_Hide();
    Start("BuffInput", After(inputWait, [this] { auto_.buffInput = false; }));
}

Routine vCollectDisplay::Display_ReCreate()
{
    Debug("Display_ReCreate Start");
    // The teardown runs as a routine of its own, so this one has to wait for it by time.
    Display_Destroy();
    co_await Seconds(LengthOf(hideClip) + RebuiltAfter);
    Display_Create();
}

void vCollectDisplay::ActionCheck(const std::string& action)
{
    if (actionBar)
        actionBar->LockUnlessCurrent(action, auto_.locked);
}

void vCollectDisplay::DisplayCheck()
{
    if (auto_.displayState)
        Animate(hideClip);
}

void vCollectDisplay::Display_Hide()
{
    ShowIfSet(holder, false);
    auto_.displayState = false;
}

void vCollectDisplay::Display_Show()
{
    if (auto_.vItems.empty() && auto_.fakeItems.empty())
        return;
    // Uses the rows already built; nothing is added or rebuilt here.
    ShowIfSet(holder, true);
    Animate(showClip);
    Start("DisplayShowBuff", After(auto_.lockWait, [this] { auto_.displayState = true; }));
}

void vCollectDisplay::Lock_StateDelay(bool newLock)
{
    Start("LockDelay", After(auto_.lockWait, [this, newLock] { auto_.locked = newLock; }));
}

bool vCollectDisplay::BumpsScroll() const
{
    return bumpScroll && scrollTrans && (auto_.vItems.size() > 1 || auto_.fakeItems.size() > 1);
}

void vCollectDisplay::MoveScroll(float height)
{
    // Callers test BumpsScroll first, which makes sure that scrollTrans is set.
    const Vec3 position = scrollTrans->LocalPosition();
    scrollTrans->SetLocalPosition({position.x, height, position.z});
}

void vCollectDisplay::Animate(Ref<AnimationClip> clip)
{
    if (useAnim)
        PlayIfSet(anim, clip);
}

void vCollectDisplay::Debug(std::string_view line) const
{
    if (useDebug)
        Log::Write(Log::Level::Info, line);
}

}  // namespace Quorvath
