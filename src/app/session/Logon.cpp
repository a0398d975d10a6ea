/*
 * Works out the values that `Main` sends to or reads from the server around a logon. They come
 * from the server entry, the settings and the device; nothing is kept between calls.
 */
#include "app/session/Logon.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/base/Numbers.h"
#include "engine/runtime/Clock.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/common/TimeText.h"
#include "game/rpc/CppServerAPI.h"
#include "game/services/Analyze.h"
#include "game/services/ServiceSettings.h"
#include "game/services/Setting.h"
#include "game/services/native/HWInfo.h"
#include "game/services/passport/ServerEntry.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor {
namespace {

constexpr int developmentPort = 44444;

/// Counted from 1.
int placeOf(std::string_view name, std::initializer_list<std::string_view> names) {
  // The order of the list is the numbering: "de" in {"fr", "de"} gives 2, and a name not listed
  // gives 0. Names must match exactly, case included.
  const auto found = std::ranges::find(names, name);
  return found != names.end() ? static_cast<int>(found - names.begin()) + 1 : 0;
}

}  // namespace

std::string newSessionId() {
  // Sixteen characters hold any 64-bit number in base 36, which takes at most 13 digits and a
  // sign.
  std::array<char, 16> digits{};
  return {digits.data(), std::to_chars(digits.begin(), digits.end(), wallMillis(), 36).ptr};
}

std::optional<std::pair<std::string, int>> addressOf(const ServerEntry& server) {
  // The entry's own port goes only with its own host; the development address is paired with
  // `developmentPort`.
  if (server.serverDomainName) return std::pair(*server.serverDomainName, server.serverPort);
  const std::string& development = ServiceSettings::current().developmentAddress;
  if (development.empty()) return std::nullopt;
  return std::pair(development, developmentPort);
}

std::string banMessage(const std::string& reason, int end) {
  if (end < 0) return Common::Substitute(Lang::RoleBeClose(), reason);
  // With `end` 60 seconds ahead of `Common::nowSeconds()`, the second line tells of 60 seconds
  // left. Only that line is coloured.
  const std::string remaining = std::string(10, ' ') + Lang::RemainCloseTime() +
                                Common::formatZhCNTime(toInt32(end - Common::nowSeconds()));
  return Common::Substitute(Lang::RoleBeInCloseing(), reason) + "\n" +
         Common::setColorToString(remaining, AssetsPack::LABEL_GREEN);
}

void reportDevice(CppServerAPI& rpc) {
  const HWInfo device = HWInfo::getHwInfo();
  rpc.setDevice(device.uniqueId, device.os, device.macAddress, device.imei, device.model,
                device.identifierForAdvertising, Setting::ip, 0, Setting::channelId());
}

int areaCode() {
  // Append new channels at the end: one put in the middle would renumber those after it.
  return placeOf(Global::analyze()->channelId, {"fr", "de", "ru", "en"});
}

int deviceCode(const std::string& platform) {
  return placeOf(platform, {"android", "ios"});
}

}  // namespace pelor
