#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <random>

#include "save/manager/save_scene.h"

namespace Quorvath {
namespace {

TEST(SaveManager, AKillAtAnyMomentLeavesTheOldStateOrTheNew)
{
    SaveScene scene;
    scene.Launch("useStartLoad: true, secureSave: true");
    int& lives = scene.save->ruvoData.ruvoPlayerData.lives;
    void* const page = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(page, MAP_FAILED);
    auto& lastSaved = *new (page) std::atomic<int>();

    std::mt19937 random(1);
    for (int round = 0; round < 1000 && !HasFailure(); ++round) {
        lastSaved = lives;
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        while (saver == 0) {
            ++lives;
            scene.save->RuvoData_Save();
            lastSaved = lives;
        }
        usleep(random() % 4000);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        lives = -1;
        scene.save->RuvoData_Load();
        EXPECT_TRUE(lives == lastSaved || lives == lastSaved + 1) << lives << " after " << lastSaved;
    }
    munmap(page, sizeof(int));

    // What the interrupted writes left behind does not pile up.
    scene.save->RuvoData_Save();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scene.DataFolder() + "/slot"), {}), 1);
}

}  // namespace
}  // namespace Quorvath
