#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "tools/sandbox/WorldStore.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/web/Passport.h"
#include "tools/sandbox/web/WebServer.h"

namespace pelor::sandbox {

/// A stand-in for all the servers that the client talks to: small, in memory, and reachable from
/// this machine only. It needs the current loop, and the sheets by the time a player logs on.
class Sandbox {
 public:
  /// `content` is the folder "server" that the content builder has made. The servers listen on the
  /// ports given where they are free, otherwise (and for 0) on any free ones.
  explicit Sandbox(const std::filesystem::path& content, int webPort = 0, int gamePort = 0);
  ~Sandbox();

  /// Keeps the world and the passport's accounts in that file from one start to the next: reads
  /// what it holds, and writes it after each change (see `WorldStore`). Call it before any client
  /// connects. Without it, the world lives as long as the sandbox.
  void keepWorld(const std::filesystem::path& file);

  /// The "settings.txt" that points a client here. It gives the local world's testers the code
  /// that, typed as a gift code on the player card, opens the game master's window.
  std::string settingsText() const;

  /// That code. It guards nothing: the sandbox listens on loopback only.
  static constexpr const char* gmCode = "gm.sandbox";

  /// The edition that the settings name. An edition without a web checkout pays at the store.
  std::string channel = "en";
  /// Web checkouts paid, and those whose player was not connected to be credited.
  int checkoutsPaid = 0;
  int checkoutsLost = 0;

  Passport passport;
  const Ref<GameServer> game;
  WebServer web;

 private:
  void saveWorld();

  Ref<WorldStore> store_;
  /// False once the sandbox has gone, for the changes of the passport still on their way to the
  /// loop.
  std::shared_ptr<std::atomic<bool>> isServing_ = std::make_shared<std::atomic<bool>>(true);
};

/// Loads the sheets from packed content, for a process that has no client to do so.
void loadSheets(const std::filesystem::path& content);

}  // namespace pelor::sandbox
