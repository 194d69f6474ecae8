/*
 * Follows items from pickup through the backpack to their use, to the saved file and back. The
 * backpack shares its contents with others: guns appear in the Arsenal and rounds in the
 * AmmoPouch, so the tests ask those as well. Input comes from key presses in an Arena, whose
 * catalogue defines the ids 1, 2 and 14.
 */
#include "platform/kits/character/inventory/backpack.h"

#include "arena.h"
#include "platform/kits/character/inventory/inventory_window.h"
#include "platform/kits/character/weapons/ammo_pouch.h"
#include "platform/kits/character/weapons/arsenal.h"
#include "platform/kits/character/weapons/gun.h"

namespace Quorvath {
namespace {

TEST(Backpack, KeepsPickupsAcrossARestart)
{
    // The crate has no position and so lies at the origin, within reach of the player.
    Arena arena(R"(
- name: Crate
  components:
    SphereCollider: {isTrigger: true}
    ActionTrigger: {}
    ItemCollection: {items: [{id: 1, amount: 3}, {id: 2, autoEquip: true}, {id: 14, amount: 20}]}
)");
    arena.Press("Q");
    EXPECT_FALSE(arena.At<Arsenal>("/Player")->GunInHand()) << "the rifle is not owned yet";
    arena.Press("E");
    EXPECT_FALSE(FindByName("Crate"));
    // One shot makes the loaded count differ from a fresh gun's, so the 11 below must come from
    // the file.
    arena.Press("Mouse0");
    arena.At<Backpack>("/Player")->Save();

    arena.Restart();
    // Built without the crate, so whatever the backpack holds afterwards was loaded.
    arena.Build("");
    arena.At<Backpack>("/Player")->Load();
    // Loading replaces the contents and does not add to them: 3 bandages, not 6.
    arena.At<Backpack>("/Player")->Load();
    EXPECT_EQ(arena.At<Backpack>("/Player")->AmountOf(1), 3);
    EXPECT_EQ(arena.At<AmmoPouch>("/Player")->AmountOf(14), 20);
    EXPECT_EQ(arena.At<Arsenal>("/Player")->GunInHand()->loaded, 11);
}

TEST(Backpack, ReportsADamagedFileAndLeavesItAlone)
{
    Arena arena;
    const std::string path = arena.DataFolder() + "/InventoryData.json";
    const std::string damaged = R"({"items": [{"id": 1, "amo)";
    ASSERT_TRUE(Files::SafeWrite(path, damaged));
    const auto backpack = arena.At<Backpack>("/Player");
    // Added before the failed load, which must not empty the backpack.
    backpack->AddItem({.id = 1});
    backpack->Load();
    // Saving now would destroy what might still be recovered, so it is refused; that is the second
    // of the two errors.
    backpack->Save();

    std::string text;
    ASSERT_TRUE(Files::Read(path, text));
    EXPECT_EQ(text, damaged);
    EXPECT_EQ(backpack->AmountOf(1), 1);
    EXPECT_EQ(arena.TakeErrors("InventoryData.json cannot be read"), 2);
}

TEST(Backpack, WindowWorksByKeyboardAlone)
{
    // One list serves as window, items and equipment, so all rows stand in a single column.
    Arena arena(R"(
- {name: Row, active: false, components: {Button: {}}}
- name: Canvas
  components: {Canvas: {}, InventoryWindow: {window: List, itemList: List, equipmentList: List, row: /Row}}
  children: [{name: List, components: {VerticalList: {}}}]
)");
    const auto backpack = arena.At<Backpack>("/Player");
    const auto window = arena.At<InventoryWindow>("/Canvas");
    backpack->AddItem({.id = 1, .amount = 2});
    backpack->AddItem({.id = 2});

    // A medkit is kept while there is nothing to heal.
    window->Open();
    arena.RunFrames(2);
    arena.Press("Return");
    arena.RunFrames(2);
    EXPECT_EQ(backpack->AmountOf(1), 2);
    window->Close();
    arena.RunFrames(2);

    arena.player->Hurt(80);
    window->Open();
    arena.RunFrames(2);
    // Hurt leaves 20 health. Two presses use up the bandages, 20 + 30 + 30 = 80; their row is then
    // gone and the third press lands on the rifle.
    for (int press = 0; press < 3; ++press) {
        arena.Press("Return");
        arena.RunFrames(2);
    }
    EXPECT_EQ(arena.player->currentHealth, 80);
    EXPECT_EQ(backpack->AmountOf(1), 0);
    EXPECT_TRUE(arena.At<Arsenal>("/Player")->GunInHand());

    arena.Press("Backspace");
    EXPECT_FALSE(window->window->IsActive());
    // While equipLocked is set, Q must leave the gun in the hand.
    window->equipLocked = true;
    arena.Press("Q");
    EXPECT_TRUE(arena.At<Arsenal>("/Player")->GunInHand());
}

}  // namespace
}  // namespace Quorvath
