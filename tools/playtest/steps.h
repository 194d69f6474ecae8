#pragma once

#include <map>
#include <string_view>

#include "playtest/session.h"

namespace Quorvath::Playtest {

/// One kind of step. Both functions get the step's value and report a problem with its `Fail`.
struct Step {
    void (*run)(Session&, const Content::Node&);
    /// Finds, before the game is launched, what could never run.
    void (*check)(const Content::Node&) = nullptr;
};

using StepTable = std::map<std::string_view, Step>;

/// Time, calls, fields, the log and restarts.
void AddBasicSteps(StepTable& steps);
/// Keys, the pad, the pointer, fingers, the focus and the network.
void AddInputSteps(StepTable& steps);
/// The size of the screen, the quality level, the cursor and screenshots.
void AddScreenSteps(StepTable& steps);

inline void CheckText(const Content::Node& value)
{
    value.Text();
}

inline void CheckBool(const Content::Node& value)
{
    Content::Reader().Read<bool>(value);
}

}  // namespace Quorvath::Playtest
