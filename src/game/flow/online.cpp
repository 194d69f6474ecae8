#include "game/flow/online.h"

#include "platform/kits/network/network.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/after.h"

namespace Quorvath {
namespace {

constexpr float GreenSignLasts = 1;
constexpr float NoAddressNoticeLasts = 3;

}  // namespace

REFLECT(InternetVerifier, FIELDS(blackOverlay, greenWifi, redWifi, isGreenWifiActive, isRedWifiActive),
        OPERATIONS(HideBlockScreen));
REFLECT(SocialHandles, FIELDS(videoChannelAddress, noAddressNotice), OPERATIONS(OpenYoutube));

void InternetVerifier::OnFrame()
{
    const bool isOnline = Network::Get().IsReachable();
    if (!isOnline && !isRedWifiActive)
        Block();
    if (isOnline && !isGreenWifiActive)
        Release();
}

// The pause menu, the death sequence and the menus' player lock write the time scale too, at any point of a frame:
// while the device is offline the gate has the frame's last word, so that none of them runs the game on.
void InternetVerifier::OnLateFrame()
{
    if (!Network::Get().IsReachable())
        Time::SetScale(0);
}

void InternetVerifier::Block()
{
    // A connection that came back only briefly left its hiding pending: this loss waits for a return of its own.
    CancelCall("HideBlockScreen");
    blackOverlay->SetActive(true);
    redWifi->SetActive(true);
    greenWifi->SetActive(false);
    isRedWifiActive = true;
    isGreenWifiActive = false;
    Time::SetScale(0);
}

void InternetVerifier::Release()
{
    Time::SetScale(1);
    redWifi->SetActive(false);
    greenWifi->SetActive(true);
    // The red sign is gone, so that a connection lost again during the green second blocks the game anew.
    isRedWifiActive = false;
    CallLater("HideBlockScreen", GreenSignLasts);
}

void InternetVerifier::HideBlockScreen()
{
    blackOverlay->SetActive(false);
    greenWifi->SetActive(false);
    isGreenWifiActive = true;
    isRedWifiActive = false;
}

void SocialHandles::OpenYoutube()
{
    if (!videoChannelAddress.empty()) {
        Network::Get().OpenWebAddress(videoChannelAddress);
        return;
    }
    Log::Warning("{}: the video channel has no address", Label());
    if (!noAddressNotice)
        return;
    noAddressNotice->SetActive(true);
    Restart("HideNoAddressNotice", After(NoAddressNoticeLasts, [this] { noAddressNotice->SetActive(false); }));
}

}  // namespace Quorvath
