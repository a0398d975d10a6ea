/*
 * Picks the server that the login starts with. fetch() repeats until the list arrives, then
 * choose() looks for the stored server or, without one, for the passport's default. That default
 * takes a second round: choose() stops, and onAnswer() keeps the answer and calls it again.
 */
#include "ui/login/servers/DefaultServer.h"

#include <algorithm>

#include "game/data/Global.h"
#include "game/services/Analyze.h"
#include "game/services/Setting.h"
#include "game/services/passport/PHPrpc.h"
#include "game/services/sdk/SDKAdapter.h"

namespace pelor::ui::login {
namespace {

constexpr std::int64_t retryMillis = 1000;

}  // namespace

void DefaultServer::fetch() {
  Global::php()
      ->serverList()
      ->onError({this, &DefaultServer::onFetchFailed})
      ->callback({this, [this](const Json& values) {
                    serverList_ = ServerEntry::listFrom(values);
                    choose();
                  }});
}

// The tries have no limit here: each failure reports the raised count and starts a wait of one
// second.
void DefaultServer::onFetchFailed() {
  failed_(++retryCount_);
  retry_.start(retryMillis, {this, &DefaultServer::fetch});
}

void DefaultServer::choose() {
  if (serverList_.empty() || isDisposed()) return;
  // Comes before the world is compared, as it may put isWorld back to 0, even after onAnswer() has
  // set it.
  learnWorlds();

  int& world = Global::php()->isWorld;
  int wanted = def_serverId_.value_or(0);
  if (const auto last = Setting::get_shared(); last && last->serverId > 0) {
    wanted = last->serverId;
    world = last->is_world;
  } else if (!def_serverId_) {
    return askPassport();
  }

  // Id and world must both match. A failed request counts as the answer 0 and 0, which matches
  // nothing, so the first entry is taken.
  const auto found = std::ranges::find_if(serverList_, [&](const ServerEntry& entry) {
    return wanted > 0 && entry.server_id == wanted && entry.world == world;
  });
  const ServerEntry& server = found != serverList_.end() ? *found : serverList_.front();
  world = server.world;
  chosen_(server);
}

void DefaultServer::learnWorlds() const {
  const Ref<PHPrpc> php = Global::php();
  for (const ServerEntry& entry : serverList_) {
    // Entries of one world share a slot, so the last of them in the list sets its addresses.
    php->phpURL[entry.world] = entry.loginUrl;
    php->payURLs[entry.world] = entry.payUrl;
  }
  if (Global::analyze()->channelId == Analyze::CHANNEL_RU || !php->phpURL.contains(1))
    php->isWorld = 0;
}

void DefaultServer::askPassport() {
  Global::php()
      ->GetDefaultServer(Global::sdkAdapter()->androidID())
      ->callback(
          {this, [this](const Json& values) { onAnswer(values[0].toInt(), values[1].toInt()); }})
      ->onError({this, [this] { onAnswer(0, 0); }});
}

void DefaultServer::onAnswer(int serverId, int world) {
  if (isDisposed()) return;
  // Once this holds a value, even 0, choose() does not ask the passport again, so the second round
  // comes to an end.
  def_serverId_ = serverId;
  Global::php()->isWorld = world;
  choose();
}

}  // namespace pelor::ui::login
