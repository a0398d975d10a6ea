#pragma once

#include <optional>
#include <string>
#include <utility>

namespace pelor {

class CppServerAPI;
struct ServerEntry;

// The values that a logon and an entry into the game are made of.

/// A new one for each connection: the device's time in base 36.
std::string newSessionId();

/// The entry's host and port. For an entry that names none, the development server's when the
/// settings name one, or else nothing.
std::optional<std::pair<std::string, int>> addressOf(const ServerEntry& server);

/// What a banned player is told. `end` is in seconds since 1970, or negative for ever.
std::string banMessage(const std::string& reason, int end);

void reportDevice(CppServerAPI& rpc);

/// The server's numbers for the sales channel in use, and for a platform. 0 for an unknown one.
int areaCode();
int deviceCode(const std::string& platform);

}  // namespace pelor
