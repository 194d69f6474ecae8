#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/files.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"

namespace Quorvath {

/// The real engine with the game's content and a save folder of its own, in frames of 0.02 s. An error in the log that
/// the test has not taken fails it.
class TestScene {
public:
    explicit TestScene(std::uint64_t seed = 1);
    TestScene(const TestScene&) = delete;
    TestScene& operator=(const TestScene&) = delete;
    ~TestScene();

    /// Supplies a template, asset or scene in place of the content's file.
    void Provide(const std::string& path, std::string_view yaml);

    /// Changes to a scene given as its YAML list of objects. Mistakes are reported as in the file "test".
    void Load(std::string_view objects);

    /// A component on a new object of its own; `configure` sets its fields before OnCreate.
    template <class T, class... Configure>
    Ref<T> Add(Configure... configure)
    {
        return Object::Create(TypeName<T>())->template Add<T>(configure...);
    }

    /// The object at a path, or a component on it. Throws when there is none.
    template <class T = Object>
    Ref<T> At(std::string_view path) const
    {
        if constexpr (std::is_same_v<T, Object>)
            return *FindByPath(path);
        else
            return *FindByPath(path)->Get<T>();
    }

    void RunFrames(int count);
    /// Runs frames for that much real time.
    void RunSeconds(double seconds);

    /// Quits, and launches again on the same save folder with nothing loaded or provided.
    void Restart();
    const std::string& DataFolder() const { return dataFolder_.Path(); }

    /// The number of lines of any level that hold the text.
    int CountLogged(std::string_view text) const;
    /// As CountLogged for errors only, which then no longer fail the test.
    int TakeErrors(std::string_view text);

private:
    std::uint64_t seed_;
    TemporaryFolder dataFolder_;
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
    int sceneCount_ = 0;
    std::unique_ptr<Engine> engine_;
};

/// Passes when the two lie within `tolerance` of each other: `EXPECT_TRUE(IsNear(object->Position(), {1, 0, 2}))`.
testing::AssertionResult IsNear(Vec3 found, Vec3 expected, float tolerance = 0.001f);

}  // namespace Quorvath
