#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The engine log. Lines go to the standard error stream until a sink is set.
namespace Quorvath::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends every later line to `sink`; an empty one restores the standard error stream.
void SetSink(Sink sink);

std::string_view NameOf(Level level);

void Write(Level level, std::string_view line);

/// Writes the line unless it keeps coming: for faults that may strike again in every frame.
void WriteOnce(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void ErrorOnce(fmt::format_string<Args...> format, Args&&... args)
{
    WriteOnce(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Quorvath::Log
