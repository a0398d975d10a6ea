/*
 * Reads the settings text into a key table and builds content server addresses from it. The
 * constructor settles the area root and the application folder once, and the address methods only
 * append names to them. For another edition, both the area code at the end of the root and the
 * package name are replaced before the root is checked, so the check sees the address that will be
 * used.
 */
#include "assets/storage/server/ContentServer.h"

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Url.h"

namespace pelor {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kAreaCodeLength = 2;
constexpr std::int64_t kCacheStampMillis = 100'000;

// A key that is absent and one with an empty value are treated alike.
std::string requiredValue(const SettingsFile& settings, std::string_view key) {
  std::string value = settings.value(key).value_or("");
  if (value.empty()) throw Error("The setting {} is missing from settings.txt.", key);
  return value;
}

}  // namespace

SettingsFile::SettingsFile(std::string_view text) {
  // Left in place, the mark would become part of the first key, and a lookup of that key would
  // fail.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  for (std::string& line : split(text, "\n")) {
    if (line.ends_with('\r')) line.pop_back();
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key(trim(std::string_view(line).substr(0, equals)));
    // A blank inside the key marks the line as prose that happens to contain an equals sign.
    if (key.empty() || key.starts_with('#') || key.find_first_of(kBlanks) != std::string::npos) {
      continue;
    }
    // Cuts the line down to its value, from the first character after the equals sign that is not
    // a blank. "KEY = a=b" gives "a=b", and a value of blanks alone gives an empty string. A later
    // line with the same key wins.
    values_[key] = line.erase(0, line.find_first_not_of(kBlanks, equals + 1));
  }
}

std::optional<std::string> SettingsFile::value(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

ContentServer::ContentServer(const SettingsFile& settings,
                             const std::optional<SwitchUpdateInfo>& edition)
    : areaRoot_(requiredValue(settings, "CDN_ROOT")) {
  if (edition) {
    // Swaps the last two characters for the edition's area: "files/aa" with the area "bb" becomes
    // "files/bb". The minimum keeps the subtraction from wrapping round on a shorter root.
    areaRoot_.resize(areaRoot_.size() - std::min(areaRoot_.size(), kAreaCodeLength));
    areaRoot_ += edition->AreaID;
  }
  const std::string& id = edition ? edition->packageName : getCurrentApplicationId();
  applicationFolder_ = id + "." + requiredValue(settings, "PLATFORM");
  // The version file names the server list, and the list the passport: whoever could rewrite
  // them on the way would be told the players' passwords.
  if (!mayCarrySecrets(areaRoot_, HostList(settings.value("PLAIN_HTTP_HOSTS").value_or("")))) {
    throw Error(
        "The setting CDN_ROOT must be an https address, or one of this machine or of a host "
        "that PLAIN_HTTP_HOSTS names.");
  }
}

std::string ContentServer::getCDNUrl(std::string_view name) const {
  return fmt::format("{}/{}", areaRoot_, name);
}

std::string ContentServer::getAppSpecCDNUrl(std::string_view name) const {
  return getCDNUrl(fmt::format("{}/{}", applicationFolder_, name));
}

std::string ContentServer::withCacheStamp(std::string_view name) {
  // Integer division holds the stamp steady within a window: 1,234,567 ms gives 12, and 13 follows
  // at 1,300,000 ms.
  return fmt::format("{}?cache={}", name, wallMillis() / kCacheStampMillis);
}

const std::string& getCurrentApplicationId() {
  return Application::current().descriptor().id;
}

const std::string& getCurrentApplicationVersion() {
  return Application::current().descriptor().versionNumber;
}

}  // namespace pelor
