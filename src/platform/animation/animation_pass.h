#pragma once

#include "platform/scene/engine.h"

namespace Quorvath {

/// Advances every running animator and clip player once a frame.
class AnimationPass : public Service {
public:
    AnimationPass() : Service({Pass::Animation}) {}

private:
    void Run(Pass pass) override;
};

}  // namespace Quorvath
