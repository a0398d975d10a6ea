/*
 * Sorts the servers into two groups while it is constructed, then draws them as a last-login plate
 * above a scrolling list. The constructor only fills `lastLogin_`, `played_` and `offered_`, so
 * `hasRows` can be asked before anything is drawn. A tap on the plate or on a list row ends in
 * `pick`, which closes the box and hands the server on.
 */
#include "ui/login/servers/ServerList.h"

#include "assets/res/Res.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/services/Setting.h"
#include "game/services/passport/PHPrpc.h"
#include "ui/login/servers/ServerCell.h"
#include "ui/toolkit/labels/DrawThreeLine.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"
#include "ui/toolkit/lists/GameList.h"

namespace pelor::ui::login {
namespace {

class ServerListCell : public CellOf<ServerEntry> {
  void initialize() override {
    setSize(400, 40);
    // The list's own cell takes the tap, so that a drag can cancel it.
    row_ = add<ServerCell>({.touchable = false});
  }
  void commitData() override { row_->show(item()); }
  void TriggeredHander() override {
    Res::playSound("sound/ui/button");
    CellOf<ServerEntry>::TriggeredHander();
  }

  Ref<ServerCell> row_;
};

}  // namespace

ServerList::ServerList(const std::vector<ServerEntry>& servers,
                       Callback<void(const ServerEntry&)> picked)
    : NoticeBox(424, 380), picked_(std::move(picked)) {
  const auto last = Setting::get_shared();
  played_ = last && last->serverId > 0;
  for (const ServerEntry& server : servers) {
    // Number and world must both match the saved login. If several entries match, the first is
    // kept.
    if (last && !lastLogin_ && server.server_id == last->serverId && server.world == last->is_world)
      lastLogin_ = server;
  }
  // If neither condition holds, `offered_` stays empty: the list is drawn without rows, and only
  // the last login can be picked.
  if (Setting::getNewPlayerShared() || Global::php()->isWorld == 0) offered_ = servers;
}

void ServerList::onCreate() {
  NoticeBox::onCreate();
  addHeading(20, Lang::LastLogin());
  if (lastLogin_) {
    const auto row = add<ServerCell>({.x = 12, .y = 60});
    row->show(*lastLogin_);
    // This must follow `show`, which sets the colour from the status.
    row->setTextColor(AssetsPack::LABEL_YELLOW);
    row->on(Event::Triggered, this, [this] { pick(*lastLogin_); });
  } else if (!played_) {
    // A first start has played no realm: the plate says so rather than stand empty. A realm played
    // that the list no longer holds leaves it empty.
    add<GameLabel>({.x = 12, .y = 72, .width = 400, .touchable = false}, Lang::LastLogin_None(),
                   LabelStyle{.color = AssetsPack::LABEL_LIGHTBROWN,
                              .size = 16,
                              .filter = FilterType::Outline,
                              .align = TextAlign::Center});
  }

  addHeading(112, Lang::AllServers());
  const auto list = add<GameList>({.x = 12, .y = 154, .width = 400, .height = 210});
  list->setLayout(VerticalLayout{.gap = 2});
  list->setSelectable(false);
  list->setRows<ServerListCell>(offered_);
  list->on(Event::Triggered, this, [this](Event& event) { pick(event.data().as<ServerEntry>()); });
}

void ServerList::addHeading(double y, const std::string& text) {
  add<DrawThreeLine>({.x = 12, .y = y}, 400, 38, AssetsPack::LACEBG_COLOR_RED, 2, text);
}

// The server is taken by value, so the copy outlives the rows and the `lastLogin_` that it may
// come from. The box is disposed of before the callback runs.
void ServerList::pick(ServerEntry server) {
  dispose();
  picked_(server);
}

}  // namespace pelor::ui::login
