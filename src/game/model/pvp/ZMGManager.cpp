/*
 * Follows the guild race through three pushes, for its phase, its guilds and its fights, and sends
 * two requests of its own. `registe` has to be answered first: it brings the guild list, and guild
 * pushes only update guilds that are already in it. Its answer also tells of an earlier bet, which
 * then blocks a new one.
 */
#include "game/model/pvp/ZMGManager.h"

#include "engine/base/Trace.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetErrorCodeData.h"
#include "game/data/sheets/SheetRoleLevelData.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/model/host/Notices.h"
#include "game/records/ZMGGuildInfo.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor {
namespace {

// Why the race cannot be watched.
constexpr int notAdmitted = 1;
constexpr int notOpenNow = 2;

}  // namespace

void ZMGManager::init() {
  const auto rpc = Global::rpc();
  rpc->handle_UpdateZMGInfo(this, &ZMGManager::updateZMGInfo);
  rpc->handle_UpdateZMGActivity(this, &ZMGManager::updateZMGActivity);
  rpc->handle_UpdateZMGCombatInfo(this, &ZMGManager::updateZMGCombatInfo);
}

// The end itself is already too late: with an end of 1000, time is left at 999 but not at 1000.
bool ZMGManager::hasTimeLeft() const {
  return endTime_ > Common::nowSeconds();
}

bool ZMGManager::zmgActivitonIsOpen() const {
  return (state_ == SigningUp || state_ == Running) && hasTimeLeft();
}

// Betting is possible only while guilds sign up, so this is true while the fights run, although
// the race is open then.
bool ZMGManager::isOverBet() const {
  return state_ != SigningUp || !hasTimeLeft();
}

void ZMGManager::registe() {
  Global::rpc()->ZMGRegiste().callback(this, &ZMGManager::onRegistered);
}

void ZMGManager::onRegistered(int result, const std::optional<RecordList<ZMGGuildInfo>>& guilds,
                              int join, EntityId betGuild, int betMoney) {
  if (isDisposed()) return;
  if (result == notAdmitted || result == notOpenNow) {
    Global::notices()->showText(result == notAdmitted ? Lang::ZMGOpenHints() : Lang::ZMGOpenTime());
    return;
  }
  // An answer without a list changes nothing and is not announced, whereas an empty list is taken
  // over like any other.
  if (!guilds) return;
  guilds_ = withoutAbsent(*guilds);
  isJoinGuild = join;
  betGuild_ = betGuild;
  betMoney_ = betMoney;
  announce(GameEvent::REQUEST_ZMGINFO);
}

Ref<ZMGGuildInfo> ZMGManager::getGuildDBById(EntityId id) const {
  return findRecord(guilds_, &ZMGGuildInfo::GuildId, id);
}

void ZMGManager::ZMGBet(EntityId guildId) {
  if (betGuild_ && !betGuild_->isEmpty()) return;
  // A bet is paid: a second one sent before the first is answered would be paid too.
  if (!betInFlight_.expired()) return;
  // The request shares ownership of this token, and the member only watches it. Once the request
  // has ended, failed or not, the token expires and a bet can be sent again. Its value is never
  // read.
  const auto flight = std::make_shared<int>(0);
  betInFlight_ = flight;
  Global::rpc()->ZMGBet(guildId).holdUntilEnd(flight).callback(this, [this, guildId](int result) {
    if (isDisposed() || result != 0) return;
    // From here on the stored guild blocks further bets, as the token no longer does once the
    // request is over.
    betGuild_ = guildId;
    Global::notices()->showMsg(Lang::ZMG_BetSuccess());
    announce(GameEvent::BET_ZMGGUILDID);
  });
}

std::optional<int> ZMGManager::batPrice() const {
  const auto row = SheetRoleLevelData::findByPK(Global::dataMgr()->playerLevel());
  return row ? std::optional<int>(row->ZMGBetMoney) : std::nullopt;
}

std::optional<int> ZMGManager::betGetReward() const {
  const auto row = SheetRoleLevelData::findByPK(Global::dataMgr()->playerLevel());
  return row ? std::optional<int>(row->ZMGBetGuildMoney) : std::nullopt;
}

void ZMGManager::updateZMGInfo(const RecordList<ZMGGuildDB>& updates) {
  for (const auto& update : withoutAbsent(updates)) {
    // Guilds are updated in place, so references handed out earlier show the new values. Updates
    // for unknown guilds are skipped.
    if (const auto guild = getGuildDBById(update->GuildId)) guild->updateGuildDB(update);
  }
  announce(GameEvent::UPDATE_ZMGGUILDINFO);
}

void ZMGManager::updateZMGActivity(int state, int endTime, const std::string& winGuildName) {
  state_ = state;
  endTime_ = endTime;
  winGuildName_ = winGuildName;
  announce(GameEvent::UPDATE_ZMGACTIVIYINFO);
}

void ZMGManager::updateZMGCombatInfo(int promptId, const std::vector<std::string>& arguments) {
  const auto prompt = SheetErrorCodeData::findByPK(promptId);
  if (!prompt) {
    // `insert` reports whether the id is new, so each missing row is traced once, however often it
    // is pushed.
    if (untoldPrompts_.insert(promptId).second)
      trace("the race tells of fight {}, which the sheet lacks", promptId);
    return;
  }
  // The new message replaces the one before, so the list never holds more than one.
  messages_ = {Common::substitutePushed(prompt->Text, arguments)};
  announce(GameEvent::UPDATE_ZMGMSG);
}

}  // namespace pelor
