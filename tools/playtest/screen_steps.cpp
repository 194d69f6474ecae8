/*
 * Adds the steps that take screenshots, set the screen size and the quality level, and compare the
 * quality and the cursor with what a script expects. Each entry pairs a function for the running
 * game with a check for planning time, so the checks look at the node alone and not at the game.
 */
#include "app/desktop/offscreen.h"
#include "platform/render/quality.h"
#include "playtest/steps.h"

namespace Quorvath::Playtest {
namespace {

using Content::Node;

Resolution ReadResolution(const Node& size)
{
    constexpr float LongestSide = 8192;
    const auto sides = Content::Reader().Read<Vec2>(size);
    // The limits are tested before rounding: 0.9 is refused although it would round to 1, while
    // 1280.4 passes and becomes 1280.
    if (std::min(sides.x, sides.y) < 1 || std::max(sides.x, sides.y) > LongestSide)
        size.FailExpecting("a width and a height from 1 to 8192");
    return {RoundToInt(sides.x), RoundToInt(sides.y)};
}

void CheckFileName(const Node& name)
{
    // The name is put between the shots folder and `.png`, so a slash would lead into another
    // folder.
    if (name.Text().empty() || name.Text().find('/') != std::string::npos)
        name.FailExpecting("a file name without a folder");
}

void Screenshot(Session& session, const Node& name)
{
    const std::string& folder = session.GetOptions().shotsFolder;
    if (folder.empty())
        return;
    Desktop::Offscreen offscreen;
    offscreen.Draw();
    offscreen.Save(fmt::format("{}/{}.png", folder, name.Text()));
}

void ExpectQuality(Session&, const Node& expected)
{
    const Quality& quality = Quality::Get();
    for (const Node& entry : expected.Map()) {
        // Any key but `level` is taken as antiAliasing, which holds because the step's check
        // admits only these two.
        const int found = entry.key == "level" ? quality.Level() : quality.antiAliasing;
        if (found != Content::Reader().Read<int>(entry))
            entry.Fail(fmt::format("{}: expected {}, found {}", entry.key, entry.Show(), found));
    }
}

void ExpectCursor(Session&, const Node& expected)
{
    const Cursor& cursor = Cursor::Get();
    // Visible and unlocked is Free, hidden and locked is Captured; two equal flags fit neither and
    // give "half free".
    const std::string_view found = cursor.visible == cursor.locked ? "half free" : cursor.locked ? "Captured" : "Free";
    if (found != expected.text)
        expected.Fail(fmt::format("the cursor: expected {}, found {}", expected.text, found));
}

}  // namespace

void AddScreenSteps(StepTable& steps)
{
    steps["screenshot"] = {Screenshot, CheckFileName};
    steps["screen"] = {[](Session&, const Node& size) { Screen::Get().SetResolution(ReadResolution(size), false); },
                       [](const Node& size) { ReadResolution(size); }};
    steps["quality"] = {
        [](Session&, const Node& level) { Quality::Get().SetLevel(Content::Reader().Read<int>(level)); },
        [](const Node& level) { Content::Reader().Read<int>(level); }};
    steps["expect_quality"] = {ExpectQuality, [](const Node& fields) { fields.AllowKeys({"level", "antiAliasing"}); }};
    steps["expect_cursor"] = {ExpectCursor, CheckText};
}

}  // namespace Quorvath::Playtest
