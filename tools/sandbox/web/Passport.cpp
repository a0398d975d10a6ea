/*
 * Answers the sign-in, account and bug report actions by name, from accounts held in memory. An
 * action passes through the plain-text answers, then the bug reports, the login group and the mail
 * group, until one of them returns a reply; one that none knows gives nullopt. Passwords and login
 * tokens are kept only as hashes. One mutex guards the state, and the change callback runs after
 * it is released.
 */
#include "tools/sandbox/web/Passport.h"

#include <algorithm>
#include <memory>
#include <random>

#include <crypt.h>
#include <fmt/core.h>
#include <openssl/sha.h>

#include "engine/base/Error.h"
#include "engine/base/Utf8.h"

namespace pelor::sandbox {
namespace {

// Four 32-bit draws, each padded to eight digits, so the text is 32 digits long even when a draw
// is small.
std::string randomHex() {
  std::random_device random;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

Json result(int code) {
  return Json::array({code});
}

/// The one code that recovers an account, as support would hand it out.
constexpr const char* recoveryCode = "RECOVER-2026";
// Without the game's prefix, which CodeGetAccount puts before it in the same form that Login gives
// its accounts.
constexpr const char* recoveredAccount = "g:recovered";

/// The password under a fresh salt, in the system's strongest method.
std::string hashPassword(const std::string& password) {
  char salt[CRYPT_GENSALT_OUTPUT_SIZE];
  // The null prefix picks the library's default method, the count of 0 its default cost, and the
  // null bytes have it draw the randomness from the system.
  if (!crypt_gensalt_rn(nullptr, 0, nullptr, 0, salt, sizeof salt))
    throw Error("no salt for a password");
  // On the heap, since crypt_data is tens of kilobytes large.
  const auto work = std::make_unique<crypt_data>();
  const char* hash = crypt_rn(password.c_str(), salt, work.get(), sizeof *work);
  // crypt_rn can report a failure by null or by a text that starts with '*'; neither may be stored
  // as a hash.
  if (!hash || *hash == '*') throw Error("a password could not be hashed");
  return hash;
}

bool isPasswordOf(const std::string& password, const std::string& hash) {
  const auto work = std::make_unique<crypt_data>();
  // The stored hash serves as the setting, as it begins with the method and salt it was made with.
  // Hashes of an older method therefore still check.
  const char* again = crypt_rn(password.c_str(), hash.c_str(), work.get(), sizeof *work);
  if (!again || *again == '*' || hash.size() != std::char_traits<char>::length(again)) return false;
  // Compared in full whatever differs first, so that the time taken tells nothing.
  char difference = 0;
  // The lengths are equal by now, so again[i] stays within its text.
  for (std::size_t i = 0; i < hash.size(); ++i) difference |= static_cast<char>(hash[i] ^ again[i]);
  return difference == 0;
}

/// A token is kept only as its digest: random and long, it needs no salt.
std::string tokenDigest(const std::string& token) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest);
  std::string hex;
  for (const unsigned char byte : digest) hex += fmt::format("{:02x}", byte);
  return hex;
}

// Goes by the action's name and not its outcome: a refused Bound or EditPassword counts as a
// change too.
bool changesAccounts(std::string_view action) {
  return action == "Login" || action == "SetDefaultServer" || action == "Bound" ||
         action == "EditPassword";
}

}  // namespace

std::optional<std::string> Passport::answer(std::string_view action, const Json& arguments) {
  // The SDK's own actions answer in plain text.
  if (action == "createVisitorAccount") return "g:" + randomHex();
  if (action == "isBindGoogleAccount") return "0";
  if (action == "bindGoogleAccount") return "-1";

  std::optional<Json> reply;
  {
    const std::scoped_lock lock(mutex_);
    if (action == "BugReport") reply = answerBugReport(arguments);
    if (!reply) reply = answerLogin(action, arguments);
    if (!reply) reply = answerMail(action, arguments);
  }
  // Outside the lock, so that the callback can call accounts(), which takes the mutex itself.
  if (reply && changesAccounts(action) && onChange) onChange();
  return reply ? std::optional(reply->dump()) : std::nullopt;
}

// Hands out a copy made under the lock, which the caller can read while further actions are
// answered.
Passport::Accounts Passport::accounts() const {
  const std::scoped_lock lock(mutex_);
  return accounts_;
}

// Replaces all accounts at once and does not call onChange.
void Passport::restore(Accounts accounts) {
  const std::scoped_lock lock(mutex_);
  accounts_ = std::move(accounts);
}

std::vector<Passport::BugReport> Passport::bugReports() const {
  const std::scoped_lock lock(mutex_);
  return bugReports_;
}

// With a count of 2, the next two reports fail and the third is handled as usual; a negative count
// means none.
void Passport::failBugReports(int count) {
  const std::scoped_lock lock(mutex_);
  failingBugReports_ = std::max(0, count);
}

Json Passport::answerBugReport(const Json& arguments) {
  constexpr std::size_t shortest = 6;
  constexpr std::size_t longest = 200;
  constexpr int failed = -1;
  constexpr int badText = -2;
  // Comes before the text is looked at, so a report with a bad text uses up one of the failures as
  // well.
  if (failingBugReports_ > 0) {
    --failingBugReports_;
    return result(failed);
  }
  BugReport report{arguments[0].toInt(), arguments[1].toString(), arguments[2].toString()};
  // Counted in UTF-16 units, where a character beyond the basic plane, such as most emoji, counts
  // as two. Lengths 6 and 200 still pass.
  const std::size_t length = utf8::utf16Length(report.text);
  if (length < shortest || length > longest) return result(badText);
  bugReports_.push_back(std::move(report));
  return result(0);
}

// The digest of the given token is looked for among those that Login kept, so each of an account's
// latest tokens is accepted, not just the last.
bool Passport::accepts(const std::string& account, const std::string& token) const {
  const std::scoped_lock lock(mutex_);
  const auto kept = accounts_.tokenDigests.find(account);
  return kept != accounts_.tokenDigests.end() &&
         std::ranges::count(kept->second, tokenDigest(token));
}

// Locks for itself, though answerMail calls it with the lock already held, so mutex_ has to allow
// the same thread a second lock.
bool Passport::isBound(const std::string& account) const {
  const std::scoped_lock lock(mutex_);
  return std::ranges::any_of(accounts_.bindingsByMail,
                             [&](const auto& entry) { return entry.second.account == account; });
}

std::optional<Json> Passport::answerLogin(std::string_view action, const Json& arguments) {
  if (action == "Login") {
    const std::string account = fmt::format("{}_{}", gameId, arguments[0].toString());
    const std::string token = randomHex();
    auto& digests = accounts_.tokenDigests[account];
    digests.push_back(tokenDigest(token));
    // The newest stands at the back, so the oldest login goes first and its token is no longer
    // accepted.
    if (digests.size() > tokensKept) digests.erase(digests.begin());
    return Json::array({1, ++signIns_, "127.0.0.1", account, 1, token});
  }
  if (action == "UpdateNotice")
    return Json::array({"Welcome", "This world lives on your own machine."});
  // The subscript adds an entry for a user without one, so even this question needs the lock.
  if (action == "GetDefaultServer")
    return Json::array({accounts_.defaultServers[arguments[0].toString()], 0});
  if (action == "SetDefaultServer") {
    accounts_.defaultServers[arguments[1].toString()] = arguments[0].toInt();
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
  auto& bindings = accounts_.bindingsByMail;
  if (action == "Bound") {
    // A mail keeps its first binding; a second Bound changes neither its account nor its password.
    if (bindings.contains(text(1))) return result(-1);
    bindings.emplace(text(1), Binding{text(0), hashPassword(text(2))});
    return result(1);
  }

  // From here on the first argument is the mail, whereas IsBound and Bound take the account first.
  const auto binding = bindings.find(text(0));
  const bool isKnown = binding != bindings.end();
  if (action == "FindPassword") return result(isKnown ? 1 : -1);
  if (action != "MailLogin" && action != "EditPassword") return std::nullopt;
  // isKnown has to come first, as binding points at no entry for an unknown mail.
  const bool isOwner = isKnown && isPasswordOf(text(1), binding->second.passwordHash);
  if (action == "MailLogin") return isOwner ? Json::array({1, binding->second.account}) : result(0);
  // Argument 1 is the current password and argument 2 the new one, which gets a salt of its own.
  if (isOwner) binding->second.passwordHash = hashPassword(text(2));
  return result(isOwner ? 1 : 0);
}

}  // namespace pelor::sandbox
