#pragma once

#include <string_view>

#include "platform/kits/ads/advertising.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"

/// Builds the local provider's panels. They lie over every menu and outlast the scene.
namespace Quorvath::AdPanels {

struct Wording {
    /// Of the root object.
    std::string_view name;
    std::string_view title;
    std::string_view slogan;
    /// The label of the button, and the name of its object.
    std::string_view close;
};

struct FullScreen {
    Ref<Object> root;
    Ref<Slider> progress;
    Ref<Button> close;
};

/// The button "/Banner Ad/Banner".
Ref<Button> CreateBanner(BannerPosition position, BannerSize size);
FullScreen CreateFullScreen(const Wording& wording);

}  // namespace Quorvath::AdPanels
