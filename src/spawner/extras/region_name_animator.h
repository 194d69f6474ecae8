#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Quorvath {

/// Shows a region's name on its object's text and plays the reveal animation.
class RegionNameAnimator : public Component {
public:
    void SetRegionName(const std::string& regionName);
};

}  // namespace Quorvath
