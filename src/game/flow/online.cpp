#include "game/flow/online.h"

#include "platform/kits/network/network.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {
namespace {

constexpr float GreenSignLasts = 1;

}  // namespace

REFLECT(InternetVerifier, FIELDS(blackOverlay, greenWifi, redWifi, isGreenWifiActive, isRedWifiActive),
        OPERATIONS(HideBlockScreen));
REFLECT(SocialHandles, FIELDS(videoChannelAddress), OPERATIONS(OpenYoutube));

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
    if (videoChannelAddress.empty())
        Log::Warning("{}: the video channel has no address", Label());
    else
        Network::Get().OpenWebAddress(videoChannelAddress);
}

}  // namespace Quorvath
