#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/reader.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/scene/engine.h"

namespace Quorvath::Playtest {

inline constexpr Microseconds FrameLength = 20'000;

struct Options {
    std::string script;
    std::string contentFolder;
    std::string dataFolder;
    std::string shotsFolder;
    bool isVerbose = false;
};

/// One script's run: the game, and everything it has logged, across restarts.
class Session {
public:
    Session(Options options, Content::Node script);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    const Options& GetOptions() const { return options_; }

    /// Quits the running game, if there is one, and launches it with the script's scene.
    void Launch();
    void Quit() { engine_.reset(); }
    void RunFrames(std::int64_t count);

    /// Resolves paths in the scene as it is now. Good until the scene next changes.
    Content::Reader SceneReader();

    /// Whether a line logged so far holds the text.
    bool HasLogged(std::string_view text) const;
    /// Errors that hold the text no longer fail the run.
    void Claim(std::string text) { claims_.push_back(std::move(text)); }
    std::vector<std::string> UnclaimedErrors() const;

private:
    struct Line {
        Log::Level level;
        std::string text;
    };

    /// Hands the script's own assets and objects to the library, and returns the scene's name.
    std::string ProvideContent() const;

    Options options_;
    Content::Node script_;
    std::optional<TemporaryFolder> temporaryData_;
    std::vector<Line> log_;
    std::vector<std::string> claims_;
    std::vector<Object*> roots_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace Quorvath::Playtest
