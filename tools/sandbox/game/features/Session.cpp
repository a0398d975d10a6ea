#include <algorithm>

#include "engine/base/Strings.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/records/CityPlayerDB.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Arena.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Deeds.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/GuildRace.h"
#include "tools/sandbox/game/features/Mail.h"
#include "tools/sandbox/game/features/Mines.h"
#include "tools/sandbox/game/features/Shops.h"
#include "tools/sandbox/game/features/Stamina.h"
#include "tools/sandbox/game/features/TimedShops.h"
#include "tools/sandbox/web/Passport.h"

namespace pelor::sandbox {
namespace {

constexpr int refused = -1;
constexpr int banned = -2;
constexpr int nameTaken = 1;

const std::vector<std::string> names[] = {
    {"Aldren", "Bramwell", "Corvin", "Darrow", "Edrik", "Fenwick", "Garrick", "Halden"},
    {"Aveline", "Briony", "Cerys", "Delwen", "Elowen", "Faye", "Gwyneira", "Hazel"}};

void logon(Visit& visit, const request::Logon& logon) {
  if (!visit.passport.accepts(logon.account, logon.key)) return logon.replyCode(refused);
  if (const auto& ban = visit.world.ban) return logon.reply(banned, ban->end, ban->reason, {}, {});
  visit.serverId = logon.serverId;
  visit.account = logon.account;
  visit.character = visit.world.find(logon.serverId, logon.account);
  logon.reply(0, visit.character ? 0 : 1, "", names[0], names[1]);
}

/// The town's figures are known by their names, which the realm keeps back as a real one keeps its
/// own: the whole name or its last word ("Tamsin" of "Courier Tamsin"), in capitals or not.
bool isFiguresName(const std::string& name) {
  const std::string wanted = asciiLower(name);
  return std::ranges::any_of(SheetNPCData::getDatas(), [&](const auto npc) {
    const std::string full = asciiLower(npc->Name);
    const auto space = full.rfind(' ');
    return wanted == full || (space != std::string::npos && wanted == full.substr(space + 1));
  });
}

void createPlayer(Visit& visit, const request::CreatPlayer& creation) {
  if (visit.account.empty() || visit.character) return creation.reply(refused);
  // The townsfolk stroll about the town under their names, which no newcomer may share.
  const auto townsfolk = cityPlayers(visit.serverId);
  const bool isTownsperson = std::ranges::any_of(townsfolk, [&](const auto& folk) {
    return asciiLower(folk->Name) == asciiLower(creation.name);
  });
  if (isTownsperson || isFiguresName(creation.name) || visit.world.isNameTaken(creation.name))
    return creation.reply(nameTaken);
  visit.character =
      visit.world.create(visit.serverId, visit.account, creation.name, creation.roleId);
  creation.reply(0);
}

void enterGame(Visit& visit, const request::ReqestEnterGame& entry) {
  // The mailbox starts at the character's first entry, and is kept with the world.
  const bool firstEntry = !visit.character->mail.started;
  entry.reply(visit.world.openingTime);
  for (const auto& hero : visit.character->roles) {
    if (hero) openSpellSlots(*hero);
  }
  settlePower(visit.player(), visit.world.now());
  // A day that has turned since the last visit begins its counters before the record goes out:
  // the record carries the day's purchases and tries, which the client reads until told anew.
  startDay(visit);
  visit.push().EnterGame(visit.character->player, visit.character->roles);
  watchPower(visit);
  // The timed events are told in one order at every entry, as the player's list of them keeps the
  // order in which they come: the calendar first opens what is due, and what it opens now is told
  // where the sales it opened before are.
  enterCalendar(visit);
  enterTimedShops(visit);
  enterCombat(visit);
  enterGamble(visit);
  enterBoxGacha(visit);
  enterChat(visit, firstEntry);
  enterMail(visit);
  enterAchievements(visit);
  enterSignIn(visit);
  enterDeeds(visit);
  enterArena(visit);
  enterKingWar(visit);
  tellKeptWord(visit);
  enterGuildRace(visit);
  enterGuild(visit);
  enterGuildDungeon(visit);
  enterSpanRank(visit);
  enterWelfare(visit);
  enterRechargeOffers(visit);
  enterShops(visit);
  enterInvest(visit);
  enterTradingGacha(visit);
  enterTurntable(visit);
  // The quests come last, after the run that offers some of them at this entry: the list puts the
  // quests with a deadline after the other events whenever the player's quests change, as at the
  // first claim of a task, so told before the others they would move down the list at that claim
  // and stand higher again after the next entry.
  enterEvents(visit);
  enterQuests(visit);
  watchMines(visit);
  watchTownsfolk(visit);
}

}  // namespace

void serveSession(Visit& visit) {
  visit.on<request::Logon>(logon);
  visit.on<request::CreatPlayer>(createPlayer);
  visit.on<request::ReqestEnterGame>(enterGame);
  visit.on<request::ReqestCreateRoleNames>(
      [](Visit&, const auto& asked) { asked.reply(asked.sex, names[asked.sex != 0]); });
  visit.on<request::SynTime>(
      [](Visit& v, const auto& time) { time.reply(time.cTime, Int64(v.world.nowMillis())); });
  visit.on<request::HeartBeat>([](Visit&, const auto& beat) { beat.reply(0); });
  visit.on<request::setDevice>([](Visit&, const auto& device) { device.reply(); });
}

}  // namespace pelor::sandbox
