/*
 * Shows an amount of a currency or an item and can follow the player's balance through events.
 * Without comparison the balance replaces the amount shown; with it, the balance goes to `total_`
 * and the amount stays as a price to hold against it. Changes of amount, colour or balance end in
 * `show`, which sets text and colour anew. The inner label is made in `onCreate`, so the setters
 * must wait until then.
 */
#include "ui/toolkit/labels/ResIconLabel.h"

#include <algorithm>

#include <fmt/core.h>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/common/NumberText.h"
#include "game/model/DataManager.h"
#include "game/model/items/BagManager.h"
#include "game/records/Player.h"
#include "ui/toolkit/labels/IconLabel.h"

namespace pelor {
namespace {

// Ties a currency to the player's field that holds it and the event that announces its change. The
// field is a pointer to member, so it is read from whatever player record is current.
struct Currency {
  int type;
  WireInt Player::* balance;
  EventType change;
};

constexpr Currency currencies[] = {
    {Enums::eResourceType_Money, &Player::Money, GameEvent::DATA_MONEY},
    {Enums::eResourceType_Gold, &Player::Gold, GameEvent::DATA_GOLD},
    {Enums::eResourceType_Power, &Player::Power, GameEvent::DATA_POWER},
    {Enums::eResourceType_Exp, &Player::Exp, GameEvent::DATA_EXP},
    {Enums::eResourceType_ArenaMoney, &Player::ArenaMoney, GameEvent::DATA_ARENAMONEY},
    {Enums::eResourceType_ExpeditionMoney, &Player::ExpeditionMoney,
     GameEvent::DATA_EXPEDITIONMONEY},
    {Enums::eResourceType_guildMoney, &Player::GuildMoney, GameEvent::DATA_GUILDAMONEY},
    {Enums::eResourceType_Integration, &Player::LifeScore, GameEvent::LIFE_SCORE_UPDATE},
    {Enums::eResourceType_KingWarScore, &Player::KingsWarScore, GameEvent::DATA_KINGSCORE}};

// Null for a type that the table lacks. `balanceOf` then gives 0, and `addEventHandler` follows no
// currency event.
const Currency* currencyOf(int type) {
  const auto found = std::ranges::find(currencies, type, &Currency::type);
  return found != std::end(currencies) ? found : nullptr;
}

bool isItem(const ResourceAmount& amount) {
  return amount.type == Enums::eResourceType_Item;
}

int balanceOf(const ResourceAmount& amount) {
  if (isItem(amount)) return Global::bagMgr()->getItemCountById(amount.itemId);
  const Currency* currency = currencyOf(amount.type);
  return currency ? ((*Global::dataMgr()->player()).*currency->balance).value() : 0;
}

std::string iconOf(const ResourceAmount& amount) {
  return isItem(amount) ? fmt::format("images/smallicon/item_{}", amount.itemId)
                        : fmt::format("images/smallicon/{}", amount.type);
}

std::string textOf(const ResourceAmount& amount) {
  return (amount.showTimes ? " × " : "") + Common::getCurrencyNumber(amount.count);
}

}  // namespace

ResIconLabel::ResIconLabel(const ResourceAmount& amount) : amount_(amount) {}

ResIconLabel::~ResIconLabel() = default;

void ResIconLabel::onCreate() {
  SpriteButton::onCreate();
  iconLabel_ = add<IconLabel>(iconOf(amount_), textOf(amount_), 0, amount_.color);
}

void ResIconLabel::setCount(std::int64_t count) {
  amount_.count = count;
  show();
}

void ResIconLabel::refeashValue(int type, int itemId) {
  amount_.type = type;
  amount_.itemId = itemId;
  iconLabel_->setPath(iconOf(amount_));
  // `source_` is set only while listening. In that case the handlers move to the new type's source
  // and its balance is read at once; otherwise the old amount stays beside the new icon.
  if (!source_.expired()) addEventHandler();
}

void ResIconLabel::setColor(Rgb color) {
  amount_.color = color;
  show();
}

void ResIconLabel::setGap(int gap) {
  iconLabel_->setGap(gap);
}

void ResIconLabel::setIconScale(double scale) {
  iconLabel_->setIconScale(scale);
}

void ResIconLabel::labWidth(double width, TextAlign align) {
  iconLabel_->labWidth(width, align);
}

void ResIconLabel::setWidth(double width) {
  iconLabel_->setWidth(width);
  SpriteButton::setWidth(width);
}

void ResIconLabel::addEventHandler() {
  // Handlers from an earlier call go first, so that repeated calls do not stack them and a switch
  // between item and currency leaves none on the old source.
  stopListening();
  const Ref<EventDispatcher> source =
      isItem(amount_) ? Ref<EventDispatcher>(Global::bagMgr()) : Global::dataMgr();
  // Held weakly, so the label does not keep the manager alive.
  source_ = source;
  const auto follow = [&](EventType change) {
    source->on(change, this, &ResIconLabel::upateValue);
  };
  if (isItem(amount_)) follow(GameEvent::EQUIPUPDATE);
  if (const Currency* currency = currencyOf(amount_.type)) follow(currency->change);
  if (amount_.type == Enums::eResourceType_Power) follow(GameEvent::DATA_PLAYER_LEVEL);
  upateValue();
}

// Turning comparison off ends all listening but keeps the price, since comparing writes only to
// `total_`. Setting the current value again returns early and leaves a label that follows a
// balance undisturbed.
void ResIconLabel::setCompareWithTotal(bool compares) {
  if (std::exchange(isCompareWithTotal_, compares) == compares) return;
  if (compares) return addEventHandler();
  stopListening();
  show();
}

// With a price of 500 and a balance of 300, comparison puts 300 in `total_` and the 500 shows in
// `notEnoughColor`. Without comparison the 300 replaces the 500.
void ResIconLabel::upateValue() {
  (isCompareWithTotal_ ? total_ : amount_.count) = balanceOf(amount_);
  show();
}

void ResIconLabel::stopListening() {
  // A source that no longer exists locks to null and needs no unsubscribing.
  if (const auto source = std::exchange(source_, {}).lock()) source->off(this);
}

void ResIconLabel::show() {
  // A price equal to the balance can be paid. The flag is tested too, because `total_` keeps its
  // last value after comparison ends.
  const bool isShort = isCompareWithTotal_ && amount_.count > total_;
  iconLabel_->setLabel(textOf(amount_));
  iconLabel_->setColor(isShort ? amount_.notEnoughColor : amount_.color);
}

void ResPane::onCreate() {
  ResIconLabel::onCreate();
  const auto frame = Res::getImage("images/num_frame");
  frame->setPosition(3, 2);
  // Index 0 puts the frame behind the icon and text, which the base class has already added.
  addChildAt(frame, 0);
  labWidth(112, TextAlign::Center);
  setIconScale(0.8);
}

}  // namespace pelor
