#pragma once

#include <optional>

#include "platform/ui/selectable.h"

namespace Quorvath {

/// Steers the focus and submits, by the inputs that the input module names.
class Navigator {
public:
    void Run();

private:
    /// The heading to act on in this frame: once when it is first held, and then repeating.
    std::optional<Heading> TakeStep(Vec2 axes);

    std::optional<Heading> heading_;
    Microseconds nextStep_ = 0;
};

}  // namespace Quorvath
