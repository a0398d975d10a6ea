#include "tools/sandbox/web/Passport.h"

#include <algorithm>
#include <random>

#include <fmt/core.h>

namespace pelor::sandbox {
namespace {

std::string randomHex() {
  std::random_device random;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

Json result(int code) {
  return Json::array({code});
}

/// The one code that recovers an account, as support would hand it out.
constexpr const char* recoveryCode = "RECOVER-2026";
constexpr const char* recoveredAccount = "g:recovered";

}  // namespace

std::optional<std::string> Passport::answer(std::string_view action, const Json& arguments) {
  // The SDK's own actions answer in plain text.
  if (action == "createVisitorAccount") return "g:" + randomHex();
  if (action == "isBindGoogleAccount") return "0";
  if (action == "bindGoogleAccount") return "-1";

  const std::scoped_lock lock(mutex_);
  auto reply = answerLogin(action, arguments);
  if (!reply) reply = answerMail(action, arguments);
  return reply ? std::optional(reply->dump()) : std::nullopt;
}

bool Passport::accepts(const std::string& account, const std::string& token) const {
  const std::scoped_lock lock(mutex_);
  const auto [first, last] = tokens_.equal_range(account);
  return std::any_of(first, last, [&](const auto& given) { return given.second == token; });
}

bool Passport::isBound(const std::string& account) const {
  const std::scoped_lock lock(mutex_);
  return std::ranges::any_of(bindingsByMail_,
                             [&](const auto& entry) { return entry.second.account == account; });
}

std::optional<Json> Passport::answerLogin(std::string_view action, const Json& arguments) {
  if (action == "Login") {
    const auto given =
        tokens_.emplace(fmt::format("{}_{}", gameId, arguments[0].toString()), randomHex());
    return Json::array({1, tokens_.size(), "127.0.0.1", given->first, 1, given->second});
  }
  if (action == "UpdateNotice")
    return Json::array({"Welcome", "This world lives on your own machine."});
  if (action == "GetDefaultServer")
    return Json::array({defaultServers_[arguments[0].toString()], 0});
  if (action == "SetDefaultServer") {
    defaultServers_[arguments[1].toString()] = arguments[0].toInt();
    return result(1);
  }
  if (action == "getGoogleInfo") return Json::array({"sandbox-store-key"});
  if (action == "CodeGetAccount") {
    const bool isKnown = arguments[0].toString() == recoveryCode;
    return Json::array({isKnown ? fmt::format("{}_{}", gameId, recoveredAccount) : "0"});
  }
  return std::nullopt;
}

std::optional<Json> Passport::answerMail(std::string_view action, const Json& arguments) {
  const auto text = [&](std::size_t index) { return arguments[index].toString(); };
  if (action == "IsBound") return result(isBound(text(0)) ? 1 : 0);
  if (action == "Bound")
    return result(bindingsByMail_.try_emplace(text(1), Binding{text(0), text(2)}).second ? 1 : -1);

  const auto binding = bindingsByMail_.find(text(0));
  const bool isKnown = binding != bindingsByMail_.end();
  const bool isOwner = isKnown && binding->second.password == text(1);
  if (action == "FindPassword") return result(isKnown ? 1 : -1);
  if (action == "MailLogin") return isOwner ? Json::array({1, binding->second.account}) : result(0);
  if (action == "EditPassword") {
    if (isOwner) binding->second.password = text(2);
    return result(isOwner ? 1 : 0);
  }
  return std::nullopt;
}

}  // namespace pelor::sandbox
