/*
 * Boots the engine for a test, steps it in fixed frames and records its log, so that errors nobody
 * has taken become test failures when the scene ends. Templates and scenes go into the running
 * engine's library, so they must be provided again after a restart, while the recorded lines carry
 * over.
 */
#include "support/test_scene.h"

#include "app/boot.h"
#include "platform/content/library.h"
#include "platform/content/scenes.h"

namespace Quorvath {
namespace {

constexpr Microseconds FrameLength = 20'000;

auto Holds(std::string_view text)
{
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

TestScene::TestScene(std::uint64_t seed) : seed_(seed)
{
    // The sink is set before the engine boots, so errors during the launch count too.
    Log::SetSink([this](Log::Level level, std::string_view line) {
        lines_.emplace_back(line);
        if (level == Log::Level::Error)
            errors_.emplace_back(line);
    });
    Restart();
}

TestScene::~TestScene()
{
    // The engine goes first, while the sink still records errors from its shutdown. The sink is
    // then cleared because it points to this object.
    engine_.reset();
    Log::SetSink({});
    for (const std::string& error : errors_)
        ADD_FAILURE() << "logged: " << error;
}

void TestScene::Provide(const std::string& path, std::string_view yaml)
{
    Engine::Get<Content::Library>().Provide(path, Content::Parse(yaml, path));
}

void TestScene::Load(std::string_view objects)
{
    Content::Node scene = Content::Parse("objects: []", "test");
    scene.items[0].items = Content::Parse(objects, "test").Sequence();

    // The counter gives each load a new name, Test1, then Test2.
    const std::string name = fmt::format("Test{}", ++sceneCount_);
    Engine::Get<Content::Library>().Provide("scenes/" + name, std::move(scene));
    Scenes::Get().LoadNow(name);
}

void TestScene::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        engine_->RunFrame(FrameLength);
}

void TestScene::RunSeconds(double seconds)
{
    // Rounds up to whole frames: 0.03 s is 30000 microseconds and runs two frames.
    RunFrames(static_cast<int>((ToMicroseconds(seconds) + FrameLength - 1) / FrameLength));
}

void TestScene::Restart()
{
    // The old engine must be gone before the next one boots.
    engine_.reset();
    engine_ = Boot(FindContentFolder(), DataFolder(), seed_);
}

int TestScene::CountLogged(std::string_view text) const
{
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), Holds(text)));
}

int TestScene::TakeErrors(std::string_view text)
{
    return static_cast<int>(std::erase_if(errors_, Holds(text)));
}

testing::AssertionResult IsNear(Vec3 found, Vec3 expected, float tolerance)
{
    if (Distance(found, expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not near ({}, {}, {})", found.x, found.y,
                                                      found.z, expected.x, expected.y, expected.z);
}

}  // namespace Quorvath
