/*
 * Holds the operator's settings as one map of names and values, with some of them copied into
 * fields that have defaults. `from` builds a complete set, and the queries read the map or the
 * host list.
 */
#include "game/services/ServiceSettings.h"

namespace pelor {

ServiceSettings& ServiceSettings::current() {
  static ServiceSettings settings;
  return settings;
}

ServiceSettings ServiceSettings::from(Values values) {
  ServiceSettings settings{.all = std::move(values)};
  const auto read = [&](std::string& field, std::string_view name) {
    // Tests for presence, not content: an entry that is named but empty replaces the default.
    if (settings.all.contains(name)) field = settings.key(name);
  };
  // Adds the value only if the file does not name it, so `key` finds it like a real entry.
  settings.all.try_emplace("SDK_ANALYTICS_CHANNEL", "Android_GP");
  read(settings.channel, "CHANNEL");
  read(settings.sdkChannel, "SDK_CHANNEL");
  read(settings.sdkGameId, "SDK_GAME_ID");
  read(settings.passportUrl, "PASSPORT_URL");
  read(settings.developmentAddress, "DEVELOPMENT_ADDRESS");
  read(settings.noServiceAddress, "NO_SERVICE_ADDRESS");
  read(settings.defaultToken, "DEFAULT_TOKEN");
  settings.plainHttpHosts = HostList(settings.key("PLAIN_HTTP_HOSTS"));
  return settings;
}

bool ServiceSettings::allowsPlainHttpTo(std::string_view address) const {
  return plainHttpHosts.names(address);
}

bool ServiceSettings::namesPageHostOf(std::string_view address) const {
  const std::string host = hostOf(address);
  // Without this, an address with no host would match a page setting that has no host either.
  if (host.empty()) return false;
  for (const auto& [name, value] : all) {
    const bool isPage =
        name == "FORUM_ADDRESS" || name == "STORE_PAGE" || name.starts_with("SOCIAL_PAGE_");
    if (isPage && hostOf(value) == host) return true;
  }
  return false;
}

std::string ServiceSettings::key(std::string_view name) const {
  const auto found = all.find(name);
  return found != all.end() ? found->second : "";
}

}  // namespace pelor
