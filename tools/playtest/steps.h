#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "playtest/session.h"

namespace Quorvath::Playtest {

/// One kind of step. Both functions get the step's value and report a problem with its `Fail`.
struct Step {
    void (*run)(Session&, const Content::Node&);
    /// Finds, before the game is launched, what could never run.
    void (*check)(const Content::Node&) = nullptr;
};

using StepTable = std::map<std::string_view, Step>;

struct PlannedStep {
    Step step;
    const Content::Node* value;
};

/// The steps of a list, with the groups among them laid out in order; the list stays where it is.
std::vector<PlannedStep> PlanSteps(const Content::Node& lines);

/// Time, repeats, calls, fields, the log and restarts.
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
