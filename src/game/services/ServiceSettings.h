#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Url.h"

namespace pelor {

/// The addresses, keys and tokens of the operator's services. docs/settings.md describes them.
struct ServiceSettings {
  using Values = std::map<std::string, std::string, std::less<>>;

  /// Those in force; the defaults until the application has read "settings.txt".
  static ServiceSettings& current();
  /// What `values` does not name keeps its default.
  static ServiceSettings from(Values values);

  /// A key of an outside service, by its name in the file. Empty if it is not set.
  std::string key(std::string_view name) const;

  /// Whether the host of this address may be sent secrets over plain http although it is not
  /// this machine.
  bool allowsPlainHttpTo(std::string_view address) const;
  /// Whether this web address lies on the host of a page that the settings name: the forum, the
  /// store page or a social page.
  bool namesPageHostOf(std::string_view address) const;

  /// The edition: its texts, prices and currency.
  std::string channel = "de";
  /// What the SDK's web service and the passport know this edition by.
  std::string sdkChannel = "fr";
  std::string sdkGameId = "fr01";

  /// Serves until a server list has named the passports.
  std::string passportUrl;
  /// Hosts that take the passport's and the pay service's calls over plain http.
  HostList plainHttpHosts;
  /// For a server whose entry has no address. Empty for none.
  std::string developmentAddress;
  /// The address that marks a server as out of service. Empty matches nothing.
  std::string noServiceAddress;
  /// Sent when the passport has given no token.
  std::string defaultToken;

  Values all;
};

}  // namespace pelor
