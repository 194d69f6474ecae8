/*
 * Hands each line to one process-wide sink, or to the standard error stream while none is set.
 * WriteOnce first checks a table from line text to the frame it last came in, then passes new
 * lines to Write.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <map>
#include <string>

#include "platform/core/static.h"
#include "platform/core/time.h"

namespace Quorvath::Log {
namespace {

/// A line counts as new again once it has stayed away for this long.
constexpr std::int64_t QuietFrames = 500;

Sink currentSink;
Static<std::map<std::string, std::int64_t, std::less<>>> lastSeenInFrame;

}  // namespace

void SetSink(Sink sink)
{
    currentSink = std::move(sink);
}

std::string_view NameOf(Level level)
{
    return level == Level::Error ? "error" : level == Level::Warning ? "warning" : "info";
}

void Write(Level level, std::string_view line)
{
    if (currentSink)
        currentSink(level, line);
    else
        std::fputs(fmt::format("{}: {}\n", NameOf(level), line).c_str(), stderr);
}

void WriteOnce(Level level, std::string_view line)
{
    const std::int64_t frame = Time::Frame();
    const auto isStale = [frame](const auto& entry) { return frame - entry.second > QuietFrames; };

    if (const auto seen = lastSeenInFrame->find(line); seen != lastSeenInFrame->end() && !isStale(*seen)) {
        // Dropped repeats also renew the frame, so a line that comes every frame stays silent
        // until it has been away for more than 500 frames.
        seen->second = frame;
        return;
    }
    // This also removes a stale entry for the same line; emplace would otherwise keep its old
    // frame.
    std::erase_if(*lastSeenInFrame, isStale);
    lastSeenInFrame->emplace(line, frame);
    Write(level, line);
}

}  // namespace Quorvath::Log
