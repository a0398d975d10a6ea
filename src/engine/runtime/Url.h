#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelor {

/// The names and values of a form or a query, in order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Escapes every byte except letters, digits and "-._~".
std::string percentEncode(std::string_view text);

/// "name=value&name=value", percent-encoded: a form body, or the part of an address after "?".
std::string encodeForm(const FormFields& fields);

/// Whether this is an http or https address with a host and without control characters.
bool isWebAddress(std::string_view address);

/// The host of an address in lower case, an IPv6 address in brackets; empty if it has none.
std::string hostOf(std::string_view address);

/// Whether what is sent to this web address stays between the two ends: https, or plain http to
/// this machine (localhost, 127.0.0.0/8 or [::1]).
bool isPrivateWebAddress(std::string_view address);

/// Hosts that a setting names, such as those that take secrets over plain http.
class HostList {
 public:
  HostList() = default;
  /// From a setting's value: hosts separated by commas, in any case, with blanks around them.
  explicit HostList(std::string_view hosts);

  /// Whether the host of this web address is one of them.
  bool names(std::string_view address) const;

 private:
  std::vector<std::string> hosts_;
};

/// Whether a secret may go to this web address, or it may be believed where it says that secrets
/// go: it is private (`isPrivateWebAddress`), or plain http to a host of `plainHttpHosts`.
bool mayCarrySecrets(std::string_view address, const HostList& plainHttpHosts);

}  // namespace pelor
