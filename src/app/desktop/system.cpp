/*
 * Answers the host's questions to the system: whether a network is up, where the user's data
 * belongs, and whether a signal has asked the game to quit.
 */
#include "app/desktop/system.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>
#include <csignal>
#include <cstdlib>

namespace Quorvath::Desktop {
namespace {

std::atomic<bool> isQuitSignalled = false;

}  // namespace

bool IsNetworkUp()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    constexpr unsigned Connected = IFF_UP | IFF_RUNNING;
    bool isUp = false;
    for (const ifaddrs* interface = interfaces; interface; interface = interface->ifa_next)
        isUp |= (interface->ifa_flags & (Connected | IFF_LOOPBACK)) == Connected;
    freeifaddrs(interfaces);
    return isUp;
}

std::string UserDataFolder()
{
    // The XDG rules say to ignore a path that is not absolute.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return std::string(data) + "/quorvath";
    const char* home = std::getenv("HOME");
    return home && home[0] != '\0' ? std::string(home) + "/.local/share/quorvath" : "";
}

void CatchQuitSignals()
{
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { isQuitSignalled = true; });
}

bool IsQuitSignalled()
{
    return isQuitSignalled;
}

}  // namespace Quorvath::Desktop
