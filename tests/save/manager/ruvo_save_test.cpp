/*
 * Runs the save manager inside small scenes and checks what is left on disk, in the log and in the
 * player's objects after it loads, saves, resets or fails. Many tests go through
 * SaveScene::Launch, which restarts the scene, builds the manager beside the player's stats and
 * light, and runs two frames so that the load is done. A second Launch in the same scene reads the
 * files that the first one left, which makes a round trip. RuvoData_Save writes at once, while
 * RuvoData_Update writes after a delay and needs frames to run. The closing tests check the
 * scramble, asset loading and JSON layout without a manager.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <thread>

#include "platform/content/library.h"
#include "platform/kits/character/inventory/backpack.h"
#include "platform/render/light.h"
#include "save/manager/save_lite.h"
#include "save/manager/save_scene.h"
#include "save/player/player_light.h"
#include "save/player/player_stats.h"
#include "save/records/qel_assets.h"
#include "save/records/string_obfuscator.h"
#include "support/full_disk.h"
#include "world/lives/lives.h"

namespace Quorvath {
namespace {

// Looks the instance up at each call, because a Launch builds a new player and a reference kept
// from before it would still mean the old one. The scene must already hold a Ruvo_PlayerStats that
// registers itself, as the result is dereferenced unchecked.
Ruvo_PlayerStats& Stats()
{
    return *Ruvo_PlayerStats::instance;
}

TEST(SaveManager, KeepsThePlayerAcrossLaunchesInBothForms)
{
    for (const bool isScrambled : {false, true}) {
        const std::string settings = fmt::format("useStartLoad: true, secureSave: {}", isScrambled);
        SaveScene scene;
        scene.Launch(settings);
        Stats().playerStats = {"Žofia", 4};
        // The record keeps whole seconds, so this comes back as 58 after the relaunch.
        Stats().gameTime.seconds = 58.5f;
        vPlayerLight::instance->PlayLight_SetCustom(2.5f);
        vPlayerLight::instance->Color_UpdateNoFade(Color(1, 0.75f, 0.5f));
        vPlayerLight::instance->PlayLight_ActiveState(false);
        scene.save->RuvoData_Update();
        // A frame is 0.02 s, so this runs 19 frames and the next one is the 20th. Nothing may be
        // written after 19 and the save must be there after 20, which pins the delay at 0.4 s.
        scene.RunSeconds(0.38);
        EXPECT_EQ(scene.CountLogged("Ruvo Data Saved"), 0);
        scene.RunFrames(1);
        EXPECT_EQ(scene.CountLogged("Ruvo Data Saved"), 1);
        // Plain text is indented JSON and so opens with a brace and a line break. A scrambled file
        // opens with its key byte, which is at least 127 and so can't be the brace, 123.
        EXPECT_EQ(scene.MainFile().starts_with("{\n"), !isScrambled);

        scene.Launch(settings);
        // The log runs on across both launches and each phrase matches a line for either of the
        // two data files. The first launch created both files and the second found both, hence two
        // of each.
        EXPECT_EQ(scene.CountLogged("Data Created"), 2);
        EXPECT_EQ(scene.CountLogged("Data Found"), 2);
        EXPECT_EQ(scene.save->ruvoData.ruvoVersion, "1.0");
        EXPECT_EQ(Stats().playerStats.name, "Žofia");
        EXPECT_EQ(Stats().gameTime.seconds, 58);
        EXPECT_EQ(vPlayerLight::instance->GetIntensity(), 2.5f);
        EXPECT_EQ(vPlayerLight::instance->GetColor(), Color(1, 0.75f, 0.5f));
        EXPECT_FALSE(vPlayerLight::instance->playLight->IsEnabled());
    }
}

// A file that can't be read may still be worth rescuing, so the manager has to report it, play on
// with defaults and refuse to overwrite it until a reset is asked for.
TEST(SaveManager, LeavesAnUnreadableFileAloneUntilItIsReset)
{
    // The outermost brace is left open on purpose: alone this is a record cut short, and each case
    // below adds its own ending.
    const std::string named = R"({"ruvoPlayerStatsData": {"playerStats": {"name": "Ada", "level": 2}})";
    // In order: an empty file, a cut-off record, a whole record scrambled although the manager
    // expects plain text, a list instead of an object, a number where the version is text, lives
    // of 2^32, which is one more than 32 bits can hold, and a valid record padded beyond the size
    // limit. The last would parse if it were read, so only its length can reject it.
    for (const std::string& bytes :
         {std::string(), named, StringObfuscator::Convert(named + "}"), std::string("[]"),
          named + R"(, "ruvoVersion": 3})", named + R"(, "ruvoPlayerData": {"lives": 4294967296}})",
          named + std::string(Files::MostSaveBytes, ' ') + "}"}) {
        SaveScene scene;
        ASSERT_TRUE(Files::SafeWrite(scene.MainPath(), bytes));
        scene.Launch();
        EXPECT_EQ(scene.TakeErrors(scene.MainPath()), 1);
        // Several of the files do contain "Ada". Nothing of a rejected file may reach the player,
        // not even the part that came before the fault.
        EXPECT_EQ(Stats().playerStats.name, "Default");

        // Saving twice shows that the refusal lasts and isn't used up by the first attempt. The
        // integrations file is handled separately and goes on being saved both times.
        scene.save->RuvoData_Save();
        scene.save->RuvoData_Save();
        EXPECT_EQ(scene.MainFile(), bytes);
        EXPECT_EQ(scene.CountLogged("Ruvo Data was not saved"), 2);
        EXPECT_EQ(scene.CountLogged("Integrations Data Saved"), 2);

        // A reset has to be followed by a load before there is data to write again. Of the two
        // saves below, one on each side of the load, a single one is logged as saved.
        scene.save->Reset_RuvoData();
        scene.save->RuvoData_Save();
        EXPECT_EQ(scene.CountLogged("Ruvo Data Not Found"), 1);
        scene.save->RuvoData_Load();
        scene.save->RuvoData_Save();
        EXPECT_EQ(scene.CountLogged("Ruvo Data Saved"), 1);
    }
}

/// Stands in for a writer at the other end of a pipe: while something waits to read it, it gets a record of "Piped".
class PipeWriter {
public:
    // Ignores SIGPIPE before the thread starts, because writing to a pipe whose reader has already
    // closed it would otherwise end the whole test process. The previous handler is kept for the
    // destructor to put back.
    explicit PipeWriter(const std::string& path)
        : oldHandler_(std::signal(SIGPIPE, SIG_IGN)), thread_([this, path] {
              while (!isDone_) {
                  // With O_NONBLOCK, opening a pipe for writing fails at once while nobody reads
                  // it. A blocking open would wait for a reader that may never come, and the
                  // thread would then never look at isDone_ again.
                  if (const int pipe = open(path.c_str(), O_WRONLY | O_NONBLOCK); pipe >= 0) {
                      const std::string_view record = R"({"ruvoPlayerStatsData": {"playerStats": {"name": "Piped"}}})";
                      // The result is dropped because a reader that leaves early is no concern of
                      // the writer. Closing the pipe straight after gives the reader its end of
                      // file, so it doesn't wait for more.
                      static_cast<void>(write(pipe, record.data(), record.size()));
                      close(pipe);
                      return;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
          })
    {}
    // The thread holds this object's address, so the object must stay where it was built.
    PipeWriter(const PipeWriter&) = delete;
    PipeWriter& operator=(const PipeWriter&) = delete;

    ~PipeWriter()
    {
        // The order matters: the flag ends the loop, the join waits for at most about one 10 ms
        // sleep, and only when no write can follow is the old signal handler restored.
        isDone_ = true;
        thread_.join();
        std::signal(SIGPIPE, oldHandler_);
    }

private:
    // Members are initialised in the order of their declaration. The thread has to come last,
    // since it reads isDone_ as soon as it runs and relies on the signal already being ignored.
    void (*oldHandler_)(int);
    std::atomic<bool> isDone_ = false;
    std::thread thread_;
};

// Covers a pipe and a folder in the place of the save. The manager must recognise both without
// reading them, and must not replace them with a file.
TEST(SaveManager, ASaveThatIsNoFileIsUnreadableAndLeftAsItIs)
{
    for (const bool isPipe : {false, true}) {
        SaveScene scene;
        // Neither mkfifo nor create_directory makes missing parents, so the slot folder has to be
        // there first.
        std::filesystem::create_directories(std::filesystem::path(scene.MainPath()).parent_path());
        ASSERT_TRUE(isPipe ? mkfifo(scene.MainPath().c_str(), 0600) == 0
                           : std::filesystem::create_directory(scene.MainPath()));
        // The kind is read from the directory entry without opening it, so asking about the pipe
        // can't block.
        const auto kind = std::filesystem::symlink_status(scene.MainPath()).type();
        {
            // The writer is there for the launch only, and the inner scope joins its thread before
            // the checks. If the manager did open the pipe, it would be fed a valid record and the
            // test would fail on the name "Piped" instead of hanging. The optional builds the
            // writer in place, as it can't be copied or moved.
            const std::optional<PipeWriter> writer =
                isPipe ? std::make_optional<PipeWriter>(scene.MainPath()) : std::nullopt;
            scene.Launch();
        }
        EXPECT_EQ(scene.TakeErrors(
                      fmt::format("Ruvo Data is unreadable and is left as it is: {}: cannot read {}: it is not a file",
                                  scene.MainPath(), scene.MainPath())),
                  1);
        EXPECT_EQ(Stats().playerStats.name, "Default");

        scene.save->RuvoData_Save();
        EXPECT_EQ(scene.CountLogged("Ruvo Data was not saved"), 1);
        EXPECT_EQ(scene.CountLogged("Integrations Data Saved"), 1);
        // A save that went ahead by putting a new file over the path would show up here as a
        // regular file.
        EXPECT_EQ(std::filesystem::symlink_status(scene.MainPath()).type(), kind);
    }
}

TEST(SaveManager, WritesThroughALinkToWhereThePlayerKeepsTheSaves)
{
    SaveScene scene;
    // The link's relative target is resolved from the folder that holds the link, slot, so
    // "../elsewhere/main" leads to this path. The elsewhere folder doesn't exist yet either and
    // has to be made by the first write.
    const std::string kept = scene.DataFolder() + "/elsewhere/main";
    std::filesystem::create_directories(std::filesystem::path(scene.MainPath()).parent_path());
    // Relative, and to a file that is not there yet: the first launch makes it.
    std::filesystem::create_symlink("../elsewhere/main", scene.MainPath());
    scene.Launch();
    EXPECT_EQ(scene.CountLogged("Ruvo Data Created"), 1);
    scene.save->PlayerStats_NameSet("Ada");
    scene.save->RuvoData_Save();

    scene.Launch();
    EXPECT_EQ(Stats().playerStats.name, "Ada");
    // Replacing the file at the link's own path would have turned the link into a plain file and
    // left the player's chosen place out of date.
    EXPECT_TRUE(std::filesystem::is_symlink(scene.MainPath()));
    std::string bytes;
    ASSERT_TRUE(Files::Read(kept, bytes));
    EXPECT_NE(bytes.find("Ada"), std::string::npos);
    // One entry means that the writes left no temporary file beside the target.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scene.DataFolder() + "/elsewhere"), {}), 1);
}

// Until a load has run, the manager can't know what the file holds, so writing would replace a
// real save with blank data. The second that runs here is well past the 0.4 s delay of an update.
TEST(SaveManager, WritesNothingBeforeItHasLoaded)
{
    SaveScene scene;
    ASSERT_TRUE(Files::SafeWrite(scene.MainPath(), "{}"));
    scene.Launch("useStartLoad: false");
    scene.save->PlayerStats_NameSet("Ada");
    scene.save->RuvoData_Update();
    scene.RunSeconds(1);
    EXPECT_EQ(scene.MainFile(), "{}");
}

TEST(SaveManager, AFailedWriteOfAnyFileIsAnErrorThatKeepsTheOldFileAndTheNextSaveWorks)
{
    SaveScene scene;
    const std::string& folder = scene.DataFolder();
    // The main file must stay first, because after[0] below is searched for the player's name.
    const std::vector<std::string> paths = {scene.MainPath(), folder + "/extra",
                                            fmt::format("{}/{}", folder, Backpack::FileName)};
    auto readAll = [&] {
        std::vector<std::string> contents;
        for (const std::string& path : paths) {
            EXPECT_TRUE(Files::Read(path, contents.emplace_back())) << path;
        }
        return contents;
    };

    // The save folder cannot be made while a file stands in its place.
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(Files::SafeWrite(folder, "a file where the save folder should be"));
    scene.Launch("useStartLoad: true", InventoryObjects);
    Ruvo_Save& save = *scene.save;
    vSaveLite& quickSave = *scene.At<vSaveLite>("/Pack");
    auto saveAll = [&] {
        save.RuvoData_Save();
        quickSave.Inventory_Save();
    };
    saveAll();
    // The launch fails to create the two files of the manager, and saveAll then fails for those
    // two and the backpack's: 2 + 3 errors.
    EXPECT_EQ(scene.TakeErrors("could not be written"), 2 + 3);
    ASSERT_TRUE(Files::Delete(folder));
    saveAll();
    // Both files count as created only now, by the save that succeeds. Had the failed launch
    // logged them as created as well, there would be four.
    EXPECT_EQ(scene.CountLogged("Data Created"), 2);

    // The disk is full, or fills up half way through each write.
    for (const bool isHalfWritten : {false, true}) {
        // Changes something in all three files before each failure: the player's name, the version
        // in the integrations data and the backpack's items. Without that, an untouched file
        // couldn't be told from one that was rewritten with the same bytes.
        const std::vector<std::string> before = readAll();
        const std::string name = isHalfWritten ? "Ada" : "Bea";
        save.PlayerStats_NameSet(name);
        save.integData.ruvoVersion = name;
        scene.At<Backpack>("/Pack")->AddItem({.id = 1});
        {
            const auto smallest = std::min_element(before.begin(), before.end(),
                                                   [](auto& one, auto& other) { return one.size() < other.size(); });
            // The limit is half of the smallest file, so that it cuts off even the shortest write:
            // with files of 60, 300 and 900 bytes it would be 30. Zero stands for a disk with no
            // room at all. The block ends the shortage before the next save.
            const FullDisk fullDisk(isHalfWritten ? smallest->size() / 2 : 0);
            saveAll();
        }
        EXPECT_EQ(scene.TakeErrors("could not be written"), 3);
        EXPECT_EQ(readAll(), before);

        // Nothing is changed between the failed save and this one, so the new content has to have
        // stayed in memory and must still count as unsaved.
        saveAll();
        const std::vector<std::string> after = readAll();
        for (std::size_t file = 0; file < paths.size(); ++file)
            EXPECT_NE(after[file], before[file]) << paths[file];
        EXPECT_NE(after[0].find(name), std::string::npos);
    }
    // The three entries are the slot folder, the extra file and the backpack's file; a temporary
    // file left here by a failed write would be a fourth.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 3);
}

// No frame runs between the update and the end of the scene, so the delay can't elapse and the
// write has to come from the teardown. One case restarts the game, the other loads an empty scene.
// The single log line shows that the pending save is written once, not again by the Restart inside
// the next Launch.
TEST(SaveManager, APendingSaveIsWrittenWhenTheSceneOrTheGameEnds)
{
    for (const bool quits : {false, true}) {
        SaveScene scene;
        scene.Launch();
        Stats().playerStats.level = 9;
        scene.save->RuvoData_Update();
        if (quits)
            scene.Restart();
        else
            scene.Load("[]");
        scene.Launch();
        EXPECT_EQ(Stats().playerStats.level, 9);
        EXPECT_EQ(scene.CountLogged("Ruvo Data Saved"), 1);
    }
}

// A second update neither postpones nor replaces the first. They are asked for at 0 s and 0.1 s
// and fall due at 0.4 s and 0.5 s, so the checks at 0.45 s and 0.55 s see one save and then two.
TEST(SaveManager, EachUpdateWritesOnItsOwn)
{
    SaveScene scene;
    scene.Launch();
    Stats().gameTime.seconds = 59.5f;
    scene.save->RuvoData_Update();
    scene.RunSeconds(0.1);
    scene.save->RuvoData_Update();
    scene.RunSeconds(0.35);
    EXPECT_EQ(scene.CountLogged("Ruvo Data Saved"), 1);
    scene.RunSeconds(0.1);
    EXPECT_EQ(scene.CountLogged("Ruvo Data Saved"), 2);

    Ruvo_Data data;
    ASSERT_TRUE(Reflect::FromJson(scene.MainFile(), data));
    EXPECT_EQ(data.ruvoPlayerStatsData.gameTime->seconds, 60);
}

TEST(SaveManager, CopiesAScrambledFileAsPlainTextWhileLoading)
{
    // The copies go to the working folder.
    const TemporaryFolder folder;
    // Declared after the temporary folder and therefore destroyed before it, so the process has
    // left the folder by the time it is removed, even if an assertion ends the test early.
    const struct WorkingFolder {
        std::filesystem::path before = std::filesystem::current_path();
        ~WorkingFolder() { std::filesystem::current_path(before); }
    } working;
    std::filesystem::current_path(folder.Path());
    // Gives "none" for a missing file, so that a check can tell it from an empty copy.
    const auto copy = [](const std::string& name) {
        std::string text;
        return Files::Read(name, text) ? text : "none";
    };

    constexpr std::string_view Settings = "useStartLoad: true, secureSave: true, debugJSON: true";
    SaveScene scene;
    scene.Launch(Settings);
    Stats().playerStats.name = "Ada";
    scene.save->RuvoData_Update();
    scene.RunSeconds(0.5);
    // The first launch had no file to load, and saving makes no copy, so there is none yet.
    EXPECT_EQ(copy("Ruvo_Temp.txt"), "none");

    scene.Launch(Settings);
    EXPECT_TRUE(copy("Ruvo_Temp.txt").starts_with("{\n"));
    EXPECT_NE(copy("Ruvo_Temp.txt").find("\"Ada\""), std::string::npos);
    EXPECT_TRUE(copy("Integrations_Temp.txt").starts_with("{\n"));

    // A copy that cannot be made takes nothing from the load.
    ASSERT_TRUE(Files::Delete("Ruvo_Temp.txt"));
    // A folder of the same name keeps the copy from being written, while the load itself must
    // still succeed.
    std::filesystem::create_directory("Ruvo_Temp.txt");
    scene.Launch(Settings);
    EXPECT_EQ(scene.CountLogged("No debug copy of Ruvo Data"), 1);
    EXPECT_EQ(Stats().playerStats.name, "Ada");
}

// The defaults come from the settings menu, so a manager that has none writes its new file with
// zeros and with useDefaults off.
TEST(SaveManager, ANewFileHoldsTheDefaultSettingsOnlyBesideASettingsMenu)
{
    for (const bool hasMenu : {false, true}) {
        TestScene scene;
        scene.Load(fmt::format(R"(
- name: Menu
  components:
    SettingsMenu: {{}}
- name: Save
  components:
    Ruvo_Save: {{useStartLoad: true, ruvoDataName: main, integDataName: extra, {}}}
)",
                               hasMenu ? "settingsMenu: /Menu" : ""));
        // As in SaveScene::Launch, two frames are enough for the manager to load and to create its
        // file.
        scene.RunFrames(2);
        std::string text;
        ASSERT_TRUE(Files::Read(scene.DataFolder() + "/main", text));
        Ruvo_Data data;
        ASSERT_TRUE(Reflect::FromJson(text, data));

        const Ruvo_Settings& settings = data.ruvoSettings;
        const Settings_GameplayDefaults& gameplay = *settings.regular->setDefaults->setGameplay_Defs;
        EXPECT_EQ(gameplay.useDefaults, hasMenu);
        EXPECT_EQ(gameplay.cameraSpeed, hasMenu ? 8 : 0);
        EXPECT_EQ(settings.regular->setDefaults->setSoundDisp_Defs->soundEffects, hasMenu ? 0.7f : 0);
        EXPECT_EQ(settings.advanced->setAdvDefaults->settAdv_GraphicsDefs->vSync, hasMenu ? 1 : 0);
        // Only the default group is filled in. The player's own choices start at zero with or
        // without a menu.
        EXPECT_EQ(settings.advanced->setAdvCustom->settAdv_Graphics->vSync, 0);
    }
}

TEST(SaveManager, RestoresTheStatsAndLivesOnlyWhereTheFileHoldsThem)
{
    // An empty name together with level 0 counts as no stats at all, so the second case keeps
    // "Default" and 1, but either one alone makes the record count, as in the last two. Lives of 0
    // are a real value and are restored, while a file without lives leaves the 3 that the scene
    // starts with.
    const struct {
        std::string_view file;
        std::string name;
        int level, lives;
    } cases[] = {
        {"{}", "Default", 1, 3},
        {R"({"ruvoPlayerStatsData": {"playerStats": {"name": "", "level": 0}}, "ruvoPlayerData": {"lives": 0}})",
         "Default", 1, 0},
        {R"({"ruvoPlayerStatsData": {"playerStats": {"name": "", "level": 3}}, "ruvoPlayerData": {"lives": 2}})", "", 3,
         2},
        {R"({"ruvoPlayerStatsData": {"playerStats": {"name": "Ada", "level": 0}}})", "Ada", 0, 3},
    };
    for (const auto& [file, name, level, lives] : cases) {
        TestScene scene;
        ASSERT_TRUE(Files::SafeWrite(scene.DataFolder() + "/main", file));
        scene.Load(R"(
- name: Player
  components:
    Ruvo_PlayerStats: {createInstance: true}
    vLives: {createInstance: true, startLives: 3, maxLives: 3, lifeIndicators: [First]}
  children: [{name: First}]
- name: Save
  components:
    Ruvo_Save: {useStartLoad: true, ruvoDataName: main, integDataName: extra}
)");
        scene.RunFrames(2);
        // The manager's own record has to agree with the player too, including where the file held
        // nothing and the defaults were taken over.
        const auto& saved = scene.At<Ruvo_Save>("/Save")->ruvoData.ruvoPlayerStatsData.playerStats;

        EXPECT_EQ(Stats().playerStats.name, name) << file;
        EXPECT_EQ(Stats().playerStats.level, level) << file;
        EXPECT_EQ(saved->name, name) << file;
        EXPECT_EQ(saved->level, level) << file;
        EXPECT_EQ(scene.At<vLives>("/Player")->curLives, lives) << file;
        EXPECT_EQ(scene.At("/Player/First")->IsActiveSelf(), lives > 0) << file;
    }
}

// The player here doesn't register an instance, so the load finds no stats to work with. Setting a
// name must still build a record, with level 1, instead of relying on one from the file.
TEST(SaveManager, BuildsTheStatsRecordsThatTheFileLacks)
{
    TestScene scene;
    ASSERT_TRUE(Files::SafeWrite(scene.DataFolder() + "/main", "{}"));
    scene.Load(R"(
- name: Player
  components:
    Ruvo_PlayerStats: {trackTime: true}
- name: Save
  components:
    Ruvo_Save: {useStartLoad: true, ruvoDataName: main, integDataName: extra}
)");
    scene.RunFrames(2);
    const Ref<Ruvo_Save> save = scene.At<Ruvo_Save>("/Save");
    // Reads the file back from disk each time, so the checks see what was written and not what the
    // manager holds in memory.
    const auto written = [&] {
        std::string text;
        EXPECT_TRUE(Files::Read(scene.DataFolder() + "/main", text));
        Ruvo_Data data;
        EXPECT_TRUE(Reflect::FromJson(text, data));
        return data.ruvoPlayerStatsData;
    };

    save->PlayerStats_NameSet("Ada");
    save->RuvoData_Save();
    EXPECT_EQ(written().playerStats->name, "Ada");
    EXPECT_EQ(written().playerStats->level, 1);

    // A player's stats that turn up after the load are gathered into records that the file did not have.
    save->ruvoData.ruvoPlayerStatsData = {};
    // From here on the component is the source: its name "Default" replaces the "Ada" that was set
    // on the record, and its 3.4 seconds are saved as 3.
    save->playerStats = scene.At<Ruvo_PlayerStats>("/Player");
    save->playerStats->gameTime = {.hours = 1, .minutes = 2, .seconds = 3.4f};
    save->RuvoData_Update();
    scene.RunSeconds(0.5);
    EXPECT_EQ(written().playerStats->name, "Default");
    EXPECT_EQ(written().gameTime->hours, 1);
    EXPECT_EQ(written().gameTime->minutes, 2);
    EXPECT_EQ(written().gameTime->seconds, 3);
}

TEST(SaveManager, TheRestoredLightFadesInOnceThePlayerIsPlaced)
{
    // Without automatic travel nothing moves the player; without a game controller the travel cannot begin; a light
    // that is not the registered one is not the one that the travel releases when it ends.
    const struct {
        std::string_view save, game, light;
    } cases[] = {
        {"autoTravel: false", "", "createInstance: true"},
        {"autoTravel: true", "", "createInstance: true"},
        {"autoTravel: true, initWait: 0.3, playLight: /Player", "GameController: {}", "createInstance: false"},
        {"autoTravel: true, initWait: 0.3", "GameController: {}", "createInstance: true"},
    };
    constexpr std::string_view SlowArrival = "initEvents: {useLateTravel: true, lateTravelDelay: 0.5}";
    for (const auto& [save, game, light] : cases) {
        TestScene scene;
        // Areas and locations count from 1 in the file, so 1 and 1 mean the first entry of each
        // list, which is Home at x = 5.
        ASSERT_TRUE(Files::SafeWrite(scene.DataFolder() + "/main",
                                     R"({"ruvoPlayerData": {"curArea": 1, "curLocation": 1, "lightIntensity": 2}})"));
        scene.Load(fmt::format(R"(
- name: Player
  components:
    PlayerController: {{gravity: 0}}
    Light: {{}}
    vPlayerLight: {{{}, playLight: ., useFade: true, fadeSpeed: 10, saveIntensity: true}}
- name: Home
  position: [5, 0, 0]
- name: Game
  components:
    {}
    vEasyTravel: {{{}, areas: [{{location: [{{travelTrans: /Home}}]}}]}}
    Ruvo_Save: {{useStartLoad: true, ruvoDataName: main, integDataName: extra, {}}}
)",
                               light, game, SlowArrival, save));
        // Leaves room for the 0.3 s initial wait, the 0.5 s late travel and the fade that follows.
        scene.RunSeconds(2);

        const Ref<vPlayerLight> playerLight = scene.At<vPlayerLight>("/Player");
        // The light must end up unlocked and at its saved intensity in every case, whether or not
        // a travel took place to release it. The position shows which cases did travel: the two
        // with a game controller.
        EXPECT_FALSE(playerLight->locked) << save;
        EXPECT_EQ(playerLight->GetIntensity(), 2) << save;
        EXPECT_EQ(scene.At("/Player")->Position().x, game.empty() ? 0 : 5) << save;
    }
}

// The first byte is the key, and each later byte is the plain one plus the key, modulo 256. With
// key 0xfd, "{" (0x7b) gives 0x178 and is stored as 0x78.
TEST(SaveFiles, ScrambleEachByteWithTheLeadingKey)
{
    EXPECT_EQ(StringObfuscator::Parse("\xfd\x78\x7a"), "{}");
    // The key differs from call to call, so many draws are needed to test its range. The letter
    // takes two bytes in UTF-8, 0xd0 and 0xb6, which also covers bytes above 127: with key 127
    // they become 0x4f and 0x35.
    for (int draw = 0; draw < 1000; ++draw) {
        const std::string bytes = StringObfuscator::Convert("ж");
        const int key = static_cast<unsigned char>(bytes[0]);
        ASSERT_TRUE(key >= 127 && key <= 253) << key;
        ASSERT_EQ(bytes.substr(1), std::string({static_cast<char>(key + 0xd0), static_cast<char>(key + 0xb6)}));
    }
}

// The type line of an asset selects its class, and an enum field is read by the name of its value.
TEST(SaveFiles, TheMenuTextAssetsLoadFromContent)
{
    TestScene scene;
    scene.Provide("assets/enums", "type: Qel_InternEnums\n");
    scene.Provide("assets/texts", "type: Qel_MenusLocData\ncurrentLanguage: Spanish\n");
    EXPECT_TRUE(LoadAsset<Qel_InternEnums>("assets/enums"));
    EXPECT_EQ(LoadAsset<Qel_MenusLocData>("assets/texts")->currentLanguage, Qel_InternEnums::Language::Spanish);
}

// Saves of existing players depend on these names, so renaming, moving or retyping a field has to
// fail here.
TEST(SaveFiles, KeepTheirKeysAndOrder)
{
    Ruvo_Data data;
    // Puts one element in each nested list, since an empty list would hide the keys of its
    // elements.
    data.ruvoAreaData.areas.emplace_back().location.emplace_back();
    data.ruvoBossData.bosses.emplace_back();
    data.ruvoItemPickupsData.areas.emplace_back()
        .location.emplace_back()
        .items.emplace_back()
        .itemsHolders.emplace_back();
    data.ruvoMessages.messagesOther.emplace_back();
    // The braces are a name followed by five lists of one element each: chests, doors, fake walls,
    // fog walls and rest areas.
    data.ruvoWorldData.areas.emplace_back().location.push_back({"", {{}}, {{}}, {{}}, {{}}, {{}}});

    std::string text = Reflect::ToJson(data);
    // Drops layout and quotes, so that only keys, order and values are compared; an empty string
    // is then simply nothing after its colon. The default of -1 for lives is what lets a load tell
    // "not saved" from 0.
    std::erase_if(text, [](char letter) { return letter == ' ' || letter == '\n' || letter == '"'; });
    EXPECT_EQ(
        text,
        "{ruvoVersion:,ruvoAreaData:{areas:[{name:,unlocked:false,location:[{name:,unlocked:false}]}]},"
        "ruvoBossData:{bosses:[{identifier:,isDead:false,objectActive:false,dropItemActive:false}]},"
        "ruvoItemPickupsData:{areas:[{name:,unlocked:false,location:[{name:,unlocked:false,items:[{name:,"
        "unlocked:false,amount:0,curCollected:0,itemsHolders:[{collected:false}]}],curCollected:0}],"
        "curCollected:0}],curCollected:0},ruvoMenuData:{restMenuItems:[],emotes:[]},"
        "ruvoMessages:{messagesPlayer:[],messagesOther:[{message:,area:,userName:,position:{x:0.0,y:0.0,z:0.0},"
        "rotation:{x:0.0,y:0.0,z:0.0,w:1.0},ratePos:0,rateNeg:0}]},"
        "ruvoPlayerData:{curArea:0,curLocation:0,lives:-1,lightOn:false,lightIntensity:0.0,"
        "lightColor:{r:1.0,g:1.0,b:1.0,a:1.0}},"
        "ruvoPlayerStatsData:{gameTime:{hours:0,minutes:0,seconds:0},playerStats:{name:,level:0}},"
        "ruvoSettings:{regular:{setDefaults:{setGameplay_Defs:{useDefaults:false,camXAxis:0,camYAxis:0,"
        "cameraSpeed:0.0,contVibration:0.0,mouseSpeed:0.0},setSoundDisp_Defs:{useDefaults:false,music:0.0,"
        "ambience:0.0,soundEffects:0.0,voices:0.0,blood:false,subtitles:false,hud:false},"
        "setGraphics_Defs:{useDefaults:false,screenMode:0,resolution:0,quality:0}},"
        "setCustom:{setGameplay:{camXAxis:0,camYAxis:0,cameraSpeed:0.0,contVibration:0.0,mouseSpeed:0.0},"
        "setSoundDisp:{music:0.0,ambience:0.0,soundEffects:0.0,voices:0.0,blood:false,subtitles:false,hud:false},"
        "setGraphics:{screenMode:0,resolution:0,quality:0}}},advanced:{setAdvDefaults:{settAdv_GraphicsDefs:{"
        "useDefaults:false,antiAliasing:0,anisotropic:0,blendWeights:0,shadowCascades:0,textureQuality:0,vSync:0}},"
        "setAdvCustom:{settAdv_Graphics:{antiAliasing:0,anisotropic:0,blendWeights:0,shadowCascades:0,"
        "textureQuality:0,vSync:0}}}},"
        "ruvoWorldData:{areas:[{name:,location:[{name:,chests:[{name:,isOpen:false,itemCollected:false}],"
        "doors:[{name:,isOpen:false}],fakeWalls:[{name:,isActive:false}],fogWalls:[{name:,isActive:false}],"
        "restAreas:[{name:,isActivated:false}]}]}]}}");
}

}  // namespace
}  // namespace Quorvath
