/*
 * Shows a guild of the race and the state of the player's bet on it. commitData fills in the
 * guild's texts, while the button is left to refreshBet, which also runs on the race's bet and
 * activity events, so it changes without new data. A tap opens a BetPane for the guild, and the
 * bet itself is sent from there.
 */
#include "ui/guild/zmg/ZMGGuildCell.h"

#include "engine/display/Scale9Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/pvp/ZMGManager.h"
#include "game/records/ZMGGuildInfo.h"
#include "ui/guild/zmg/BetPane.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::guild {
namespace {

constexpr Rgb nameColor = 0x00F6FF;
constexpr Rgb aliveColor = 0x00FF00;
constexpr Rgb deadColor = 0xFF0000;

}  // namespace

ZMGGuildCell::~ZMGGuildCell() = default;

void ZMGGuildCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           AssetsPack::getScale9("zmg_cell", Width, Height));
  name_ = add<GameLabel>({.x = 10, .y = 8, .width = Width - 20, .touchable = false}, "",
                         LabelStyle{.color = nameColor, .size = 15});
  hp_ = add<TitleLabel>({.x = 10, .y = 36, .touchable = false}, Lang::Arena_Capacity(), "",
                        TitleLabelStyle{.size = 14});
  life_ = add<GameLabel>({.x = 10, .y = 62, .touchable = false}, "", LabelStyle{.size = 14});
  bet_ = add<GameImageButton>({.x = Width - 72, .y = 38});
  bet_->on(Event::Triggered, this, &ZMGGuildCell::onBet);
  const auto race = Global::zmgMgr();
  race->on(GameEvent::BET_ZMGGUILDID, this, &ZMGGuildCell::refreshBet);
  race->on(GameEvent::UPDATE_ZMGACTIVIYINFO, this, &ZMGGuildCell::refreshBet);
}

void ZMGGuildCell::commitData() {
  const auto node = item();
  if (!node || !node->guildInfo) return;
  const auto& guild = *node->guildInfo;
  name_->setText(guild.guildName());
  hp_->setValue(std::to_string(guild.Hp.value()));
  life_->setText(node->isDead ? Lang::ZMGIsDie() : Lang::ZMGLife());
  life_->setColor(node->isDead ? deadColor : aliveColor);
  refreshBet();
}

void ZMGGuildCell::refreshBet() {
  const auto node = item();
  // The race's events can come while the cell holds no guild, and bet_ is null once onDispose has
  // run, so all of these are tested first.
  if (!node || !node->guildInfo || !bet_) return;
  const auto race = Global::zmgMgr();
  const auto bet = race->bitGuildID();
  const bool placed = bet && !bet->isEmpty();
  // The ids are compared by their string form, and only when a bet stands, so bet is not
  // dereferenced while it is null.
  const bool onThis = placed && bet->idString() == node->guildInfo->GuildId.idString();
  const bool open = !placed && !race->isOverBet();
  // There are three pictures: the bet button while no bet stands and betting is open, the placed
  // one on the guild that was bet on, and the disabled one otherwise. With a bet on guild A, A
  // shows the placed picture and guild B the disabled one; if betting ends without a bet, all
  // guilds show the disabled one.
  bet_->setUrl(open ? "zmg/bet_btn" : onThis ? "zmg/beted_btn" : "zmg/bet_disable");
  bet_->setEnabled(open);
}

void ZMGGuildCell::onBet() {
  const auto node = item();
  if (!node || !node->guildInfo) return;
  const auto race = Global::zmgMgr();
  // The end of betting is tested first, so a player who has bet and taps after the end is told
  // that betting is over, not that a bet stands.
  if (race->isOverBet()) return Global::windowMgr()->showMsg(Lang::ZMGBet_Over());
  const auto bet = race->bitGuildID();
  if (bet && !bet->isEmpty()) return Global::windowMgr()->showMsg(Lang::ZMGIsBet());
  Global::windowMgr()->popUp(make<BetPane>(node));
}

void ZMGGuildCell::onDispose() {
  name_ = nullptr;
  hp_ = nullptr;
  life_ = nullptr;
  bet_ = nullptr;
  DefaultListItemRenderer::onDispose();
}

}  // namespace pelor::ui::guild
