#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

/// Shows or hides an object after a delay. Requests are never cancelled.
class EasyDelay : public Component {
public:
    Ref<Object> obj;

    void Show(float time);
    void Hide(float time);

private:
    Routine ShowWait(float time);
    Routine HideWait(float time);
};

}  // namespace Quorvath
