#include "engine/runtime/Url.h"

#include <algorithm>
#include <memory>
#include <new>

#include <curl/curl.h>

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
    if (!form.empty()) form += '&';
    form += percentEncode(name) + '=' + percentEncode(value);
  }
  return form;
}

bool isWebAddress(std::string_view address) {
  return (hasHostAfter("http://", address) || hasHostAfter("https://", address)) &&
         std::ranges::none_of(address, isControl);
}

}  // namespace pelor
