#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

/// Freezes the game behind an overlay for as long as the device is offline.
class InternetVerifier : public Component {
public:
    Ref<Object> blackOverlay;
    /// The signs for a connection that is back, and for none.
    Ref<Object> greenWifi;
    Ref<Object> redWifi;
    /// The green sign has had its moment.
    bool isGreenWifiActive = false;
    bool isRedWifiActive = false;

    void HideBlockScreen();

    void OnFrame() override;
    void OnLateFrame() override;

private:
    void Block();
    void Release();
};

/// The button that opens the maker's video channel.
class SocialHandles : public Component {
public:
    std::string videoChannelAddress;
    /// Shown for a moment when the button is pressed while the channel has no address.
    Ref<Object> noAddressNotice;

    void OpenYoutube();
};

}  // namespace Quorvath
