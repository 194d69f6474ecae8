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

void InternetVerifier::Block()
{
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
