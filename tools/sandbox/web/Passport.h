#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Json.h"

namespace pelor::sandbox {

/// The actions of the passport, SDK and pay services. Safe to call from any thread.
class Passport {
 public:
  /// What the sample edition's accounts start with.
  static constexpr const char* gameId = "fr01";

  /// The reply's body, or nothing for an unknown action.
  std::optional<std::string> answer(std::string_view action, const Json& arguments);

  /// Whether `token` was given to `account` at a sign-in.
  bool accepts(const std::string& account, const std::string& token) const;
  bool isBound(const std::string& account) const;

  /// An account bound to a mail address, with its password hashed as the system's password file
  /// keeps one.
  struct Binding {
    std::string account;
    std::string passwordHash;
  };
  /// What the passport keeps beyond a sign-in: the bindings, by mail address, the server that
  /// each account played last, and the digests of the tokens given at its latest sign-ins, oldest
  /// first, so that a game that signed in before a restart can log on again with its token.
  struct Accounts {
    std::map<std::string, Binding> bindingsByMail;
    std::map<std::string, int> defaultServers;
    std::map<std::string, std::vector<std::string>> tokenDigests;
  };
  /// How many tokens an account keeps; a sign-in beyond them forgets the oldest.
  static constexpr std::size_t tokensKept = 8;
  Accounts accounts() const;
  void restore(Accounts accounts);
  /// A bug report as it arrived: the world, the player's id as the client gave it, and the text.
  struct BugReport {
    int serverId = 0;
    std::string playerId;
    std::string text;
  };
  /// The reports taken in since the start, oldest first. They live in memory only.
  std::vector<BugReport> bugReports() const;
  /// So many of the next reports fail, as a relay that is down would; a test's hook.
  void failBugReports(int count);

  /// Runs after an action that changed the accounts, on the thread that answered it.
  std::function<void()> onChange;

 private:
  std::optional<Json> answerLogin(std::string_view action, const Json& arguments);
  std::optional<Json> answerMail(std::string_view action, const Json& arguments);
  Json answerBugReport(const Json& arguments);

  mutable std::recursive_mutex mutex_;
  std::size_t signIns_ = 0;
  Accounts accounts_;
  std::vector<BugReport> bugReports_;
  int failingBugReports_ = 0;
};

}  // namespace pelor::sandbox
