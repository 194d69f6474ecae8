/*
 * Times two paths through the menus: counting a pickup, and opening a list of messages. Each
 * benchmark loads a scene that holds the manager, fills the manager's lists in code through its
 * static instance, and calls its setup before the timing. The pickup loop calls the manager alone,
 * while the message loop runs game frames too.
 */
#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "menus/messages/message_menu.h"
#include "platform/ui/text.h"
#include "world/pickups/item_pickups_manager.h"

namespace Quorvath {
namespace {

/// 5 areas of 10 locations of 10 kinds, each with a pickup and a counter in the window.
void PickupCollect(benchmark::State& state)
{
    BenchGame game(state);
    game.Load("objects: [{name: Finds, components: {ItemPickups_Manager: {pickupSettings: {displayType: Divide}}}}]");
    ItemPickups_Manager& manager = *ItemPickups_Manager::instance;
    // Each inner pair of braces is a count and a value to repeat: 5 areas of 10 locations of 10
    // items make 500 items. The menu's lists get the same shape, because the loops below walk both
    // in step.
    manager.pickupSettings.areasData.assign(5, {.locationData = {10, {.itemsData = {10, {.amount = 1}}}}});
    manager.pickupSettings.pickupMenu.areasMenu.assign(5, {.location = {10, {.items = {10, {.unlocked = true}}}}});
    Ref<Object> pickup;
    for (auto [menu, area] : Paired(manager.pickupSettings.pickupMenu.areasMenu, manager.pickupSettings.areasData)) {
        for (auto [page, location] : Paired(menu.location, area.locationData)) {
            for (auto [row, kind] : Paired(page.items, location.itemsData)) {
                row.displayMenu.countText = Object::Create("Count")->Add<Text>();
                // The assignment inside the braces also keeps the object, so after the loops
                // pickup is the very last one made, in area 4, location 9, item 9. A search from
                // the front would come to it last.
                kind.itemsHolders.push_back({pickup = Object::Create("Pickup")});
            }
        }
    }
    // Comes after the loops, so that the setup finds the texts and holders in place.
    manager.StartInit();
    for (auto _ : state)
        manager.Item_Pickup(pickup, 1, 1);
}
BENCHMARK(PickupCollect);

/// With 100 notes: the opening, and the frame in which their rows start.
void MessageMenuOpen(benchmark::State& state)
{
    BenchGame game(state);
    game.Provide("templates/note", "components: {MessageAction: {}}");
    // The holder names its own object by a dot and its children by name, so the names here and
    // under children must agree.
    game.Provide("templates/row", R"(
components:
  Button: {}
  HorizontalList: {}
  EventTrigger: {triggers: [{event: PointerEnter}, {event: Select}]}
  MessageHolder: {button: ., eventTrigger: ., onSelect: ., highlight: Mark, area: Area, message: Note, ratePos: Up, rateNeg: Down}
children:
  - {name: Mark, components: {Image: {}}}
  - {name: Area, components: {Text: {}}}
  - {name: Note, components: {Text: {}}}
  - {name: Up, components: {Text: {}}}
  - {name: Down, components: {Text: {}}}
)");
    game.Load(R"(
objects:
  - name: Notes
    components:
      MessageMenu:
        createInstance: true
        holder: Window
        messageWorldPrefab: !asset templates/note
        messageDisplay: {messageUIPrefab: !asset templates/row, writtenParent: Window}
    children: [{name: Window, components: {Canvas: {}, VerticalList: {}}}]
)");
    MessageMenu& menu = *MessageMenu::instance;
    // The messages must be in the list before anything is created from it or shown.
    menu.messagesPlayer.assign(100, {.message = "Beware of the dog", .area = "Waterfront"});
    menu.MessagesWorld_Create();
    for (auto _ : state) {
        menu.Menu_Show();
        game.RunFrame();
        // The closing is not timed, but it has to run, with some frames to finish in, so that the
        // next pass opens a closed menu again.
        state.PauseTiming();
        menu.Menu_Hide();
        game.RunSeconds(0.2);
        state.ResumeTiming();
    }
}
BENCHMARK(MessageMenuOpen);

}  // namespace
}  // namespace Quorvath
