#pragma once

#include <filesystem>
#include <string>

#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/web/Passport.h"
#include "tools/sandbox/web/WebServer.h"

namespace pelor::sandbox {

/// A stand-in for all the servers that the client talks to: small, in memory, and reachable from
/// this machine only. It needs the current loop, and the sheets by the time a player logs on.
class Sandbox {
 public:
  /// `content` is the folder "server" that the content builder has made.
  explicit Sandbox(const std::filesystem::path& content);
  ~Sandbox() { game->dispose(); }

  /// The "settings.txt" that points a client here.
  std::string settingsText() const;

  /// The edition that the settings name. An edition without a web checkout pays at the store.
  std::string channel = "en";
  /// Web checkouts paid, and those whose player was not connected to be credited.
  int checkoutsPaid = 0;
  int checkoutsLost = 0;

  Passport passport;
  const Ref<GameServer> game = make<GameServer>(passport);
  WebServer web;
};

/// Loads the sheets from packed content, for a process that has no client to do so.
void loadSheets(const std::filesystem::path& content);

}  // namespace pelor::sandbox
