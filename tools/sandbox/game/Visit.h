#pragma once

#include <map>
#include <optional>
#include <string>

#include "tools/protocol/ClientSession.h"
#include "tools/protocol/Requests.h"
#include "tools/sandbox/game/World.h"

namespace pelor {
class CityPlayerDB;
struct SheetRewardData;
}  // namespace pelor

namespace pelor::sandbox {

class GameServer;
class Passport;

namespace request = server::request;

/// One client's connection, as the handlers see it.
class Visit : public Object {
 public:
  Visit(World& gameWorld, const Passport& passportService, Ref<server::ClientSession> session)
      : world(gameWorld), passport(passportService), session_(std::move(session)) {}

  /// Makes `handler`, which takes this visit and the request, the one for the request R.
  template <class R, class Handler>
  void on(Handler handler) {
    session_->on<R>(this, [this, handler](const R& request) {
      ++heard_[R::kId];
      handler(*this, request);
      world.onChange();
    });
  }

  /// How many requests R have reached their handler on this connection: for tests.
  template <class R>
  int heard() const {
    const auto found = heard_.find(R::kId);
    return found == heard_.end() ? 0 : found->second;
  }
  /// How many requests of any kind have reached their handlers on this connection.
  int heardInAll() const;

  server::PushSender push() const { return session_->push(); }
  /// Throws before the logon has found or made a character.
  Player& player() const { return *character->player; }

  // Each changes the player, never below 0, and tells the client. Power may pass its maximum;
  // it regenerates while below it (`settlePower`).
  void addMoney(int amount);
  void addGold(int amount);
  void addPower(int amount);
  void addItem(int itemId, int count);
  /// Tells the player in a toast what a purchase has just brought into the bag: the server's
  /// prompt of items gained, which the client shows a moment later.
  void tellBought(int itemId, int count);
  /// Hands out one resource: a currency, player experience, an item, a hero not yet owned or the
  /// soul stones of an owned one. Other kinds give nothing.
  void give(const ResourceDB& resource);
  /// Hands out one row of the reward sheet, and tells it as the client expects a reward told: an
  /// owned hero with a count of -1.
  Ref<ResourceDB> giveRow(const SheetRewardData& row);
  /// Hands out a bundle of the reward sheet so. Lists what the bundle gave, each as `giveRow`
  /// tells it.
  RecordList<ResourceDB> giveReward(int rewardId);
  bool ownsHero(int roleId) const;
  /// A new hero joins the player, and the client hears of it; while the player has never looked at
  /// the arena, its first five heroes are its defence there.
  void addHero(int roleId);
  /// How many of the item the player holds.
  int countOf(int itemId) const;
  /// Experience of the player turns into levels while the sheet has more.
  void addExperience(int amount);
  /// Tells the client the player's level and experience, after a rise from `before` however it
  /// came, with the power of each level reached.
  void tellLevel(int before);
  /// Experience of one of the heroes turns into levels up to the heroes' cap (`heroLevelCap`).
  void addHeroExperience(int roleId, int amount);
  /// The level that the heroes may not pass at the player's level: there, a hero's bar only fills.
  int heroLevelCap() const;
  /// The VIP level in force: a limited level, while it lasts, stands in for none of the player's
  /// own, as the client reckons it.
  int vipLevel() const;

  World& world;
  const Passport& passport;
  int serverId = 0;
  /// Empty until a logon has succeeded.
  std::string account;
  Ref<Character> character;
  /// What a test has the next life gamble on this connection win, by the name of its script;
  /// empty for the usual draw.
  std::string nextLifeGamble;
  /// What the next canyon throw on this connection answers, as `canyon.next` wrote it; empty for
  /// the board's own.
  std::string nextCanyonMove;
  /// What the next time-rift box opened on this connection holds, as `timerift.box` wrote it, in
  /// place of its stage's bundle; absent for the bundle.
  std::optional<RecordList<ResourceDB>> nextRiftBox;
  /// Whether the client has asked for the guild's dungeons and not cancelled: it then hears their
  /// changes and team counts.
  bool watchesGuildDungeons = false;
  /// The guild dungeon's relays that the client has begun to watch or left, counted: the fights of
  /// a relay follow one another only while it is the last one counted.
  int guildRelay = 0;
  /// When this client's timetable next ends the guild dungeon's relays that the server's clock has
  /// brought to their end, in the server's milliseconds; 0 when it is not set to.
  std::int64_t guildRelaysEnd = 0;
  /// When this client's timetable next brings in a point of power, in the server's milliseconds;
  /// 0 when it is not set to.
  std::int64_t powerPointDue = 0;

 private:
  Ref<server::ClientSession> session_;
  std::map<RequestId, int> heard_;
};

/// Adds to an amount that stays between 0 and the largest integer, and returns the sum.
int addTo(WireInt& amount, int change);
/// The character's hero of that id, or none.
Ref<Role> heroOf(const Visit& visit, int roleId);
/// The client of that player: the visit itself, another connected client, or null while the
/// player is away. What concerns another player is pushed to this one, whichever client's request
/// brought it about.
Visit* connectedVisitOf(Visit& visit, EntityId player);
/// Raises the hero's levels with the experience up to the cap, or the sheet's last level, where
/// the bar fills and what is left over is lost, as the client foresees while the player feeds.
void feedHero(Role& hero, std::int64_t experience, int cap);

// One for each feature, each in a file of its own.
void serveSession(Visit& visit);
void servePlayer(Visit& visit);
void serveDebug(Visit& visit);
void serveTown(Visit& visit);
void serveShops(Visit& visit);
void serveChat(Visit& visit);
/// Invite codes: each character's own, and a friend's redeemed once.
void serveCodes(Visit& visit);
/// The newbie book's claims, in order, each once its level has been passed.
void serveNewbieBook(Visit& visit);
/// The investment fund's rows, bought in order.
void serveInvest(Visit& visit);
/// Tells the fund's offer and the rows bought, at each entry.
void enterInvest(Visit& visit);
/// The townsfolk of that server, online or away, with their ids.
RecordList<CityPlayerDB> cityPlayers(int serverId);
/// The townsfolk who are online, who alone stroll about the town.
RecordList<CityPlayerDB> townsfolkOnline(int serverId);
/// Seconds since the townsperson of that id last played, 0 while online; none for anyone else.
std::optional<int> townsfolkAway(EntityId id);
/// Has a few townsfolk say something, at each entry, and Rowan greet the player at its first.
void enterChat(Visit& visit, bool firstEntry);
void serveQuests(Visit& visit);
/// The daily quests and their liveness chests.
void serveDailyQuests(Visit& visit);
/// The claims of the activity groups.
void serveActivities(Visit& visit);
void serveCombat(Visit& visit);
void serveGamble(Visit& visit);
/// The box gacha's flips and refreshes.
void serveBoxGacha(Visit& visit);
void serveRecharge(Visit& visit);
void serveGuide(Visit& visit);
void serveItems(Visit& visit);
/// The festival's crafting, and the tempering of the player's own equipment.
void serveBag(Visit& visit);
/// Composes hero equipment from its materials.
void serveCompose(Visit& visit);
/// Feeds the mount with its items or gold.
void serveMount(Visit& visit);
/// The canyon's board: its throws, resets and fights.
void serveCanyon(Visit& visit);
/// Turns items into talent stones.
void serveTalents(Visit& visit);
void serveMail(Visit& visit);
/// The claims of achievements, their point boxes and ranking, and the designations worn.
void serveAchievements(Visit& visit);
/// Opens the achievements at the first entry, and tells their progress and points at each.
void enterAchievements(Visit& visit);
/// Brings the first mails at the first entry, and tells the count of unread ones at each.
void enterMail(Visit& visit);
/// The 7-day login, the reward for time online, the monthly sign-in and the recharge sign-in.
void serveSignIn(Visit& visit);
/// Tells the state of those rewards at each entry, and at each midnight; the veteran's first entry
/// starts a recharge sign-in.
void enterSignIn(Visit& visit);
/// Counts a day with a recharge for the recharge sign-in while it runs; called on every credit.
void noteRechargeDay(Visit& visit);
void serveKingWar(Visit& visit);
/// Tells the war shop's goods and sales period at each entry.
void enterKingWar(Visit& visit);
void serveGuildRace(Visit& visit);
/// The guilds: their list, founding, membership and positions, notice, applications, month cards
/// and recharge bags.
void serveGuild(Visit& visit);
/// What a guild offers its members: the supply and the cake, the storehouse, and the camp.
void serveGuildServices(Visit& visit);
/// The guild's dungeons: registration, recall, inspiration, and the relay of their fights.
void serveGuildDungeon(Visit& visit);
/// Tells the guild's dungeon phase at each entry, while an event is under way.
void enterGuildDungeon(Visit& visit);
void serveHeroes(Visit& visit);
/// An open spell slot of the four first stands at level 1 at least, as the client shows it and
/// raises it from: a record that says 0 for it would have the hero's score rise once the client's
/// spell pane has shown the slot, and fall back at the next entry.
void openSpellSlots(Role& hero);
/// Puts on, takes off, feeds, sells and gambles life stones.
void serveLife(Visit& visit);
/// Raises the nodes of the heroes' role-talent trees.
void serveRoleTalents(Visit& visit);
/// Binds and releases fate partners, and raises gems.
void serveFates(Visit& visit);
/// The boards of combat power, players and guilds across the servers.
void serveSpanRank(Visit& visit);
/// Tells the state of the cross-server ranking at each entry.
void enterSpanRank(Visit& visit);
/// The growth fund, the welfare for all and the returning players' rewards.
void serveWelfare(Visit& visit);
/// Tells the returning players' event at each entry, and each midnight whether a day is due.
void enterWelfare(Visit& visit);
/// The guild's ranking of a timed quest, and the rewards of the timed events' daily quests.
void serveEvents(Visit& visit);
void serveBlackMarket(Visit& visit);
void serveDiscountShop(Visit& visit);
void serveGoldShop(Visit& visit);
/// The joins of the gold group.
void serveGoldGroup(Visit& visit);
/// The trading gacha's purchases and boards.
void serveTradingGacha(Visit& visit);
/// Tells the trading gacha, made at the character's first entry of this start.
void enterTradingGacha(Visit& visit);
/// Makes the trading gacha of the character, with its offers and rewards, run over that period with
/// those words, the units bought and the score kept while the period stays, and tells it.
void runTradingGacha(Visit& visit, int start, int end, const std::string& title,
                     const std::string& description);
/// The prize wheel's spins, its player's rank and score, its ranking and its jackpot's winners.
void serveTurntable(Visit& visit);
/// Tells the prize wheel at each entry, on every server.
void enterTurntable(Visit& visit);
/// Tells the timed events that run at each entry.
void enterEvents(Visit& visit);
/// In a world that moves by itself, brings the calendar's timed events and sales up to the server's
/// clock at each entry, for the enterings that follow to tell, and at each of its turns while the
/// player is in, told at once.
void enterCalendar(Visit& visit);
/// In a world that moves by itself, has the townsfolk rob and take the player's mines, challenge
/// its arena's defence and stake on its guild's race now and then while the player is in.
void watchTownsfolk(Visit& visit);
/// A credited purchase of so much gold: counted for the timed events' quests of recharge that run,
/// the guild's only for a member of a guild, each change told.
void countEventRecharge(Visit& visit, int gold);
/// A gold ten-draw that the player paid for, at the hero gamble or the limited one: counted
/// towards the timed events' count of summons, whose target gives a free gold ten-draw and begins
/// the count again. To be called before the draw's reply, which tells the free draws.
void countEventDraw(Visit& visit);
/// Answers the claim of a daily quest that the timed events run, and says whether it was one: the
/// handler of the daily quests hands every claim here first.
bool claimServerQuest(Visit& visit, const request::GetDailyQuestReward& claim);

// The actions that features add to `GameServer::controls`, each in its feature's file.

/// "clock.advance".
void controlClock(GameServer& server);
/// "mail.send".
void controlMail(GameServer& server);
/// "achievements.progress", "designations.grant".
void controlAchievements(GameServer& server);
/// "mines.steal", "mines.catch", "mines.revolt", "mines.take".
void controlMines(GameServer& server);
/// "arena.challenge".
void controlArena(GameServer& server);
/// "ladder.tierup".
void controlLadder(GameServer& server);
/// "kingwar.qualify", "kingwar.stop", "kingwar.bouts".
void controlKingWar(GameServer& server);
/// "kingwar.shop".
void controlKingWarShop(GameServer& server);
/// "race.phase", "race.bet".
void controlGuildRace(GameServer& server);
/// "guild.accept", "guild.expel", "guild.apply", "guild.cake", "guild.supply", "guild.take",
/// "vip.set".
void controlGuild(GameServer& server);
/// "guilddungeon.phase", "guilddungeon.end", "guilddungeon.register", "guilddungeon.leaveout".
void controlGuildDungeon(GameServer& server);
/// "bag.piece".
void controlBag(GameServer& server);
/// Pushes each hero's equipment again, which has the client recount every hero's score. The client
/// counts what adds to every hero (the mount, the pieces of the player's own equipment) only when
/// it recounts a hero, which a push of the player's record alone does not ask for: after such a
/// push from outside the mount's feeds and the pieces' tempering, whose replies have the client
/// recount them, the line-up and the profile would lag behind the scores that the server gives a
/// band (the mines', the arena's).
void pushHeroesEquipment(Visit& visit);
/// "heroes.give", "heroes.wealth", "heroes.set", "heroes.fill", "heroes.points".
void controlHeroes(GameServer& server);
/// "mount.set".
void controlMount(GameServer& server);
void controlShops(GameServer& server);
void controlNewbieBook(GameServer& server);
void controlInvest(GameServer& server);
/// "market.afterwin", "market.open".
void controlBlackMarket(GameServer& server);
/// "discount.start", "discount.days", "discount.clear".
void controlDiscountShop(GameServer& server);
/// "goldshop.start", "goldshop.end".
void controlGoldShop(GameServer& server);
/// "gamble.limitedend".
void controlGamble(GameServer& server);
void controlGoldGroup(GameServer& server);
/// "wheel.jackpot".
void controlTurntable(GameServer& server);
void controlCanyon(GameServer& server);
/// "tower.set".
void controlTower(GameServer& server);
/// "expedition.set", "timerift.set", "timerift.box".
void controlRuns(GameServer& server);
/// "life.give", "life.score", "life.fill", "life.push", "life.script".
void controlLife(GameServer& server);
/// "talents.hold".
void controlTalents(GameServer& server);
/// "challenges.counter", "challenges.boss", "challenges.close".
void controlChallenges(GameServer& server);
/// "spanrank.set".
void controlSpanRank(GameServer& server);
/// "deeds.count", "deeds.liveness".
void controlDeeds(GameServer& server);
/// "activities.remove".
void controlActivities(GameServer& server);
/// "signin.month", "signin.recharge".
void controlSignIn(GameServer& server);
/// `welfare.buyers`, `welfare.returners`, `welfare.return`, `welfare.clean`.
void controlWelfare(GameServer& server);
/// "events.run", "events.count", "events.discount".
void controlEvents(GameServer& server);
/// "recharge.vip", "recharge.gifts", "recharge.sum".
void controlRecharge(GameServer& server);
/// The visit whose character entered last, on which the actions of other players fall. Throws
/// `Error` when no client has entered.
Visit& enteredLast(const GameServer& server);

/// Sends the campaign's progress at each entry.
void enterCombat(Visit& visit);

/// Sends the heroes of the day's and the week's royal summons.
void enterGamble(Visit& visit);
/// Tells the box gacha, which runs for a day from each entry.
void enterBoxGacha(Visit& visit);

/// Hands out the first quest of the main line at the first entry, and sends the quests.
void enterQuests(Visit& visit);
/// Credits a paid goods of the recharge table, as the pay service would once the player has paid,
/// and confirms the order. False for goods that the table lacks.
bool creditPurchase(Visit& visit, int goodsId, const std::string& orderId);

/// Tells the client of the quests that the player has come further in.
void followQuests(Visit& visit);
/// Offers the player a quest that ends at `endTime`, unless the player holds it already; tells the
/// client of it when it is new.
void offerQuest(Visit& visit, int questId, int endTime);

}  // namespace pelor::sandbox
