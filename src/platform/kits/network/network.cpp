/*
 * Remembers whether the network is reachable, refreshing the answer from a probe at intervals, and
 * hands checked web addresses to a browser callback.
 */
#include "platform/kits/network/network.h"

#include "platform/core/log.h"

namespace Quorvath {
namespace {

constexpr Microseconds ProbePeriod = 1'000'000;

bool IsWebAddress(std::string_view address)
{
    // A bare scheme is refused, and so are spaces and control characters. The byte is unsigned so
    // that values above 127 do not compare as negative.
    return (address.starts_with("http://") || address.starts_with("https://")) && !address.ends_with("://") &&
           std::none_of(address.begin(), address.end(), [](unsigned char byte) { return byte <= ' '; });
}

}  // namespace

bool Network::IsReachable()
{
    if (probe_ && Time::RealTicks() >= nextProbe_) {
        nextProbe_ = Time::RealTicks() + ProbePeriod;
        isReachable_ = probe_();
    }
    return isReachable_;
}

void Network::SetReachable(bool isReachable)
{
    // A probe left in place would overwrite this answer.
    probe_ = nullptr;
    isReachable_ = isReachable;
}

void Network::SetProbe(std::function<bool()> probe)
{
    probe_ = std::move(probe);
    // Makes the next IsReachable ask the new probe at once.
    nextProbe_ = 0;
}

void Network::OpenWebAddress(const std::string& address) const
{
    if (!IsWebAddress(address)) {
        Log::Error("'{}' is not an http or https address", address);
        return;
    }
    Log::Info("Opening {}", address);
    if (browser && !browser(address))
        Log::Warning("no browser could open {}", address);
}

}  // namespace Quorvath
