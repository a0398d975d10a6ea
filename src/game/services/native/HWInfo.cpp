#include "game/services/native/HWInfo.h"

#include <random>

#include "engine/base/Strings.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/SharedObject.h"
#include "game/data/Global.h"
#include "game/services/native/NativeExtension.h"

namespace pelor {
namespace {

constexpr std::string_view iPhonePrefix = "iPhone OS ";

std::string ask(std::string_view function) {
  return Global::extensions()->call(NativeExtensions::deviceIdentity, function).toString();
}

void describeIPhone(HWInfo& info, const std::string& system) {
  info.macAddress = ask("getMacAddress");
  info.identifierForVendor = ask("getIdentifierForVendor");
  info.identifierForAdvertising = ask("getIdentifierForAdvertising");

  const std::size_t versionEnd = system.find_first_not_of("0123456789.", iPhonePrefix.size());
  const bool isKnown = system.starts_with(iPhonePrefix) && versionEnd != system.npos &&
                       versionEnd > iPhonePrefix.size() && system[versionEnd] == ' ';
  info.os = isKnown ? system.substr(0, versionEnd) : "iPhone OS(Unkonwn Version)";
  info.model =
      isKnown ? trim(std::string_view(system).substr(versionEnd)) : "IOS device(Unkown Model)";
}

std::string firstHardwareAddress(const Device& device) {
  if (!device.networkInterfaces) return "";
  for (const NetworkInterface& interface : *device.networkInterfaces) {
    const std::string& address = interface.hardwareAddress;
    if (!address.empty() && address != "00:00:00:00:00:00") return address;
  }
  return "";
}

std::string randomId() {
  std::random_device random;
  std::string id;
  for (int byte = 0; byte < 16; ++byte) {
    if (byte == 4 || byte == 6 || byte == 8 || byte == 10) id += '-';
    id += fmt::format("{:02X}", random() & 0xFF);
  }
  return id;
}

}  // namespace

HWInfo HWInfo::getHwInfo() {
  const Device& device = Application::current().device();
  HWInfo info{.imei = ask("getIMEI")};
  if (device.operatingSystem.starts_with("iPhone") || device.operatingSystem.starts_with("iOS")) {
    describeIPhone(info, device.operatingSystem);
  } else {
    info.os = device.operatingSystem;
    info.model = ask("getModel");
    info.macAddress = firstHardwareAddress(device);
  }
  for (const std::string& id :
       {info.imei, info.macAddress, info.identifierForAdvertising, info.identifierForVendor}) {
    if (info.uniqueId.empty()) info.uniqueId = id;
  }
  if (info.uniqueId.empty()) info.uniqueId = storedDeviceId();
  return info;
}

std::string HWInfo::storedDeviceId() {
  SharedObject store(NativeExtensions::deviceIdentity);
  Json& id = store.data().member("RandomUUID");
  if (!id.toBool()) {
    id = randomId();
    store.flush();
  }
  return id.toString();
}

}  // namespace pelor
