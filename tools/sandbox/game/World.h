#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "game/records/TradingGachaDB.h"
#include "tools/sandbox/game/Timetable.h"
#include "tools/sandbox/game/features/Achievements.h"
#include "tools/sandbox/game/features/Arena.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Deeds.h"
#include "tools/sandbox/game/features/Events.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/GuildDungeon.h"
#include "tools/sandbox/game/features/GuildRace.h"
#include "tools/sandbox/game/features/KingWar.h"
#include "tools/sandbox/game/features/Mail.h"
#include "tools/sandbox/game/features/Mines.h"
#include "tools/sandbox/game/features/RechargeOffers.h"
#include "tools/sandbox/game/features/Runs.h"
#include "tools/sandbox/game/features/Shops.h"
#include "tools/sandbox/game/features/SignIn.h"
#include "tools/sandbox/game/features/SpanRank.h"
#include "tools/sandbox/game/features/TimedShops.h"
#include "tools/sandbox/game/features/Town.h"
#include "tools/sandbox/game/features/Turntable.h"
#include "tools/sandbox/game/features/Welfare.h"

namespace pelor::sandbox {

struct Fight;
class Visit;

/// A player with the heroes.
struct Character : Object {
  Ref<Player> player = make<Player>();
  RecordList<Role> roles;
  /// Whether the main line of quests has begun; its quests are `player->AcceptedQuests`.
  bool questsStarted = false;
  /// The best stars won on each campaign level, normal or elite, by level id.
  std::map<int, int> stars;
  DayCounters days;
  Runs runs;
  Festival festival;
  Mailbox mail;
  AchievementBook achievements;
  TimedRewards rewards;
  /// Today's counts of the daily quests and activities, and what was claimed of them today.
  DailyDeeds deeds;
  /// The gold recharged today, by the calendar day.
  RechargeDay rechargeDay;
  /// The heroes registered for the guild dungeon.
  std::vector<int> guildTeam;
  /// How many hero-gamble draws the character has made.
  int gambleDraws = 0;
  /// The limited gamble: the character's score, once it has entered, and the end of its run,
  /// which the first entry a day after the last run's end (once its ranking has been shown) sets
  /// an hour on.
  std::optional<int> limitScore;
  int limitEnd = 0;
  /// The end of the last run whose place has been rewarded by mail, so that each run pays once.
  int limitPaidEnd = 0;
  /// A gamble promotion, which prices the gold draws of both gambles between its ends (a test
  /// hook's; not kept in the file).
  struct GamblePromotion {
    int start = 0;
    int end = 0;
    int price1 = 0;
    int price10 = 0;
  } gamblePromotion;
  /// The box gacha's period, which the first entry after the last period's end begins (the boxes
  /// flipped are the player's).
  int boxGachaStart = 0;
  int boxGachaEnd = 0;
  /// The investment fund's offer, which the first entry after the last offer's end opens for two
  /// hours, or the end itself while the player is in (the rows bought are the player's).
  int investStart = 0;
  int investEnd = 0;
  /// So many of the next talent strengthenings are held back for the player to decide (a test
  /// hook's; not kept in the file).
  int heldStrengthenings = 0;
  /// So many of the next purchases of arena challenges are refused (a test hook's; not kept in the
  /// file).
  int refusedArenaPurchases = 0;
  /// The gift codes that the player has used.
  std::set<std::string> giftCodes;
  ArenaLog arena;
  Shops shops;
  /// The black market, the discount event and the gold shop.
  TimedShops timedShops;
  /// The periods of the recharge offers that the player's sums and claims of them count in.
  OfferPeriods offerPeriods;
  Wheel wheel;
  /// The returning players' event: whether the player comes home, and the day of the last day's
  /// reward taken.
  Homecoming homecoming;
  /// The fight under way; empty once its end has been reported, or when it was left.
  Ref<Fight> fight;
  /// The trading gacha told at the first entry of this start, with the units bought of each offer
  /// and the score they made (not kept in the file).
  Ref<TradingGachaDB> tradingGacha;
  std::map<int, int> tradingBought;
  int tradingScore = 0;
  /// The end of the fair whose rank prizes have been paid.
  int tradingPaidEnd = 0;
  /// What the character has done that the cross-server ranking counts.
  SpanTally spanTally;
};

/// All that the game servers know. It lives in memory, and outlasts connections; the sandbox may
/// keep it in a file from one start to the next (`WorldStore`), and every field of the structs
/// below, but for the settings of a start and the fight under way, goes into that file
/// (`WorldFile.cpp`).
struct World {
  /// Here an account starts from nothing. The number is that of a newer server, past the first
  /// few that the town's column keeps the growth fund and welfare from in the English edition.
  static constexpr int newServer = 5;
  /// Here it finds a character with heroes, currencies and every feature open.
  static constexpr int veteranServer = 2;
  static constexpr std::array<int, 2> servers{newServer, veteranServer};

  struct Ban {
    std::string reason;
    /// In seconds since 1970; negative for ever.
    int end = -1;
  };

  /// The server's clock.
  std::int64_t nowMillis() const;
  int now() const { return static_cast<int>(nowMillis() / 1000); }

  /// Empty if the account has none on that server yet.
  Ref<Character> find(int serverId, const std::string& account);
  Ref<Character> create(int serverId, const std::string& account, const std::string& name, int sex);
  /// Whether a player of any realm has the name, in capitals or not.
  bool isNameTaken(const std::string& name) const;

  /// How far the server's clock is ahead of this machine's. Set it before any player enters;
  /// later, `advance` moves it on.
  std::int64_t clockOffsetMillis = 0;
  /// Moves the server's clock on, and runs at once, in order, what falls due on the way. Throws
  /// `Error`, and leaves the clock, for a span that would move it back or past 2038.
  void advance(std::int64_t millis);
  /// Throws the `Error` that `advance` would for that span.
  void checkAdvance(std::int64_t millis) const;
  /// Runs after each request that a handler has taken, each move of the clock and each turn of the
  /// timetable: where the world may have changed. The sandbox's store writes the world down then;
  /// empty while the world lives in memory only.
  Callback<void()> onChange;
  /// What falls due at times of the server's clock, such as its midnights.
  Timetable timetable{[this] { return nowMillis(); }, [this] { onChange(); }};
  /// Holds for every account.
  std::optional<Ban> ban;
  /// In seconds since 1970; until then players are told to wait.
  int openingTime = 0;
  /// New characters play the opening fight and follow the guide; otherwise they start in town with
  /// both behind them.
  bool introducesNewcomers = true;
  /// Characters find a few mails at their first entry; otherwise an empty box.
  bool bringsFirstMails = true;
  /// Characters hear at entry when the ladder's next rewards fall; otherwise not until later.
  bool tellsLadderGrant = true;
  /// The world moves by itself, as a live server's does: the calendar runs the timed events and
  /// the sales, the townsfolk rob and take mines, challenge the arena's defences and stake on the
  /// guild race now and then, and the black market opens now and then after a won fight.
  /// Otherwise only the operator's actions do so: tests pin it off unless they are about it.
  bool movesByItself = true;
  /// The clients whose characters have entered, for what reaches other players than the one who
  /// asked; none where no server is connected.
  std::function<std::vector<Visit*>()> connected;
  /// The cross-server ranking that the operator set, for this start; without it, the month's.
  std::optional<SpanRanking> spanRanking;
  /// The fund's buyers and the players come home, as the operator set them for this start.
  WelfareSettings welfare;
  /// The timed events that run, the calendar's or the operator's; none at first.
  std::optional<TimedEventRun> timedEvents;
  /// The recharge offers that run, the calendar's or the operator's; none at first.
  RechargeOffers rechargeOffers;

  std::map<std::pair<int, std::string>, Ref<Character>> characters;
  /// How many fights the server has seeded since it started.
  int seededFights = 0;
  // The state of each server's features that all of its players share, by the server's id.
  std::map<int, MineField> mineFields;
  std::map<int, KingWar> kingWars;
  std::map<int, GuildRace> guildRaces;
  std::map<int, ServerGuilds> guilds;
  /// The dungeon events of the guilds that have had one, of any server.
  std::vector<GuildDungeons> guildDungeons;
  /// The monthly and recharge sign-in of each character, by the key of `characters`.
  std::map<std::pair<int, std::string>, SignIns> signIns;
};

/// The invite code of the character made so many-th in the world.
int inviteCodeFor(std::size_t characterNumber);
/// Gives the character every hero, one of them ready to awaken, some of every item, the level and
/// wealth of a long career, and a campaign passed up to the last level but one of each kind.
void makeVeteran(Character& character);
/// Gives a veteran made by an older sample what the sample's veteran has since: a saved line-up of
/// each kind for which it has saved none, its first-purchase gift claimed if it never bought gold,
/// and Hesk's gathered soul stones (`gatherVeteransSoulStones`). What the player saved or bought
/// stays.
void catchUpVeteran(Character& veteran);
/// Gives a veteran made before the sample's veteran gathered Hesk's soul stones as many of them as
/// the sample's holds, counting those it has gathered since.
void gatherVeteransSoulStones(Character& veteran);
/// Some pieces of the player's own equipment, at levels 1 to 5, in place of those in the bag.
void makeVeteranEquipment(Character& character);
/// A hero as a player first gets it, at level 1.
Ref<Role> newHero(int roleId);
/// The heroes that a newcomer starts with.
void giveFirstHeroes(Character& character);

}  // namespace pelor::sandbox
