#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

/// Puts an object back at a reference pose.
class ResetTrans : public Component {
public:
    Ref<Object> objToReset;
    Ref<Object> resetPos;

    void ResetPosition();
};

}  // namespace Quorvath
