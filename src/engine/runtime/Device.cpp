/*
 * Describes the machine from two system calls, `uname` for the system's name and `getifaddrs` for
 * its network interfaces. `detect()` runs one helper for each, and a failed call ends in a
 * fallback, not an exception: "Linux" for the first, no list for the second.
 */
#include "engine/runtime/Device.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <sys/utsname.h>

namespace pelor {

namespace {

std::string operatingSystemText() {
  utsname system{};
  if (uname(&system) != 0) return "Linux";
  return fmt::format("{} {}", system.sysname, system.release);
}

std::string hardwareAddressText(const sockaddr_ll& link) {
  // `sll_halen` can exceed the 8 bytes that `sll_addr` holds, so a longer address is cut there. A
  // length of 0 gives empty text.
  const auto length = std::min<std::size_t>(link.sll_halen, sizeof link.sll_addr);
  return fmt::format("{:02x}", fmt::join(link.sll_addr, link.sll_addr + length, ":"));
}

std::optional<std::vector<NetworkInterface>> listNetworkInterfaces() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return std::nullopt;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, &freeifaddrs);

  // The system lists an interface once for each of its addresses.
  std::vector<NetworkInterface> interfaces;
  for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
    auto known = std::ranges::find(interfaces, entry->ifa_name, &NetworkInterface::name);
    // An "eth0" entry with a link address and a later one with an IP address share one record; the
    // later one leaves `hardwareAddress` as it is.
    NetworkInterface& interface = known != interfaces.end() ? *known : interfaces.emplace_back();
    interface.name = entry->ifa_name;
    interface.active = (entry->ifa_flags & IFF_RUNNING) != 0;
    if (entry->ifa_addr != nullptr && entry->ifa_addr->sa_family == AF_PACKET) {
      interface.hardwareAddress =
          hardwareAddressText(*reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr));
    }
  }
  return interfaces;
}

}  // namespace

Device Device::detect() {
  return {.operatingSystem = operatingSystemText(), .networkInterfaces = listNetworkInterfaces()};
}

}  // namespace pelor
