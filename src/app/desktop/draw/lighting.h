#pragma once

#include <optional>

#include "app/desktop/draw/view.h"
#include "platform/render/light.h"

namespace Quorvath::Desktop {

/// Turns the scene's lights into the colours of the sky and the fog, and picks the lamps that matter most.
class Lighting {
public:
    void DescribeSky(ViewUniforms& view);
    /// Returns whether any lamp shines into the sight.
    bool DescribeLamps(const Sight& sight, int most, ViewUniforms& view);

private:
    struct Sun {
        Vec3 direction;
        Vec3 color;
        float intensity;
    };

    struct Lamp {
        float distance;
        const Light* light;
    };

    static Sun FindSun();
    /// The clock may jump by hours; the picture follows within a second or two.
    const Sun& FollowSun();

    std::optional<Sun> sun_;
    std::vector<Lamp> lamps_;
};

}  // namespace Quorvath::Desktop
