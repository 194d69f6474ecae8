#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/content/node.h"
#include "platform/core/files.h"
#include "platform/scene/engine.h"

/// Each fuzz target defines this.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace Quorvath::Fuzz {

/// One launch of the game for one input, with a save folder of its own.
class Trial {
public:
    /// Which logged errors are in order. Any other ends the process, as a finding.
    enum class Tolerates { Nothing, ErrorsAboutFiles, AnyError };

    Tolerates tolerates;

    explicit Trial(Tolerates tolerance);
    Trial(const Trial&) = delete;
    Trial& operator=(const Trial&) = delete;
    ~Trial();

    void PutFile(std::string_view name, std::string_view bytes) const;
    /// Makes a document the scene "Trial", and returns that name.
    static std::string Provide(Content::Node scene);
    void RunFrames(int count) const;

private:
    TemporaryFolder folder_;
    std::unique_ptr<Engine> engine_;
};

inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace Quorvath::Fuzz
