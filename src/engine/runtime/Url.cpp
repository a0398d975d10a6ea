/*
 * Encodes text for addresses and forms, and decides which web addresses may carry secrets. The
 * checks first test the address's form, then let curl take it apart, and compare hosts in lower
 * case. An address qualifies by https, by plain http to this machine, or by a host on the given
 * list.
 */
#include "engine/runtime/Url.h"

#include <algorithm>
#include <memory>
#include <new>

#include <arpa/inet.h>
#include <curl/curl.h>

#include "engine/base/Strings.h"

namespace pelor {

namespace {

bool isControl(unsigned char character) {
  return character < ' ' || character == 0x7f;
}

bool hasHostAfter(std::string_view prefix, std::string_view address) {
  return address.size() > prefix.size() &&
         curl_strnequal(address.data(), prefix.data(), prefix.size()) != 0 &&
         address.find_first_of("/\\?# ", prefix.size()) != prefix.size();
}

using UrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

/// A part of the address as curl reads it; empty when it has none.
std::string partOf(std::string_view address, CURLUPart part) {
  const UrlHandle url(curl_url(), &curl_url_cleanup);
  if (!url) throw std::bad_alloc();
  if (curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), 0) != CURLUE_OK)
    return {};
  char* text = nullptr;
  if (curl_url_get(url.get(), part, &text, 0) != CURLUE_OK) return {};
  // curl allocated the text, so curl_free must release it.
  const std::unique_ptr<char, decltype(&curl_free)> owned(text, &curl_free);
  return asciiLower(text);
}

bool isLoopbackHost(const std::string& host) {
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  const bool isV6 = host.size() > 2 && host.front() == '[' && host.back() == ']' &&
                    inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &v6) == 1;
  return isV6 ? IN6_IS_ADDR_LOOPBACK(&v6) : host == "localhost";
}

}  // namespace

std::string percentEncode(std::string_view text) {
  // To curl, a length of 0 means "up to the terminator".
  if (text.empty()) return {};
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
  if (!escaped) throw std::bad_alloc();
  return escaped.get();
}

std::string encodeForm(const FormFields& fields) {
  std::string form;
  for (const auto& [name, value] : fields) {
    // A field adds at least "=", so even an empty first one gets its separator. The fields a="1 2"
    // and b="&" give "a=1%202&b=%26".
    if (!form.empty()) form += '&';
    form += percentEncode(name) + '=' + percentEncode(value);
  }
  return form;
}

bool isWebAddress(std::string_view address) {
  return (hasHostAfter("http://", address) || hasHostAfter("https://", address)) &&
         std::ranges::none_of(address, isControl);
}

std::string hostOf(std::string_view address) {
  return isWebAddress(address) ? partOf(address, CURLUPART_HOST) : "";
}

bool isPrivateWebAddress(std::string_view address) {
  if (!isWebAddress(address)) return false;
  const std::string scheme = partOf(address, CURLUPART_SCHEME);
  return scheme == "https" || (scheme == "http" && isLoopbackHost(hostOf(address)));
}

// Blank entries are dropped: "A.com, ,b.com" gives "a.com" and "b.com".
HostList::HostList(std::string_view hosts) {
  for (const std::string& host : split(hosts, ",")) {
    if (!trim(host).empty()) hosts_.push_back(asciiLower(trim(host)));
  }
}

bool HostList::names(std::string_view address) const {
  const std::string host = hostOf(address);
  return !host.empty() && std::ranges::find(hosts_, host) != hosts_.end();
}

bool mayCarrySecrets(std::string_view address, const HostList& plainHttpHosts) {
  return isPrivateWebAddress(address) || plainHttpHosts.names(address);
}

}  // namespace pelor
