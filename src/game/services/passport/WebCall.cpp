#include "game/services/passport/WebCall.h"

namespace pelor {

std::string loginActionUrl(const std::string& base, std::string_view action) {
  return base.empty() ? "" : fmt::format("{}/api.php?M=Login&A={}", base, action);
}

HttpRequest webCall(std::string url, Json::Array arguments) {
  constexpr std::uint64_t largestReply = 16 << 20;
  FormFields form;
  if (!arguments.empty()) form.emplace_back("G", Json::array(std::move(arguments)).dump());
  return {.url = std::move(url), .form = std::move(form), .maxBodySize = largestReply};
}

}  // namespace pelor
