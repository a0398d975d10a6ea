#include "game/services/passport/WebCall.h"

#include "game/services/ServiceSettings.h"

namespace pelor {

std::string loginActionUrl(const std::string& base, std::string_view action) {
  return base.empty() ? "" : fmt::format("{}/api.php?M=Login&A={}", base, action);
}

HttpRequest webCall(std::string url, Json::Array arguments) {
  FormFields form;
  if (!arguments.empty()) form.emplace_back("G", Json::array(std::move(arguments)).dump());
  HttpRequest request = webFile(std::move(url));
  request.form = std::move(form);
  return request;
}

HttpRequest webFile(std::string url) {
  constexpr std::uint64_t largestReply = 16 << 20;
  constexpr std::int64_t longestCall = 60'000;
  const bool named = ServiceSettings::current().allowsPlainHttpTo(url);
  return {.url = std::move(url),
          .maxBodySize = largestReply,
          .deadlineMillis = longestCall,
          .confidential = !named};
}

}  // namespace pelor
