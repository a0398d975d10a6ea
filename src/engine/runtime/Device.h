#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pelor {

struct NetworkInterface {
  std::string name;
  /// Like "02:42:ac:11:00:02"; all zeros for loopback, and empty when there is none.
  std::string hardwareAddress;
  bool active = false;
};

/// What the application knows about the machine it runs on. Tests describe one of their own.
struct Device {
  /// Like "Linux 6.1.0".
  std::string operatingSystem;
  /// Nothing when the system doesn't tell. Loopback is listed too.
  std::optional<std::vector<NetworkInterface>> networkInterfaces;

  /// Asks the system.
  static Device detect();
};

}  // namespace pelor
