#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <random>

#include "platform/kits/character/inventory/backpack.h"
#include "save/manager/save_lite.h"
#include "save/manager/save_scene.h"

namespace Quorvath {
namespace {

constexpr int Rounds = 1000;

/// Saves a count that grows by one with each save, in a process of its own that is killed at a random moment once it
/// has saved at least once, and then loads what it left: the last count that it finished, or the one that it was
/// writing.
void ExpectEveryKillToLeaveTheOldOrTheNew(const std::function<void(int)>& save, const std::function<int()>& load)
{
    void* const page = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(page, MAP_FAILED);
    auto& lastSaved = *new (page) std::atomic<int>();

    std::mt19937 random(1);
    int loaded = load();
    for (int round = 0; round < Rounds && !testing::Test::HasFailure(); ++round) {
        lastSaved = loaded;
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        while (saver == 0) {
            save(lastSaved + 1);
            ++lastSaved;
        }
        // The moment falls within the first few saves after the first, which take a millisecond or two each.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (lastSaved == loaded && std::chrono::steady_clock::now() < deadline)
            usleep(100);
        usleep(random() % 4000);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        ASSERT_GT(lastSaved, loaded) << "no save was finished";
        loaded = load();
        EXPECT_TRUE(loaded == lastSaved || loaded == lastSaved + 1) << loaded << " after " << lastSaved;
    }
    munmap(page, sizeof(int));
}

TEST(SaveManager, AKillAtAnyMomentLeavesTheOldStateOrTheNewInBothForms)
{
    for (const bool isScrambled : {false, true}) {
        SCOPED_TRACE(isScrambled ? "scrambled" : "plain");
        SaveScene scene;
        scene.Launch(fmt::format("useStartLoad: true, secureSave: {}", isScrambled));
        Ruvo_Save& save = *scene.save;
        int& lives = save.ruvoData.ruvoPlayerData.lives;
        ExpectEveryKillToLeaveTheOldOrTheNew(
            [&](int count) {
                lives = count;
                save.RuvoData_Save();
            },
            [&] {
                lives = -1;
                save.RuvoData_Load();
                return lives;
            });

        // What the interrupted writes left behind does not pile up.
        save.RuvoData_Save();
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scene.DataFolder() + "/slot"), {}), 1);
        EXPECT_FALSE(Files::Exists(scene.DataFolder() + "/extra.tmp"));
    }
}

TEST(SaveManager, AKillAtAnyMomentOfAQuickSaveLeavesTheOldInventoryOrTheNew)
{
    SaveScene scene;
    scene.Launch("useStartLoad: true", InventoryObjects);
    Backpack& backpack = *scene.At<Backpack>("/Pack");
    vSaveLite& quickSave = *scene.At<vSaveLite>("/Pack");
    ExpectEveryKillToLeaveTheOldOrTheNew(
        [&](int count) {
            backpack.stacks.clear();
            backpack.AddItem({.id = 1, .amount = count});
            quickSave.Inventory_Save();
        },
        [&] {
            backpack.stacks.clear();
            quickSave.Inventory_Load();
            return backpack.AmountOf(1);
        });

    quickSave.Inventory_Save();
    EXPECT_FALSE(Files::Exists(fmt::format("{}/{}.tmp", scene.DataFolder(), Backpack::FileName)));
}

}  // namespace
}  // namespace Quorvath
