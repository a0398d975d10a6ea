/*
 * Builds the drawer's guild list, its toggle and, for a guild in the race, a sign-up button below
 * the list. The rows come from outside through setGuilds(), while the pane itself listens for
 * activity updates to learn when the betting ends. onActivity() then drops the button and hands
 * its space to the list.
 */
#include "ui/guild/zmg/ZMGListPane.h"

#include "engine/display/Scale9Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/model/pvp/ZMGManager.h"
#include "ui/guild/zmg/ZMGGuildCell.h"
#include "ui/guild/zmg/ZMGNodeDate.h"
#include "ui/guild/zmg/ZMGSignInPane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::guild {
namespace {

constexpr double margin = 10;
constexpr double signInHeight = 50;

}  // namespace

ZMGListPane::~ZMGListPane() = default;

void ZMGListPane::onCreate() {
  Sprite::onCreate();
  // Opaque, so that the guilds' names on the map don't show between the rows.
  addChild({.width = Width, .height = Height, .touchable = false},
           AssetsPack::getScale9("zmg_scalebg", Width, Height));
  const auto race = Global::zmgMgr();
  // Read once, here: the button is made now or not at all.
  const bool signsUp = race->isJoinGuild != 0;
  // The list is 430 high, or 380 with the button, which then starts at 396, just below the list's
  // end at 390.
  list_ = add<GameList>({.x = margin,
                         .y = margin,
                         .width = ZMGGuildCell::Width,
                         .height = Height - 2 * margin - (signsUp ? signInHeight : 0)});
  list_->setLayout(VerticalLayout{.gap = 5});
  list_->setSelectable(false);
  list_->setItemRendererType<ZMGGuildCell>();
  if (signsUp) {
    signIn_ = add<GameButton>(
        {.x = Width / 2 - 60, .y = Height - margin - signInHeight + 6, .width = 120},
        Lang::ZMG_SignIn());
    signIn_->on(Event::Triggered, this, &ZMGListPane::onSignIn);
  }
  toggle_ = add<GameImageButton>({.x = Width, .y = Height / 2 - 40});
  showToggle(false);
  race->on(GameEvent::UPDATE_ZMGACTIVIYINFO, this, &ZMGListPane::onActivity);
  // The betting may already be over when the drawer is built, so the button just made can go at
  // once.
  onActivity();
}

void ZMGListPane::setGuilds(const std::vector<Ref<ZMGNodeDate>>& guilds) {
  // In place: a guild update must not throw the reader back to the top.
  list_->dataProvider().assign(guilds);
}

// `in` is the direction of the next slide: false at the start, while the drawer is shut, and true
// once it has been sent out.
void ZMGListPane::showToggle(bool in) {
  toggle_->setUrl(in ? "zmg/in_btn" : "zmg/out_btn");
}

void ZMGListPane::onActivity() {
  if (!signIn_ || !Global::zmgMgr()->isOverBet()) return;
  // Once the betting is over the sign-up is gone for good, and the list takes its room.
  signIn_->dispose();
  // The null also ends later calls at the check above.
  signIn_ = nullptr;
  list_->setHeight(Height - 2 * margin);
}

void ZMGListPane::onSignIn() {
  const auto race = Global::zmgMgr();
  const double now = Common::nowSeconds();
  // Checked before the closed state, so a past end time gives this message in either case.
  if (race->state() == ZMGManager::Running || race->endTime() < now)
    return Global::windowMgr()->showMsg(Lang::ZMG_SignInComplete());
  if (race->state() == ZMGManager::Closed)
    return Global::windowMgr()->showMsg(Lang::ZMG_ActivityIsNotOpen());
  Global::windowMgr()->popUp(make<ZMGSignInPane>());
}

void ZMGListPane::onDispose() {
  list_ = nullptr;
  signIn_ = nullptr;
  toggle_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui::guild
