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
    if (std::min(sides.x, sides.y) < 1 || std::max(sides.x, sides.y) > LongestSide)
        size.FailExpecting("a width and a height from 1 to 8192");
    return {RoundToInt(sides.x), RoundToInt(sides.y)};
}

void CheckFileName(const Node& name)
{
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

}  // namespace

void AddScreenSteps(StepTable& steps)
{
    steps["screenshot"] = {Screenshot, CheckFileName};
    steps["screen"] = {[](Session&, const Node& size) { Screen::Get().SetResolution(ReadResolution(size), false); },
                       [](const Node& size) { ReadResolution(size); }};
    steps["quality"] = {
        [](Session&, const Node& level) { Quality::Get().SetLevel(Content::Reader().Read<int>(level)); },
        [](const Node& level) { Content::Reader().Read<int>(level); }};
}

}  // namespace Quorvath::Playtest
