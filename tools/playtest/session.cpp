/*
 * Runs the game for one script and keeps its log. Launch boots an engine, hands the script's own
 * content to the library and loads the scene, in that order, because the library is reached
 * through the engine. The log, the claims and the data folder belong to the session and not to the
 * engine, so they last through a restart.
 */
#include "playtest/session.h"

#include <cstdio>

#include "app/boot.h"
#include "platform/content/library.h"
#include "platform/content/scenes.h"
#include "platform/kits/network/network.h"
#include "platform/scene/find.h"

namespace Quorvath::Playtest {
namespace {

bool Holds(std::string_view line, std::string_view text)
{
    return line.find(text) != std::string_view::npos;
}

}  // namespace

Session::Session(Options options, Content::Node script) : options_(std::move(options)), script_(std::move(script))
{
    if (options_.dataFolder.empty())
        options_.dataFolder = temporaryData_.emplace().Path();
    // Every line is stored, whatever its level; the verbose option only decides whether Info lines
    // are printed too.
    Log::SetSink([this](Log::Level level, std::string_view text) {
        log_.push_back({level, std::string(text)});
        if (options_.isVerbose || level != Log::Level::Info)
            fmt::print(stderr, "[{:.2f} s] {}: {}\n", Time::RealNow(), Log::NameOf(level), text);
    });
}

Session::~Session()
{
    // The engine goes first, so that its last lines still reach the sink. The sink captures `this`
    // and has to be removed before the members are destroyed.
    Quit();
    Log::SetSink({});
}

void Session::Launch()
{
    // Read before the old engine goes, so that a script which took the network down finds it still
    // down after a restart. The first launch starts online.
    const bool isOnline = !engine_ || Network::Get().IsReachable();
    Quit();
    const Content::Node* seed = script_.Find("seed");
    engine_ = Boot(options_.contentFolder, options_.dataFolder, seed ? Content::Reader().Read<std::int64_t>(*seed) : 0);
    Network::Get().SetReachable(isOnline);
    Scenes::Get().LoadNow(ProvideContent());
}

std::string Session::ProvideContent() const
{
    auto& library = Engine::Get<Content::Library>();
    if (const Content::Node* assets = script_.Find("assets")) {
        for (const Content::Node& asset : assets->Map())
            library.Provide(asset.key, asset);
    }

    const Content::Node* name = script_.Find("scene");
    const Content::Node* objects = script_.Find("objects");
    if (!name && !objects)
        script_.Fail("a script needs a 'scene' or 'objects'");
    std::string sceneName = name ? name->Text() : "Playtest";
    if (objects) {
        // The scene is a copy of the script's node with `objects` as its only item. With a `scene`
        // name as well, the objects are provided under that name, and no existing document is
        // looked for.
        Content::Node scene = script_;
        scene.items = {*objects};
        library.Provide("scenes/" + sceneName, std::move(scene));
    } else if (!library.FindDocument("scenes/" + sceneName)) {
        name->Fail(fmt::format("there is no scene '{}'", sceneName));
    }
    return sceneName;
}

void Session::RunFrames(std::int64_t count)
{
    for (std::int64_t frame = 0; frame < count; ++frame)
        engine_->RunFrame(FrameLength);
}

Content::Reader Session::SceneReader()
{
    roots_ = SceneRoots();
    return Content::Reader(nullptr, roots_);
}

bool Session::HasLogged(std::string_view text) const
{
    return std::any_of(log_.begin(), log_.end(), [text](const Line& line) { return Holds(line.text, text); });
}

std::vector<std::string> Session::UnclaimedErrors() const
{
    std::vector<std::string> errors;
    for (const Line& line : log_) {
        // One claim covers every error that holds its text, whether logged before or after the
        // claim was made.
        const auto claims = [&](const std::string& text) { return Holds(line.text, text); };
        if (line.level == Log::Level::Error && std::none_of(claims_.begin(), claims_.end(), claims))
            errors.push_back(line.text);
    }
    return errors;
}

}  // namespace Quorvath::Playtest
