/*
 * Keeps the player record up to date from the server's pushes and announces the changes to the
 * other parts of the game. The handlers write straight into the record that `install` puts in
 * place, so they rely on it having run. Most store first and announce afterwards, which lets a
 * listener read the new value from the record. Currency and gold changes are also reported to
 * analytics, which needs the old value and so comes before the store.
 */
#include "game/model/hub/PlayerModel.h"

#include <cstdlib>

#include "engine/base/Numbers.h"
#include "engine/runtime/Clock.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Application.h"
#include "game/data/common/Clock.h"
#include "game/data/sheets/SheetAchievementPointData.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/model/host/Analytics.h"
#include "game/model/host/Notices.h"
#include "game/model/host/Shell.h"
#include "game/model/host/Sounds.h"
#include "game/records/Player.h"
#include "game/records/PlayerEquipmentDB.h"
#include "game/rpc/CppServerAPI.h"
#include "game/rules/GameUtil.h"

namespace pelor {
namespace {

constexpr double levelUpTipSeconds = 1;
constexpr double levelUpTipSecondsInCombat = 2.2;
// Half a minute, counted from the request and not from its reply.
constexpr std::int64_t cityPlayersFreshMillis = 30'000;

/// Every currency but gold.
struct Currency {
  // A pointer to the member, so that one function can serve each of these currencies.
  WireInt Player::* field;
  const char* analyticsEvent;
  EventType event;
};

constexpr Currency money{&Player::Money, "金币改变", GameEvent::DATA_MONEY};
constexpr Currency expeditionMoney{&Player::ExpeditionMoney, "远征币改变",
                                   GameEvent::DATA_EXPEDITIONMONEY};
constexpr Currency arenaMoney{&Player::ArenaMoney, "竞技场币改变", GameEvent::DATA_ARENAMONEY};
constexpr Currency guildMoney{&Player::GuildMoney, "公会币改变", GameEvent::DATA_GUILDAMONEY};
constexpr Currency achievementPoints{&Player::AchievementsPoint, "成就资历点",
                                     GameEvent::DATA_ACHIEVEMENTSPOINT};
constexpr Currency kingWarScore{&Player::KingsWarScore, "王者积分", GameEvent::DATA_KINGSCORE};

// A spend from 500 to 380 gives a change of -120 and is reported as "减少" with 120; a gain is
// reported as "增加". The reason goes along as the server's number.
void updateCurrency(DataManager& hub, const Currency& currency, int value, int reason) {
  WireInt& stored = (*hub.player()).*currency.field;
  // Held in 64 bits, so that `std::abs` below is defined even for the lowest 32-bit value.
  const std::int64_t change = wrappingSubtract(value, stored);
  // A push that repeats the stored value is neither reported nor announced.
  if (change == 0) return;

  Global::analytics()->customEvent(
      currency.analyticsEvent, {{change < 0 ? "减少" : "增加", std::to_string(std::abs(change))},
                                {"原因", std::to_string(reason)}});
  stored = value;
  hub.announce(currency.event, value);
}

}  // namespace

void PlayerModel::bindPushes(CppServerAPI& rpc) {
  bindCurrencies(rpc);
  rpc.handle_UpdatedPlayerExp(&hub_, &PlayerModel::onExp);
  rpc.handle_VipLevelUpdated(&hub_, &PlayerModel::onVipLevel);
  rpc.handle_VipExpUpdated(&hub_, &PlayerModel::onVipExp);
  rpc.handle_LimitVipLevelUpdated(&hub_, &PlayerModel::onLimitVipLevel);
  rpc.handle_UpdateMountLevel(&hub_, &PlayerModel::onMountLevel);
  rpc.handle_BoughtMoneyTimesUpdated(&hub_, &PlayerModel::onBoughtMoneyTimes);
  rpc.handle_BoughtPowerTimesUpdated(&hub_, &PlayerModel::onBoughtPowerTimes);
  rpc.handle_NullBuySpellPoint(&hub_, &PlayerModel::onSpellPointPurchases);
  rpc.handle_UpdatePlayerState(&hub_, &PlayerModel::onPlayerState);
  rpc.handle_UpdateCombatConfig(&hub_, &PlayerModel::onCombatConfig);
  rpc.handle_UpdatePlayerEquipment(&hub_, &PlayerModel::onPlayerEquipment);
  rpc.handle_InitSettings(&hub_, &PlayerModel::onSetting);
}

void PlayerModel::bindCurrencies(CppServerAPI& rpc) {
  // The handler made here keeps a reference to the currency and outlives this call. Pass only the
  // constants above, which live as long as the program; a temporary would dangle.
  const auto update = [this](const Currency& currency) {
    return
        [this, &currency](int value, int reason) { updateCurrency(hub_, currency, value, reason); };
  };
  rpc.handle_MoneyUpdated(&hub_, update(money));
  rpc.handle_ExpeditionMoneyUpdated(&hub_, update(expeditionMoney));
  rpc.handle_ArenaMoneyUpdated(&hub_, update(arenaMoney));
  rpc.handle_GuildMoneyUpdated(&hub_, update(guildMoney));
  rpc.handle_AchievementsPointUpdated(&hub_, update(achievementPoints));
  rpc.handle_KingWarScoreUpdated(&hub_, update(kingWarScore));
  rpc.handle_GoldUpdated(&hub_, &PlayerModel::onGold);
  rpc.handle_PowerUpdated(&hub_, &PlayerModel::onPower);
  rpc.handle_UpdateLifeScore(&hub_, &PlayerModel::onLifeScore);
}

void PlayerModel::install(const Ref<Player>& player) {
  // Comes before the boxes, which add to these properties.
  player->initializeProp(std::tuple_size_v<PropVector>);
  // The sheet bounds this walk: the count of opened boxes is whatever the server sent.
  for (const auto box : SheetAchievementPointData::getDatas()) {
    // Box ids count from 1, and the record holds the highest one opened: with 3, the rows 1, 2 and
    // 3 add their properties.
    if (box->ID < 1 || box->ID > player->AchievementsBoxId) continue;
    guarded("adding an achievement box", [&] { player->addPropByachievementBoxId(box->ID); });
  }
  // Set last, so `player()` hands out the new record only once its properties are complete.
  player_ = player;
}

WireInt PlayerModel::playerLevel() const {
  return player_->Level;
}

WireInt PlayerModel::playerVipLevel() const {
  return isLimitVip() ? player_->LimtVipLevel : player_->VipLevel;
}

bool PlayerModel::isLimitVip() const {
  // A VIP level of the player's own rules out the limited one. The end is exclusive: with an end
  // time of 1000 this holds at 999 and no longer at 1000. It runs out by the clock alone, with no
  // event at that moment.
  return player_->VipLevel <= 0 && player_->VipLimtEndTime > Common::nowSeconds();
}

void PlayerModel::UpdateClientFirstState(int bit, bool on) {
  // The bit must be changed first, because the whole flag word is then sent.
  player_->setFirstState(bit, on);
  Global::rpc()->UpdateClientFirstState(player_->ClientFirstState);
}

void PlayerModel::updataNewbieBookId() {
  player_->NewbieBookId = wrappingAdd(player_->NewbieBookId, 1);
  hub_.announce(GameEvent::UPDATA_COLLECTION_SPANE);
}

double PlayerModel::getActionSettings(const std::string& key) const {
  const auto setting = actionSettings_.find(key);
  // A setting of "80" gives 0.8, and "150" gives 1.5.
  return setting == actionSettings_.end() ? 1 : parseNumber(setting->second) / 100;
}

void PlayerModel::getCityPlayers(Callback<void(const RecordList<CityPlayerDB>&)> callback) {
  const std::int64_t now = millisSinceStart();
  // Before the first reply there is no list, and the time of asking means nothing. While a later
  // request is under way, callers get the previous list.
  if (cityPlayers_ && now - cityPlayersAskedAt_ <= cityPlayersFreshMillis) {
    callback(*cityPlayers_);
    return;
  }
  cityPlayersAskedAt_ = now;
  Global::rpc()->RequestCityPlayers().callback(
      &hub_, [this, callback](const RecordList<CityPlayerDB>& players) {
        // The reply can arrive after the hub is disposed; it is then dropped and the caller hears
        // nothing.
        if (hub_.isDisposed()) return;
        cityPlayers_ = withoutAbsent(players);
        callback(*cityPlayers_);
      });
}

void PlayerModel::onGold(int value, int reason) {
  const int change = wrappingSubtract(value, player_->Gold);
  if (change == 0) return;

  // A gain is reported as a reward. A spend is reported as the purchase of one item named after
  // the reason, with a positive price: from 500 to 380 the price is 120.
  if (change > 0) {
    Global::analytics()->onReward(change, reason);
  } else {
    Global::analytics()->onPurchase(std::to_string(reason), 1, wrappingSubtract(0, change));
  }
  // Must come before the store, after which the two values are equal. Only a gain makes a sound.
  if (player_->Gold < value) Global::sounds()->playSound("sound/ui/get_glod");
  player_->Gold = value;
  hub_.announce(GameEvent::DATA_GOLD, value);
}

void PlayerModel::onPower(int value, int updateTime) {
  player_->Power = value;
  player_->PowerUpdateTime = updateTime;
  hub_.announce(GameEvent::DATA_POWER, value);
}

void PlayerModel::onLifeScore(int score) {
  player_->LifeScore = score;
  hub_.announce(GameEvent::LIFE_SCORE_UPDATE);
}

void PlayerModel::onExp(int level, int exp) {
  const int oldLevel = player_->Level;
  if (oldLevel < level) {
    // The notice waits a little, longer in combat, and whether there is combat is decided now, not
    // when it shows. It holds copies of both levels, so a jump from 10 to 12 gives one notice with
    // 10 and 12.
    Common::delayCallFunction(
        {&hub_, [=] { Global::notices()->showLevelUp(oldLevel, level); }},
        Global::shell()->isCombat() ? levelUpTipSecondsInCombat : levelUpTipSeconds);
  }
  // Both values are stored before the first event, so a listener to the experience already sees
  // the new level.
  player_->Exp = exp;
  player_->Level = level;
  hub_.announce(GameEvent::DATA_EXP);
  // The level's own event and the analytics follow any change, a drop included; the notice above
  // needs a rise.
  if (oldLevel == level) return;
  hub_.announce(GameEvent::DATA_PLAYER_LEVEL);
  Global::analytics()->setAccountLevel(level);
}

void PlayerModel::onVipLevel(int level) {
  player_->VipLevel = level;
  // A push of the real level also ends the limited one. The level is stored before this call
  // because the call announces too.
  onLimitVipLevel(0, 0);
  hub_.announce(GameEvent::DATA_VIP);
}

void PlayerModel::onVipExp(int exp) {
  player_->VipExp = exp;
  hub_.announce(GameEvent::DATA_VIP);
}

void PlayerModel::onLimitVipLevel(int level, int endTime) {
  player_->LimtVipLevel = level;
  player_->VipLimtEndTime = endTime;
  hub_.announce(GameEvent::DATA_VIP);
}

void PlayerModel::onMountLevel(int level, int luck) {
  // Luck can change while the level stays, so both must match for the push to be skipped.
  if (player_->MountLevel == level && player_->MountLuck == luck) return;
  player_->MountLevel = level;
  player_->MountLuck = luck;
  hub_.announce(GameEvent::DATA_MOUNTLEVEL);
}

void PlayerModel::onBoughtMoneyTimes(int times) {
  player_->BoughtMoneyTime = times;
  hub_.announce(GameEvent::DATA_BOUGHT_MONEY_TIMES);
}

void PlayerModel::onBoughtPowerTimes(int times) {
  player_->BoughtPowerTime = times;
  hub_.announce(GameEvent::DATA_POWERTIME);
}

void PlayerModel::onSpellPointPurchases(int count) {
  player_->SpellPointBuyNum = count;
}

void PlayerModel::onPlayerState(int bit, int value) {
  // Only a value of 1 sets the bit; anything else clears it.
  player_->setPlayerState(bit, value == 1);
}

void PlayerModel::onCombatConfig(int index, const Ref<CombatConfigDB>& config) {
  storeRecordAt(player_->CombatConfig, index, config);
}

void PlayerModel::onPlayerEquipment(const Ref<PlayerEquipmentDB>& equipment) {
  player_->PlayerEquipment.push_back(required(equipment));
  Global::notices()->showMsg(Lang::Gain_PlayerEquipment());
  hub_.announce(GameEvent::UPDATE_PLAYEREQUIPMENT);
}

void PlayerModel::onSetting(const std::string& key, const std::string& value) {
  // A later value for the same key replaces the earlier one. No event follows; `getActionSettings`
  // looks the value up at each call.
  actionSettings_[key] = value;
}

}  // namespace pelor
