/*
 * Checks the core services one at a time: replacing files, UTF-8 validation, random streams,
 * rotations and the wall clock. The file tests work on the real file system inside a
 * TemporaryFolder and read the result back through Files::Read. The others compare returned
 * values, and only the culture test needs a running scene, because its clock moves with the
 * frames.
 */
#include <filesystem>
#include <set>

#include "platform/core/culture.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "support/full_disk.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

TEST(SafeWrite, AFailureLeavesTheOldFileAndNothingElse)
{
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/new/folder/save";
    ASSERT_TRUE(Files::SafeWrite(path, "old"));
    {
        // The block ends fullDisk's life before the checks below, which need a working disk again.
        const FullDisk fullDisk(10);
        EXPECT_FALSE(Files::SafeWrite(path, std::string(100, 'x')));
    }
    // By now path is a file, so no folder can be made under that name and the write has to fail.
    EXPECT_FALSE(Files::SafeWrite(path + "/below a file", "x"));

    std::string bytes;
    ASSERT_TRUE(Files::Read(path, bytes));
    EXPECT_EQ(bytes, "old");
    EXPECT_FALSE(Files::Exists(path + ".tmp"));
}

TEST(SafeWrite, GoesThroughSymbolicLinksToTheFileTheyLeadTo)
{
    const TemporaryFolder folder;
    const std::string& top = folder.Path();
    std::filesystem::create_directory(top + "/kept");
    // The first link is relative and resolves from its own folder, the second is absolute. The
    // file at the end does not exist yet, so the write must create it there without replacing
    // either link.
    std::filesystem::create_symlink("kept/middle", top + "/save");
    std::filesystem::create_symlink(top + "/kept/file", top + "/kept/middle");
    ASSERT_TRUE(Files::SafeWrite(top + "/save", "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(top + "/save"));
    EXPECT_TRUE(std::filesystem::is_symlink(top + "/kept/middle"));
    std::string bytes;
    ASSERT_TRUE(Files::Read(top + "/kept/file", bytes));
    EXPECT_EQ(bytes, "new");

    // Links that lead round in a ring lead to no file, and stay as they are.
    std::filesystem::create_symlink("ring", top + "/round");
    std::filesystem::create_symlink("round", top + "/ring");
    const Outcome written = Files::SafeWrite(top + "/round", "x");
    EXPECT_FALSE(written);
    EXPECT_NE(written.Cause().find("Too many levels of symbolic links"), std::string::npos) << written.Cause();
    EXPECT_EQ(std::filesystem::read_symlink(top + "/round"), "ring");
}

TEST(Text, TellsUtf8FromOtherBytes)
{
    // The bad cases are a lead byte with nothing after it, one followed by a plain character, a
    // sequence cut short, an overlong slash, the surrogate U+D800, and U+110000, one past the last
    // code point. A written U+FFFD is valid, so looking for that character is no test of damage.
    const struct {
        std::string_view text;
        bool isUtf8;
    } cases[] = {
        {"", true},
        {"Plain", true},
        {"\u017dofia \u2615 \U0001F600", true},
        {"\ufffd, written as such", true},
        {"Caf\xe9", false},
        {"\xc3(", false},
        {"cut \xe2\x82", false},
        {"\xc0\xaf", false},
        {"\xed\xa0\x80", false},
        {"\xf4\x90\x80\x80", false},
    };
    for (const auto& [text, isUtf8] : cases)
        EXPECT_EQ(IsUtf8(text), isUtf8) << text;
}

TEST(Random, IntegerRangesExcludeTheirEndAndASeedRepeats)
{
    RandomStream stream(7);
    RandomStream twin(7);
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        const int number = stream.Range(-1, 3);
        drawn.insert(number);
        EXPECT_EQ(number, twin.Range(-1, 3));
    }
    EXPECT_EQ(drawn, (std::set{-1, 0, 1, 2}));
    // A range whose end is not above its start yields the start.
    EXPECT_EQ(stream.Range(5, 2), 5);
    EXPECT_EQ(stream.Range(2.5f, 2.5f), 2.5f);
}

TEST(Math, RotationsFollowTheAxesAndSurviveTheirCorners)
{
    EXPECT_TRUE(IsNear(Euler(0, 90, 0) * WorldForward, WorldRight));
    // At a pitch of 90 yaw and roll turn about the same axis, so many angle sets give one
    // rotation; the set with zero roll is expected back.
    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(300, 5, 350), Vec3(90, 40, 0)})
        EXPECT_TRUE(IsNear(EulerAngles(Euler(angles)), angles, 0.05f));
    // Straight up and down run parallel to the usual up vector, and straight back leaves no unique
    // axis for the half turn.
    for (const Vec3& direction : {WorldUp, -WorldUp, -WorldForward, Normalized({1, 2, 3})}) {
        EXPECT_TRUE(IsNear(LookRotation(direction) * WorldForward, direction));
        EXPECT_TRUE(IsNear(FromToRotation(WorldForward, direction) * WorldForward, direction));
    }
    EXPECT_EQ(LookRotation({}), Quat());
}

TEST(Culture, TheWallClockFollowsTheFramesInARepeatableRun)
{
    TestScene scene;
    scene.RunSeconds(61);
    EXPECT_EQ(Culture::DateAndTime(WallClock::Now()), "06/01/24 12:01:01");
    EXPECT_TRUE(Culture::Uses24Hours());
}

}  // namespace
}  // namespace Quorvath
