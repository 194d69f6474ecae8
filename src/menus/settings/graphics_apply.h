#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class Dropdown;
struct Resolution;

/// Applies the quality level, resolution and screen mode that three dropdowns show. It stores nothing.
class Graphics_Apply : public Component {
public:
    Ref<Dropdown> drop_Quality;
    Ref<Dropdown> drop_ScreenMode;
    Ref<Dropdown> drop_Resolution;

    void ApplySetings() const;
};

/// Screen mode 0 is the full screen. Without a resolution, the log says so and nothing changes.
void ApplyResolution(const Resolution* resolution, int screenMode);

}  // namespace Quorvath
