#include "tools/sandbox/WorldFile.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <zlib.h>

#include "engine/base/ByteReader.h"
#include "engine/base/ByteWriter.h"
#include "engine/base/Error.h"
#include "game/data/sheets/SheetAchievementData.h"
#include "game/data/sheets/SheetGuildDungeonLevelData.h"
#include "game/records/AcceptedQuestDB.h"
#include "game/records/BlackMarketDB.h"
#include "game/records/DiscountShopDB.h"
#include "game/records/GoldShopDB.h"
#include "game/records/TurntableWinnerDB.h"
#include "game/records/WireValues.h"
#include "tools/protocol/ValueWriters.h"
#include "tools/sandbox/RecordsLayout.h"
#include "tools/sandbox/WorldFileUpgrades.h"
#include "tools/sandbox/WorldFileVersions.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/game/features/Days.h"
#include "tools/sandbox/game/features/Events.h"
#include "tools/sandbox/game/features/Guild.h"
#include "tools/sandbox/game/features/Welfare.h"

namespace pelor::sandbox {
namespace {

using namespace worldfile;

// The file: its mark, the version and the records' layout, the world, the accounts, and a check
// of all that comes before it.
constexpr std::string_view fileMark = "pelor-sandbox world\n";

template <class T, class Kept>
concept Like = std::same_as<std::remove_const_t<T>, Kept>;

/// The base of a kept struct, as const as the struct.
template <class Base, class T>
auto& asBase(T& derived) {
  return static_cast<std::conditional_t<std::is_const_v<T>, const Base, Base>&>(derived);
}

// What each struct keeps, in the order of the file, for writing and reading alike. A field that a
// struct gains goes into its line here, and `worldFileVersion` goes up; the sizes below remind of
// that. A struct's fields of a later version come after those of the version before, under
// `io.version`, so that a file of that version still reads. What is left out:
// `Character::fight`, the test hooks, the trading gacha, which each start runs afresh, the hero
// that a test features in `SignIns`, and `World`'s settings of a start.

void fields(auto& io, Like<DayCounters> auto& days) {
  io(days.eliteLevels, days.challenges, days.day);
}
void fields(auto& io, Like<StageRun> auto& run) {
  io(run.step, run.boxTaken, run.resetsUsed, run.heroes, run.enemies);
}
void fields(auto& io, Like<TimeRift> auto& rift) {
  fields(io, asBase<StageRun>(rift));
  io(rift.teams);
}
void fields(auto& io, Like<RunHire> auto& hire) {
  io(hire.mercenary, hire.state);
}
void fields(auto& io, Like<Tower> auto& tower) {
  io(tower.passed, tower.heroes, tower.monsters);
  if (io.version >= keepsTheHires) io(tower.hire);
}
void fields(auto& io, Like<Runs> auto& runs) {
  io(runs.expedition, runs.timeRift, runs.tower, runs.day);
  if (io.version >= keepsTheHires) io(runs.expeditionHire, runs.hiredToday);
}
void fields(auto& io, Like<Festival> auto& festival) {
  io(festival.basketDay);
}
void fields(auto& io, Like<Mailbox> auto& mail) {
  io(mail.mails, mail.lastSerial, mail.started);
}
void fields(auto& io, Like<TimedRewards> auto& rewards) {
  io(rewards.loginEnd, rewards.loginDaysTaken, rewards.loginTakenToday, rewards.loginDay,
     rewards.onlineStep, rewards.onlineDue, rewards.onlineDay);
}
void fields(auto& io, Like<SignIns> auto& signIns) {
  io(signIns.signInDay, signIns.signInMonth, signIns.rechargeStart, signIns.rechargeEnd,
     signIns.rechargeDays, signIns.rechargeSignIns, signIns.rechargeDay, signIns.rechargeSignInDay);
}
void fields(auto& io, Like<Recording> auto& recording) {
  io(recording.seed, recording.attacker, recording.attackRoles, recording.defender,
     recording.defendRoles, recording.attackerScore, recording.defenderScore);
}
void fields(auto& io, Like<ArenaLog> auto& arena) {
  io(arena.messages, arena.nextVideo, arena.rank, arena.folkRanks, arena.ladderMessages,
     arena.recordings);
}
void fields(auto& io, Like<DailyDeeds> auto& deeds) {
  io(deeds.day, deeds.fightsWon, deeds.goldSpent, deeds.goldRecharged, deeds.questsTaken,
     deeds.liveness, deeds.chestsTaken, deeds.activitiesTaken, deeds.groupsRemoved,
     deeds.pursesTaken);
}
void fields(auto& io, Like<RechargeDay> auto& recharged) {
  io(recharged.day, recharged.gold);
}
void fields(auto& io, Like<AchievementBook> auto& book) {
  io(book.progress, book.started, book.guildDay);
  if (io.version >= keepsTheClaims) {
    io(book.claimed);
  } else if constexpr (requires { io.in.readI32(); }) {
    for (const auto row : SheetAchievementData::getDatas()) {
      if (book.started && !book.progress.contains(row->ID) &&
          std::ranges::count(achievementsAddedSince, row->ID) == 0)
        book.claimed.insert(row->ID);
    }
  }
}
void fields(auto& io, Like<Homecoming> auto& home) {
  io(home.returner, home.claimDay);
  if (io.version >= keepsTheHomecomingsStart) io(home.startDay);
}
void fields(auto& io, Like<Shops> auto& shops) {
  io(shops.states, shops.goods, shops.cycles, shops.turns, shops.refreshes, shops.refreshDay);
  if (io.version >= keepsTheWinsToAShop) io(shops.winsToAShop);
}
void fields(auto& io, Like<OfferPeriods> auto& periods) {
  io(periods.week, periods.month, periods.vip);
}
void fields(auto& io, Like<RechargeOffers> auto& offers) {
  io(offers.vipStart, offers.vipEnd, offers.vipGoods, offers.weekGift, offers.monthGift);
}
void fields(auto& io, Like<TimedEventRun::Period> auto& period) {
  io(period.startTime, period.endTime);
}
void fields(auto& io, Like<TimedEventRun::Banner> auto& banner) {
  io(banner.startTime, banner.endTime, banner.title, banner.content);
}
void fields(auto& io, Like<TimedEventRun::DrawCount> auto& count) {
  fields(io, asBase<TimedEventRun::Period>(count));
  io(count.target);
}
void fields(auto& io, Like<TimedEventRun::ArenaRank> auto& rank) {
  fields(io, asBase<TimedEventRun::Period>(rank));
  io(rank.rank, rank.rewards);
}
void fields(auto& io, Like<TimedEventRun> auto& run) {
  io(run.quests, run.questsOfSheet, run.questsStart, run.questsEnd, run.discounts, run.banner,
     run.timedQuests, run.offeredQuests, run.drawCount, run.arenaRank, run.tradingDraw, run.counts,
     run.taken, run.draws);
}
void fields(auto& io, Like<Character> auto& character) {
  io(character.player);
  // The quests that the player follows are not on the wire with its record.
  io(character.player->AcceptedQuests);
  io(character.roles, character.questsStarted, character.stars, character.days, character.runs,
     character.festival, character.mail, character.rewards, character.guildTeam,
     character.gambleDraws, character.giftCodes, character.arena, character.shops,
     character.timedShops, character.wheel);
  if (io.version >= keepsTheDay) io(character.deeds, character.achievements, character.homecoming);
  if (io.version >= keepsTheOffers) io(character.offerPeriods);
  if (io.version >= keepsTheGachas)
    io(character.limitScore, character.limitEnd, character.boxGachaStart, character.boxGachaEnd);
  if (io.version >= keepsTheFund) io(character.investStart, character.investEnd);
  if (io.version >= keepsTheRankingTally) io(character.spanTally);
  if (io.version >= keepsTheLimitedPaid) io(character.limitPaidEnd);
  // The monthly sign-in's count is not on the wire with the player's record either.
  if (io.version >= keepsTheSignInCount) io(character.player->SignInTimes);
  if (io.version >= keepsTheRechargeDay) {
    io(character.rechargeDay);
  } else if constexpr (requires { io.in.readI32(); }) {
    // What a kept world's play day counted is what the pane showed as recharged today: it comes
    // back at the next midnight, once.
    if (character.deeds.day >= 0)
      character.rechargeDay = {.day = character.deeds.day, .gold = character.deeds.goldRecharged};
  }
  // Only as it is read: what is written stays as it is.
  if constexpr (requires { io.in.readI32(); }) {
    // The townsfolk that the player passed held other ranks then: they go back to their own, and
    // the player leaves a rank that one of them holds for the robot's below it.
    if (io.version < ranksByLevel) {
      ArenaLog& arena = character.arena;
      arena.folkRanks.clear();
      if (arena.rank > 0 && arenaFolkAt(arena, arena.rank) >= 0) ++arena.rank;
    }
  }
  // The trading gacha is made again at the first entry after a start.
}
void fields(auto& io, Like<SpanTally> auto& tally) {
  io(tally.rankingStart, tally.times);
}
void fields(auto& io, Like<Wheel> auto& wheel) {
  io(wheel.score, wheel.isFree, wheel.pool, wheel.winners, wheel.endTime);
}
void fields(auto& io, Like<TimedShops> auto& shops) {
  io(shops.blackMarket, shops.discountShop, shops.goldShop);
  if (io.version >= keepsTheDay)
    io(shops.winsSinceMarket, shops.calendarDiscounts, shops.calendarSale);
}
void fields(auto& io, Like<MineField> auto& mines) {
  io(mines.mines, mines.log, mines.day, mines.playerDays, mines.wakes);
  if (io.version >= keepsTheUntoldRaids) io(mines.untold);
}
void fields(auto& io, Like<KingWar> auto& war) {
  io(war.flowers, war.supports, war.keenBackers, war.teams, war.qualified, war.rankClaimed,
     war.supportsClaimed, war.stopped, war.showsBouts, war.shopStart, war.shopEnd);
  if (io.version >= keepsTheBouts) io(war.bouts, war.recordings, war.nextVideo);
  if (io.version >= keepsTheFlowersWar) io(war.flowersMonth);
  if (io.version >= keepsTheEntriesWar) io(war.entriesMonth, war.lastTeams, war.lastQualified);
}
void fields(auto& io, Like<GuildRace::Bet> auto& bet) {
  io(bet.guild, bet.stake, bet.prize, bet.race, bet.settled);
}
void fields(auto& io, Like<GuildRace::Entrant> auto& entrant) {
  io(entrant.guild, entrant.race, entrant.score, entrant.moneyBonus, entrant.goldBonus);
}
void fields(auto& io, Like<GuildRace> auto& race) {
  io(race.phase, race.begin, race.end, race.race, race.raceStart, race.winners, race.guilds,
     race.bets, race.revision, race.watchers, race.told, race.wakes, race.entrants, race.fightsTold,
     race.readinessRefusals);
  if (io.version >= keepsTheRaceNews) {
    io(race.lastEnd, race.winnersTold);
  } else if constexpr (requires { io.in.readI32(); }) {
    // A race that has ended rests until the next sign-up, from its end.
    if (race.phase == 0 && race.winners.contains(race.race)) race.lastEnd = race.begin;
  }
}
void fields(auto& io, Like<GuildHall> auto& guild) {
  io(guild.id, guild.name, guild.level, guild.contribution, guild.notice, guild.members,
     guild.applications, guild.storehouse, guild.handOuts, guild.mercenaries, guild.bags,
     guild.cakeEnd, guild.cakeOpener);
}
void fields(auto& io, Like<GuildDungeonTeam> auto& team) {
  io(team.member, team.roles);
}
void fields(auto& io, Like<GuildRelayTeam> auto& team) {
  io(team.fighter, team.heroes);
}
void fields(auto& io, Like<GuildDungeonInspiration> auto& inspiration) {
  io(inspiration.member, inspiration.count, inspiration.cooldownEnd);
}
void fields(auto& io, Like<GuildDungeonRun> auto& run) {
  io(run.id, run.state, run.teams, run.drops, run.damage);
  if (io.version >= keepsTheLevelsTaken) {
    io(run.levelsTaken);
    if (io.version >= keepsTheRelay) io(run.fielded, run.relaySeed);
    if (io.version >= keepsTheRelayDamage) {
      io(run.dealt);
    } else if constexpr (requires { io.in.readI32(); }) {
      // Its damage was not kept: the relay is fought through again from its seed, as it went.
      run.fielded.clear();
    }
    if (io.version >= keepsTheRelaysCourse) {
      io(run.relay, run.relayStart);
    } else if (io.version >= keepsTheRelayWatched) {
      // How far the relay had been watched, which its course by the clock has taken the place of.
      int seed = 0;
      int team = 0;
      int level = 0;
      std::vector<std::int64_t> dealt;
      io(seed, team, level, dealt);
    }
  } else if constexpr (requires { io.in.readI32(); }) {
    // Those versions told every level as taken once a fight had been fought.
    if (!run.damage.empty())
      run.levelsTaken =
          static_cast<int>(SheetGuildDungeonLevelData::findByDungeonId(run.id).size());
  }
}
void fields(auto& io, Like<GuildDungeons> auto& dungeons) {
  io(dungeons.guild, dungeons.phase, dungeons.dungeons, dungeons.inspirations, dungeons.leftOut);
  if (io.version >= keepsTheDungeonsMove) {
    io(dungeons.movedAt);
    if constexpr (requires { io.in.readI32(); }) {
      if (io.version < keepsTheRelaysCourse) {
        for (GuildDungeonRun& run : dungeons.dungeons) {
          if (run.state == guildDungeonFighting) run.relayStart = dungeons.movedAt;
        }
      }
    }
  } else if constexpr (requires { io.in.readI32(); }) {
    // Its phase stands as the calendar's of the day until it next moves.
    dungeons.movedAt = std::numeric_limits<std::int64_t>::max();
  }
}
void fields(auto& io, Like<ServerGuilds> auto& guilds) {
  io(guilds.guilds, guilds.founded);
}
// The guilds and then their dungeons follow the passport's accounts in the file, since versions
// before had no guilds, or no dungeons.
void fields(auto& io, Like<World> auto& world) {
  io(world.clockOffsetMillis, world.characters, world.seededFights, world.mineFields,
     world.kingWars, world.guildRaces);
  if (io.version >= keepsTheOffers) io(world.rechargeOffers);
  if (io.version >= keepsTheEvents) io(world.timedEvents);
}
void fields(auto& io, Like<Passport::Binding> auto& binding) {
  io(binding.account, binding.passwordHash);
}
void fields(auto& io, Like<Passport::Accounts> auto& accounts) {
  io(accounts.bindingsByMail, accounts.defaultServers);
}

#if defined(__GLIBCXX__) && __SIZEOF_POINTER__ == 8
// Each fails when its struct changes: give the new field its place above first.
static_assert(sizeof(Character) == 1792, "a field of Character goes into the world file");
static_assert(sizeof(DayCounters) == 56, "a field of DayCounters goes into the world file");
static_assert(sizeof(Runs) == 376, "a field of Runs goes into the world file");
static_assert(sizeof(StageRun) == 88, "a field of StageRun goes into the world file");
static_assert(sizeof(TimeRift) == 112, "a field of TimeRift goes into the world file");
static_assert(sizeof(Tower) == 112, "a field of Tower goes into the world file");
static_assert(sizeof(RunHire) == 32, "a field of RunHire goes into the world file");
static_assert(sizeof(Festival) == 4, "a field of Festival goes into the world file");
static_assert(sizeof(RechargeDay) == 8, "a field of RechargeDay goes into the world file");
static_assert(sizeof(SpanTally) == 56, "a field of SpanTally goes into the world file");
static_assert(sizeof(Shops) == 248, "a field of Shops goes into the world file");
static_assert(sizeof(Mailbox) == 32, "a field of Mailbox goes into the world file");
static_assert(sizeof(TimedRewards) == 28, "a field of TimedRewards goes into the world file");
static_assert(sizeof(SignIns) == 44, "a field of SignIns goes into the world file");
static_assert(sizeof(ArenaLog) == 152, "a field of ArenaLog goes into the world file");
static_assert(sizeof(Recording) == 96, "a field of Recording goes into the world file");
static_assert(sizeof(TimedShops) == 80, "a field of TimedShops goes into the world file");
static_assert(sizeof(Wheel) == 48, "a field of Wheel goes into the world file");
static_assert(sizeof(DailyDeeds) == 216, "a field of DailyDeeds goes into the world file");
static_assert(sizeof(AchievementBook) == 104,
              "a field of AchievementBook goes into the world file");
static_assert(sizeof(OfferPeriods) == 12, "a field of OfferPeriods goes into the world file");
static_assert(sizeof(RechargeOffers) == 64, "a field of RechargeOffers goes into the world file");
static_assert(sizeof(TimedEventRun) == 504, "a field of TimedEventRun goes into the world file");
static_assert(sizeof(Homecoming) == 12, "a field of Homecoming goes into the world file");
static_assert(sizeof(MineField) == 376, "a field of MineField goes into the world file");
static_assert(sizeof(KingWar) == 560, "a field of KingWar goes into the world file");
static_assert(sizeof(GuildRace::Entrant) == 24,
              "a field of GuildRace::Entrant goes into the world file");
static_assert(sizeof(GuildRace) == 456, "a field of GuildRace goes into the world file");
static_assert(sizeof(GuildRace::Bet) == 24, "a field of GuildRace::Bet goes into the world file");
static_assert(sizeof(GuildHall) == 264, "a field of GuildHall goes into the world file");
static_assert(sizeof(ServerGuilds) == 32, "a field of ServerGuilds goes into the world file");
static_assert(sizeof(GuildDungeons) == 80, "a field of GuildDungeons goes into the world file");
static_assert(sizeof(GuildDungeonRun) == 168,
              "a field of GuildDungeonRun goes into the world file");
static_assert(sizeof(GuildRelayTeam) == 40, "a field of GuildRelayTeam goes into the world file");
static_assert(sizeof(GuildDungeonTeam) == 32,
              "a field of GuildDungeonTeam goes into the world file");
static_assert(sizeof(GuildDungeonInspiration) == 16,
              "a field of GuildDungeonInspiration goes into the world file");
static_assert(sizeof(World) == 1160, "a field of World goes into the world file");
#endif

class Writer {
 public:
  explicit Writer(int version) : version(version) {}

  template <class... Ts>
  void operator()(const Ts&... values) {
    (put(values), ...);
  }

  ByteWriter out;
  const int version;

 private:
  void put(int value) { out.writeI32(value); }
  void put(bool value) { out.writeBool(value); }
  void put(std::int64_t value) { out.writeI64(value); }
  void put(std::uint64_t value) { out.writeU64(value); }
  void put(WireInt value) { out.writeI32(value); }
  void put(EntityId id) { id.serialize(out); }
  void put(const std::string& text) { out.writeShortText(text); }
  template <class Record>
  void put(const Ref<Record>& record) {
    server::writeValue(out, record);
  }
  void put(const Ref<Character>& character) { fields(*this, *character); }
  template <class T>
  void put(const std::vector<T>& list) {
    server::writeListCount(out, list.size());
    for (const auto& element : list) put(element);
  }
  template <class T>
  void put(const std::set<T>& set) {
    server::writeListCount(out, set.size());
    for (const auto& element : set) put(element);
  }
  template <class K, class V>
  void put(const std::map<K, V>& map) {
    server::writeListCount(out, map.size());
    for (const auto& [key, value] : map) (*this)(key, value);
  }
  template <class T>
  void put(const std::optional<T>& value) {
    out.writeBool(value.has_value());
    if (value) put(*value);
  }
  template <class A, class B>
  void put(const std::pair<A, B>& pair) {
    (*this)(pair.first, pair.second);
  }
  template <class... Ts>
  void put(const std::tuple<Ts...>& tuple) {
    std::apply(*this, tuple);
  }
  template <class Kept>
  void put(const Kept& kept) {
    fields(*this, kept);
  }
};

class Reader {
 public:
  explicit Reader(ByteView bytes) : in(bytes) {}

  template <class... Ts>
  void operator()(Ts&... values) {
    (take(values), ...);
  }

  ByteReader in;
  /// That of the file, once its head is read.
  int version = 0;

 private:
  void take(int& value) { value = in.readI32(); }
  void take(bool& value) { value = in.readBool(); }
  void take(std::int64_t& value) { value = in.readI64(); }
  void take(std::uint64_t& value) { value = in.readU64(); }
  void take(WireInt& value) { value = in.readI32(); }
  void take(EntityId& id) { id = EntityId::deserialize(in); }
  void take(std::string& text) { text = in.readShortText(); }
  template <class Record>
  void take(Ref<Record>& record) {
    readValue(in, record);
  }
  void take(Ref<Character>& character) {
    character = make<Character>();
    fields(*this, *character);
  }
  // A count is at most the bytes left, but an element takes more room here than in the file: the
  // list grows with what is read, not with what the count promises.
  template <class T>
  void take(std::vector<T>& list) {
    list.clear();
    for (std::size_t count = readListCount(in); count > 0; --count) {
      T element;
      take(element);
      list.push_back(std::move(element));
    }
  }
  template <class T>
  void take(std::set<T>& set) {
    set.clear();
    for (std::size_t count = readListCount(in); count > 0; --count) {
      T element;
      take(element);
      set.insert(std::move(element));
    }
  }
  template <class K, class V>
  void take(std::map<K, V>& map) {
    map.clear();
    for (std::size_t count = readListCount(in); count > 0; --count) {
      std::pair<K, V> entry;
      take(entry);
      map.insert(std::move(entry));
    }
  }
  template <class T>
  void take(std::optional<T>& value) {
    value.reset();
    // Made from a value rather than in place: clang takes a nested struct with member initializers
    // as not default-constructible while its enclosing class is being defined, and keeps that.
    if (in.readBool()) take(value.emplace(T{}));
  }
  template <class A, class B>
  void take(std::pair<A, B>& pair) {
    (*this)(pair.first, pair.second);
  }
  template <class... Ts>
  void take(std::tuple<Ts...>& tuple) {
    std::apply(*this, tuple);
  }
  template <class Kept>
  void take(Kept& kept) {
    fields(*this, kept);
  }
};

/// A player's hero stationed in a guild's camp is the owner's own hero, which goes on growing and
/// is listed as it stands; the file holds it twice, with the owner and in the camp, and the camp's
/// copy read back would stand still at what the hero was when it was stationed.
void stationOwnHeroes(World& world) {
  for (auto& [server, guilds] : world.guilds) {
    for (GuildHall& guild : guilds.guilds) {
      for (const auto& mercenary : guild.mercenaries) {
        if (!mercenary->role) continue;
        const auto owner = characterOf(world, mercenary->playerId);
        if (!owner) continue;
        const auto own = std::ranges::find(owner->roles, mercenary->role->RoleId,
                                           [](const auto& role) { return role->RoleId.value(); });
        if (own != owner->roles.end()) mercenary->role = *own;
      }
    }
  }
}

std::uint32_t checksum(ByteView bytes) {
  return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

}  // namespace

Bytes encodeWorld(const World& world, const Passport::Accounts& accounts, int version) {
  if (version < oldestRead || version > worldFileVersion)
    throw Error("the sandbox writes no world of version {}", version);
  Writer writer(version);
  writer.out.writeText(fileMark);
  writer.out.writeI32(version);
  writer.out.writeShortText(recordsLayout);
  writer(world, accounts, accounts.tokenDigests, world.guilds, world.guildDungeons, world.signIns);
  writer.out.writeU32(checksum(writer.out.bytes()));
  return writer.out.take();
}

Passport::Accounts decodeWorld(ByteView bytes, World& world) {
  constexpr std::size_t checksumSize = 4;
  if (bytes.size() < fileMark.size() + checksumSize ||
      asText(bytes.first(fileMark.size())) != fileMark)
    throw Error("it is no world of the sandbox");
  Reader reader(bytes.first(bytes.size() - checksumSize));
  reader.in.skip(fileMark.size());
  // Told first: another version may check its bytes otherwise. A version older than those read
  // kept its characters in another layout, so its world is not read but set aside.
  const auto isOfAVersionRead = [&] {
    try {
      reader.version = reader.in.readI32();
      return reader.version >= oldestRead && reader.version <= worldFileVersion &&
             reader.in.readShortText() == recordsLayout;
    } catch (const Error&) {
      return false;
    }
  };
  if (!isOfAVersionRead()) throw Error("another version of the sandbox wrote it");
  ByteReader end(bytes.last(checksumSize));
  if (end.readU32() != checksum(bytes.first(bytes.size() - checksumSize)))
    throw Error("it is damaged");

  World read;
  Passport::Accounts accounts;
  reader(read, accounts);
  reader(accounts.tokenDigests);
  reader(read.guilds, read.guildDungeons, read.signIns);
  if (!reader.in.atEnd()) throw Error("it is damaged");
  upgradeOlderWorld(read, reader.version);

  world.clockOffsetMillis = read.clockOffsetMillis;
  world.characters = std::move(read.characters);
  world.seededFights = read.seededFights;
  world.mineFields = std::move(read.mineFields);
  world.kingWars = std::move(read.kingWars);
  world.guildRaces = std::move(read.guildRaces);
  world.rechargeOffers = std::move(read.rechargeOffers);
  world.timedEvents = std::move(read.timedEvents);
  world.guilds = std::move(read.guilds);
  world.guildDungeons = std::move(read.guildDungeons);
  world.signIns = std::move(read.signIns);
  stationOwnHeroes(world);
  return accounts;
}

}  // namespace pelor::sandbox
