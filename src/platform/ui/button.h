#pragma once

#include "platform/ui/selectable.h"

namespace Quorvath {

/// Fires when it is clicked, tapped or submitted.
class Button : public Selectable {
public:
    Callbacks<> onClick;

    void Activate() override { onClick.Fire(); }
    void Draw(Painter& painter, const Rect& box) const override;
};

}  // namespace Quorvath
