#pragma once

#include <optional>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/runtime/Timer.h"
#include "game/services/passport/ServerEntry.h"

namespace pelor::ui::login {

/// Fetches the server list, trying again every second, tells the passport client each world's
/// addresses, and chooses the server that the player is offered first.
class DefaultServer : public Object {
 public:
  /// `failed` gets the number of failed fetches so far. For an empty list, `chosen` is never
  /// called.
  DefaultServer(Callback<void(const ServerEntry&)> chosen, Callback<void(int attempts)> failed)
      : chosen_(std::move(chosen)), failed_(std::move(failed)) {}

  void fetch();

  /// Empty until the list has arrived.
  const std::vector<ServerEntry>& serverList() const { return serverList_; }

 private:
  void onFetchFailed();
  void choose();
  void learnWorlds() const;
  void askPassport();
  void onAnswer(int serverId, int world);

  Callback<void(const ServerEntry&)> chosen_;
  Callback<void(int)> failed_;
  std::vector<ServerEntry> serverList_;
  /// The passport's default server for this device; 0 for none. Absent until it has been asked.
  std::optional<int> def_serverId_;
  int retryCount_ = 0;
  Timer retry_;
};

}  // namespace pelor::ui::login
