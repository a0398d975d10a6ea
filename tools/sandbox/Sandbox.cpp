/*
 * Builds one in-process sandbox out of a passport, a game server and a web server, and joins them
 * through callbacks. A paid checkout or a control line arrives at the web server, acts on the
 * game, and ends in a save. Saving does nothing until keepWorld has set up a store. The sheets are
 * loaded separately, by a free function that needs no sandbox.
 */
#include "tools/sandbox/Sandbox.h"

#include "assets/storage/index/AssetsIndex.h"
#include "engine/base/ByteReader.h"
#include "engine/base/CountedApart.h"
#include "engine/base/Error.h"
#include "engine/runtime/Compression.h"
#include "engine/runtime/EventLoop.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Mailbox.h"
#include "game/data/TableConfig.h"

namespace pelor::sandbox {

Sandbox::Sandbox(const std::filesystem::path& content, int webPort, int gamePort)
    : game([&] {
        const CountedApart served;
        return make<GameServer>(passport, gamePort);
      }()),
      web(content, passport, game->port(), webPort) {
  // The pay service credits a paid checkout at once; a real one waits for the payment's notice.
  web.onPaid = [this](const CheckoutOrder& order) {
    const CountedApart served;
    // No visit, or a purchase that creditPurchase turns down, counts as lost.
    Visit* visit = game->visitOf(order.serverId, order.account);
    if (visit && creditPurchase(*visit, order.goodsId, order.orderId)) {
      ++checkoutsPaid;
    } else {
      ++checkoutsLost;
    }
    saveWorld();
  };
  game->controls.add("bugs.fail", "COUNT", "has so many of the next bug reports fail",
                     [this](const Controls::Arguments& arguments) {
                       passport.failBugReports(integerArgument(arguments, 0));
                     });
  web.onControl = [this](const std::string& line) -> std::string {
    if (line.find_first_not_of(" \n") == std::string::npos) return game->controls.usage();
    // Only the text before the first newline is acted on; without a newline, find gives npos and
    // substr keeps the whole line.
    game->controls.actLine(line.substr(0, line.find('\n')));
    saveWorld();
    return "done\n";
  };
}

Sandbox::~Sandbox() {
  *isServing_ = false;
  game->dispose();
}

void Sandbox::keepWorld(const std::filesystem::path& file) {
  const CountedApart served;
  store_ = make<WorldStore>(file, game->world, passport);
  // Loading comes before the hooks below, so nothing it changes is written back through them.
  store_->load();
  game->world.onChange = {store_, &WorldStore::save};
  // The passport answers on the web server's threads; the store writes on the loop.
  passport.onChange = [this, mailbox = EventLoop::current().mailbox(), serving = isServing_] {
    mailbox->post([this, serving] {
      // The flag is held by its own shared pointer, so it can still be read when the sandbox
      // behind `this` is gone.
      if (*serving) saveWorld();
    });
  };
}

void Sandbox::saveWorld() {
  if (store_) store_->save();
}

std::string Sandbox::settingsText() const {
  // The channel is read at each call and also names a key: "en" gives SOCIAL_PAGE_en, ending in
  // /page/en.
  return fmt::format(
      "CDN_ROOT={0}\nPLATFORM=desktop\nCHANNEL={1}\nPASSPORT_URL={2}\nSDK_GAME_ID={3}\n"
      "FORUM_ADDRESS={2}/forum\nSOCIAL_PAGE_{1}={2}/page/{1}\nSTORE_PAGE={2}/store\n"
      "PLAYER_CARD_GM_CODE={4}\n",
      web.contentRoot(), channel, web.url(), Passport::gameId, gmCode);
}

void loadSheets(const std::filesystem::path& content) {
  for (const auto& application : listFolder(content)) {
    for (const auto& indexFile : listFolder(application / "index")) {
      const auto index = make<AssetsIndex>(readFile(indexFile));
      const AssetsItemInfo* asset = index->find("data/data");
      if (!asset) continue;
      // The pool lies under the content folder itself, not under the application whose index named
      // the asset.
      const Bytes data = unpackLzma(readFile(content / getServerPoolPath(asset->poolItem->hash)));
      ByteReader reader(data);
      return TableConfig::initialize(reader);
    }
  }
  throw Error("{} holds no packed content", content.string());
}

}  // namespace pelor::sandbox
