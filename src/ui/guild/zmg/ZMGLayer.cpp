/*
 * Turns the race manager's guild list into pooled marker sprites and drawer rows. initialize()
 * lays out the screen, subscribes to two of the manager's events and calls rebuild() once itself;
 * later guild updates run rebuild() again, and activity updates run onActivity(), which may close
 * the window. Between updates the juggler drives advanceTime(), which just moves the markers
 * already in pool_. The drawer and the message bar slide as a pair, with sliding_ counting the
 * tweens still under way.
 */
#include "ui/guild/zmg/ZMGLayer.h"

#include "assets/res/Res.h"
#include "engine/base/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Tween.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/common/Clock.h"
#include "game/data/sheets/SheetZMGNodeData.h"
#include "game/model/pvp/ZMGManager.h"
#include "game/records/ZMGGuildInfo.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/guild/zmg/ZMGListPane.h"
#include "ui/guild/zmg/ZMGMsgPane.h"
#include "ui/guild/zmg/ZMGNode.h"
#include "ui/guild/zmg/ZMGNodeDate.h"
#include "ui/guild/zmg/ZMGTitlePane.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/DesignArea.h"

namespace pelor::ui::guild {
namespace {

/// Says once for each id that the race named a row that its sheet lacks.
void traceOnce(std::set<int>& traced, std::string_view kind, int id) {
  // insert() reports true only for an id not yet in the set, so an id that comes back with each
  // update is traced a single time.
  if (traced.insert(id).second) trace("the race names {} {}, which the sheet lacks", kind, id);
}

}  // namespace

ZMGLayer::ZMGLayer() : GameWindows(designArea().width, designArea().height) {}

ZMGLayer::~ZMGLayer() = default;

void ZMGLayer::initialize() {
  const Size screen = designArea();
  bandY_ = (screen.height - BandHeight) / 2;
  const double mapX = (screen.width - MapWidth) / 2;
  // The map is centred on the band: on a screen 640 high the band starts at 95 and the map at
  // 17.5.
  const double mapY = bandY_ + BandHeight / 2 - MapHeight / 2;
  addChild({.x = mapX, .y = mapY, .width = MapWidth, .height = MapHeight, .touchable = false},
           Res::getImage("zmg/bg"));
  markerLayer_ = add<Sprite>({.x = mapX, .y = mapY, .touchable = false});

  title_ = add<ZMGTitlePane>({.x = (screen.width - ZMGTitlePane::Width) / 2, .y = bandY_});
  message_ = add<ZMGMsgPane>(
      {.x = (screen.width - ZMGMsgPane::Width) / 2, .y = bandY_ + BandHeight - ZMGMsgPane::Height});
  drawer_ = add<ZMGListPane>({.x = -ZMGListPane::Width, .y = bandY_});
  drawer_->toggle()->on(Event::Triggered, this, &ZMGLayer::toggleDrawer);

  const auto race = Global::zmgMgr();
  race->on(GameEvent::UPDATE_ZMGGUILDINFO, this, &ZMGLayer::rebuild);
  race->on(GameEvent::UPDATE_ZMGACTIVIYINFO, this, &ZMGLayer::onActivity);
  rebuild();
}

// `index` counts the sprites in use and place() moves it on. Two living guilds whose foes are
// drawn and one fallen guild take 2 * 2 + 1 = 5 sprites, so a pool of 7 gives up its last 2.
void ZMGLayer::rebuild() {
  const auto race = Global::zmgMgr();
  std::size_t index = 0;
  std::vector<Ref<ZMGNodeDate>> rows;
  for (const auto& guild : race->guildList()) {
    if (!guild) continue;
    const auto marker = make<ZMGNodeDate>();
    marker->updateGuildeDB(guild);
    rows.push_back(marker);
    // A guild on a node that the sheet lacks is listed but not drawn.
    if (!marker->mode) {
      traceOnce(tracedNodes_, "node", guild->NodeId);
      continue;
    }
    place(marker, index, !marker->isDead);
    if (marker->isDead) continue;
    const auto next = SheetZMGNodeData::findByPK(marker->mode->NextId);
    if (!next) continue;
    const auto foe = make<ZMGNodeDate>();
    if (!foe->updateMonsterInfo(next->ID, guild->NextFoeID)) {
      traceOnce(tracedFoes_, "foe", guild->NextFoeID);
      continue;
    }
    place(foe, index, false);
  }
  drawer_->setGuilds(rows);
  while (pool_.size() > index) {
    pool_.back()->dispose();
    pool_.pop_back();
  }
  // Rebuilds recur, so the layer joins the juggler only if it isn't on it yet.
  if (!isOnJuggler()) juggler().add(this);
}

void ZMGLayer::place(const Ref<ZMGNodeDate>& marker, std::size_t& index, bool onTop) {
  if (index == pool_.size()) pool_.push_back(markerLayer_->add<ZMGNode>());
  const auto& sprite = pool_[index++];
  // Living guilds go to the top; foes and fallen guilds go to the bottom, where they can't cover
  // them.
  markerLayer_->setChildIndex(sprite, onTop ? markerLayer_->numChildren() - 1 : 0);
  sprite->setMarker(marker);
}

void ZMGLayer::advanceTime(double /*seconds*/) {
  if (Global::zmgMgr()->state() != ZMGManager::Running) return;
  const auto now = static_cast<std::int64_t>(Common::now());
  for (const auto& marker : pool_) marker->advance(now);
}

void ZMGLayer::onActivity() {
  const auto race = Global::zmgMgr();
  if (race->state() == ZMGManager::Closed ||
      (race->state() == ZMGManager::Running && race->endTime() < Common::nowSeconds()))
    close();
}

void ZMGLayer::toggleDrawer() {
  if (sliding_ > 0) return;
  // The drawer's resting x tells its state: 0 is open, -210 is shut. Taps during a slide are
  // dropped above, so no value in between is read here.
  const bool opening = drawer_->x() != 0;
  const Size screen = designArea();
  // One for each tween below; onSlid() counts them down, and taps work again at 0.
  sliding_ = 2;
  juggler()
      .tween(drawer_, SlideSeconds)
      .xTo(opening ? 0 : -ZMGListPane::Width)
      .onComplete({this, &ZMGLayer::onSlid});
  juggler()
      .tween(message_, SlideSeconds)
      .yTo(opening ? screen.height : bandY_ + BandHeight - ZMGMsgPane::Height)
      .fadeTo(opening ? 0 : 1)
      .onComplete({this, &ZMGLayer::onSlid});
  drawer_->showToggle(opening);
}

void ZMGLayer::onSlid() {
  if (sliding_ > 0) --sliding_;
}

void ZMGLayer::onDispose() {
  leaveJugglers();
  if (const auto rpc = Global::rpc()) rpc->ZMGLogout();
  pool_.clear();
  markerLayer_ = nullptr;
  title_ = nullptr;
  message_ = nullptr;
  drawer_ = nullptr;
  GameWindows::onDispose();
}

}  // namespace pelor::ui::guild
