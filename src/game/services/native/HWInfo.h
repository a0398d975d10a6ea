#pragma once

#include <string>

namespace pelor {

/// What identifies the device. A text that it does not tell is empty.
struct HWInfo {
  static HWInfo getHwInfo();
  /// A random id, made at the first call and kept on the device.
  static std::string storedDeviceId();

  /// Never empty.
  std::string uniqueId;
  std::string imei;
  std::string macAddress;
  std::string identifierForVendor;
  std::string identifierForAdvertising;
  std::string model;
  std::string os;
};

}  // namespace pelor
