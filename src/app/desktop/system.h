#pragma once

#include <string>

/// What the host asks of the operating system.
namespace Quorvath::Desktop {

/// Whether a network interface other than the loopback is up. Nothing is sent.
bool IsNetworkUp();

/// The game's folder among the user's data; empty when the user has no home.
std::string UserDataFolder();

/// From now on, SIGINT and SIGTERM only ask the game to quit.
void CatchQuitSignals();
bool IsQuitSignalled();

}  // namespace Quorvath::Desktop
