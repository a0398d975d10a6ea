#include "tools/sandbox/game/features/Guild.h"

#include <algorithm>
#include <array>

#include "engine/base/Error.h"
#include "game/data/CombinedName.h"
#include "game/data/sheets/SheetGuildRechargeRewardData.h"
#include "game/data/sheets/SheetVipLevelData.h"
#include "game/records/CityPlayerDB.h"
#include "game/records/CombatRoleDB.h"
#include "game/records/Role.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Achievements.h"
#include "tools/sandbox/game/features/Events.h"
#include "tools/sandbox/game/features/Fights.h"
#include "tools/sandbox/game/features/GuildDungeon.h"
#include "tools/sandbox/game/features/GuildRace.h"
#include "tools/sandbox/game/features/Shops.h"

namespace pelor::sandbox {
namespace {

constexpr int serverIdShift = 54;
constexpr std::uint64_t firstGuild = 2'000'000;
constexpr int minute = 60;
constexpr int hour = 3600;
constexpr int day = 24 * hour;
constexpr int bagSeconds = hour;
constexpr int cakeSeconds = 2 * hour;
/// The stars of the heroes that the townsfolk station in the camp, as many as the veteran's.
constexpr int raisedStars = 2;

/// A townsperson's place in a guild, by its place among the townsfolk.
struct Seat {
  int folk;
  int position;
};

/// A guild as each server begins with it. The first five race; the veteran chairs the first on
/// its server, where the first townsperson is an ordinary member.
struct Founding {
  const char* name;
  int level;
  int contribution;
  const char* notice;
  std::vector<Seat> seats;
};

const std::array<Founding, 6>& foundings() {
  static const std::array<Founding, 6> guilds = {{
      {"Emberwatch",
       2,
       1850,
       "Supply before the race, and answer the muster.",
       {{0, guildChairman},
        {1, guildViceChairman},
        {2, guildOfficial},
        {3, guildOfficial},
        {4, guildOfficial},
        {5, guildOfficial},
        {6, guildMember},
        {7, guildMember},
        {8, guildMember}}},
      {"Lanternwardens",
       3,
       6200,
       "We keep the roads lit.",
       {{9, guildChairman}, {10, guildViceChairman}, {11, guildMember}}},
      {"Copper Crows", 3, 400, "Shiny things welcome.", {{12, guildChairman}, {13, guildMember}}},
      {"Fen Wolves", 3, 2100, "Hunt in packs.", {{14, guildChairman}, {15, guildMember}}},
      {"Greenmarch Riders", 3, 120, "Riders wanted.", {{16, guildChairman}}},
      {"Oakhollow Lodge", 3, 5000, "", {{17, guildChairman}}},
  }};
  return guilds;
}

/// The townsperson who waits for an answer of the first guild.
constexpr int applicantFolk = 18;

// The first guild's storehouse: item, count, and the townsfolk who asked for it.
struct Stock {
  int item;
  int count;
  std::vector<int> askedBy;
};
const std::vector<Stock> firstStorehouse = {
    {3101, 4, {2, 1}}, {3102, 2, {}}, {5, 10, {}}, {21, 20, {6}},
    {22, 8, {}},       {14, 6, {}},   {2, 3, {}},  {41, 12, {}},
};

/// When a townsperson last played, as the guild lists it: 0 while online.
int lastPlayOf(EntityId folk, int now) {
  const int away = townsfolkAway(folk).value_or(0);
  return away == 0 ? 0 : now - away;
}

Ref<GuildMemberDB> townsMember(const CityPlayerDB& folk, const Seat& seat, int now) {
  const auto member = make<GuildMemberDB>();
  member->Id = folk.Id;
  member->Name = folk.Name;
  member->Level = folk.Level;
  member->VipLevel = folk.VipLevel;
  member->Sex = folk.RoleId;
  member->ArenaRank = 20 + seat.folk;
  member->Position = seat.position;
  member->LastGameTime = lastPlayOf(folk.Id, now);
  return member;
}

Ref<GuildMercenaryDB> stationed(const CityPlayerDB& folk, int roleId, int since, int earned) {
  const auto hero = newHero(roleId);
  hero->Level = folk.Level;
  // Raised as far as its owner's level has let it be, as the veteran raises its own: a second
  // star and the first spell at half the hero's level. A bare hero of level 52 added less to a
  // line-up than one of the veteran's of level 20.
  hero->StarLevel = std::max(hero->StarLevel.value(), raisedStars);
  hero->SpellLevels = {std::max(folk.Level.value() / 2, 1), 0, 0, 0};
  // The score of the hero as it fights when hired, which the line-up adds to its own.
  const auto fighter = recordedRole(*hero);
  hero->CombatScore = fighter ? combatScore(*fighter) : 0;
  const auto mercenary = make<GuildMercenaryDB>();
  mercenary->playerId = folk.Id;
  mercenary->playerName = folk.Name;
  mercenary->role = hero;
  mercenary->time = since;
  mercenary->gotMoney = earned;
  mercenary->invaiteMoney = 2000;
  mercenary->initMp = 0;
  return mercenary;
}

Ref<AllocationGuildItemDD> handOut(int item, int count, const CityPlayerDB& to, int time) {
  const auto line = make<AllocationGuildItemDD>();
  line->ItemId = item;
  line->ItemCount = count;
  line->PlayerName = CombinedName::getPlayerName(to.Id, to.Name);
  line->Time = time;
  return line;
}

/// The first guild's common goods: its storehouse, stationed heroes and hand-out log.
void furnish(GuildHall& guild, const RecordList<CityPlayerDB>& folk, int now) {
  for (const Stock& stock : firstStorehouse) {
    const auto entry = guild.storehouse.emplace_back(make<GuildBankItemDB>());
    entry->Id = stock.item;
    entry->Num = stock.count;
    for (const int asker : stock.askedBy) entry->RequirementPlayer.push_back(folk[asker]->Id);
  }
  // Heroes that the veteran, a member, keeps out of its saved line-ups (Morwen only in the one of
  // spells), so that it can hire each beside the heroes it fields.
  constexpr int wrenna = 9, aldous = 6, morwen = 108;
  guild.mercenaries.push_back(stationed(*folk[1], wrenna, now - 3 * hour, 1200));
  guild.mercenaries.push_back(stationed(*folk[4], aldous, now - 26 * hour, 5400));
  guild.mercenaries.push_back(stationed(*folk[6], morwen, now - 40 * minute, 0));
  guild.handOuts.push_back(handOut(22, 1, *folk[7], now - 20 * minute));
  guild.handOuts.push_back(handOut(21, 5, *folk[6], now - 5 * hour));
  guild.handOuts.push_back(handOut(3101, 2, *folk[2], now - 2 * day));
}

ServerGuilds found(int serverId, int now) {
  ServerGuilds server;
  const auto folk = cityPlayers(serverId);
  for (std::size_t i = 0; i < foundings().size(); ++i) {
    const Founding& founding = foundings()[i];
    GuildHall& guild = server.guilds.emplace_back();
    guild.id = guildIdAt(serverId, static_cast<int>(i));
    guild.name = founding.name;
    guild.level = founding.level;
    guild.contribution = founding.contribution;
    guild.notice = founding.notice;
    for (const Seat& seat : founding.seats)
      guild.members.push_back(townsMember(*folk[seat.folk], seat, now));
  }
  GuildHall& first = server.guilds.front();
  const CityPlayerDB& applicant = *folk[applicantFolk];
  const auto application = first.applications.emplace_back(make<GuildApplyDB>());
  application->Id = applicant.Id;
  application->Name = applicant.Name;
  application->Level = applicant.Level;
  application->VipLevel = applicant.VipLevel;
  application->Sex = applicant.RoleId;
  furnish(first, folk, now);
  return server;
}

/// Pushes the count of waiting applications to the leaders online.
void tellLeaders(Visit& visit, const GuildHall& guild) {
  for (Visit* member : onlineMembers(visit, guild)) {
    const int position = member->player().GuildPosition;
    if (position == guildChairman || position == guildViceChairman)
      member->push().UpdateGuildApplyInfo(static_cast<int>(guild.applications.size()));
  }
}

/// `guild.accept`: the guild that the player who entered last applied to first takes it in.
void acceptApplication(GameServer& server) {
  Visit& visit = enteredLast(server);
  if (!visit.player().GuildId.isEmpty()) throw Error("the player is in a guild already");
  for (GuildHall& guild : guildsOf(server.world, visit.serverId).guilds) {
    if (std::ranges::none_of(guild.applications,
                             [&](const auto& a) { return a->Id == visit.player().entityId; }))
      continue;
    joinGuild(visit, guild, *visit.character, guildMember);
    tellLeaders(visit, guild);
    return;
  }
  throw Error("the player has applied to no guild");
}

/// `guild.apply`: a townsperson of no guild asks to join the guild of the player who entered last.
void townsfolkApply(GameServer& server) {
  Visit& visit = enteredLast(server);
  GuildHall& guild = guildOfLast(server);
  for (const auto& folk : cityPlayers(visit.serverId)) {
    const bool taken =
        std::ranges::any_of(guildsOf(server.world, visit.serverId).guilds,
                            [&](const GuildHall& g) { return memberOf(g, folk->Id) != nullptr; });
    const bool waiting =
        std::ranges::any_of(guild.applications, [&](const auto& a) { return a->Id == folk->Id; });
    if (taken || waiting) continue;
    const auto application = guild.applications.emplace_back(make<GuildApplyDB>());
    application->Id = folk->Id;
    application->Name = folk->Name;
    application->Level = folk->Level;
    application->VipLevel = folk->VipLevel;
    application->Sex = folk->RoleId;
    tellLeaders(visit, guild);
    return;
  }
  throw Error("every townsperson is in a guild or has applied");
}

/// `guild.cake`: another member opens the supply cake for two hours.
void townsfolkOpenCake(GameServer& server) {
  Visit& visit = enteredLast(server);
  GuildHall& guild = guildOfLast(server);
  const auto opener = townspersonInTheGame(server.world, guild);
  if (!opener) throw Error("the guild has no other member in the game");
  if (guild.cakeEnd > server.world.now()) throw Error("the cake is open");
  guild.cakeEnd = server.world.now() + cakeSeconds;
  guild.cakeOpener = CombinedName::getPlayerName(opener->Id, opener->Name);
  for (Visit* member : onlineMembers(visit, guild))
    member->push().OpenSupplyCake(2, guild.cakeEnd, guild.cakeOpener);
}

/// `guild.take ITEM`: the storehouse loses a kind, as when another leader hands it all out.
void takeStock(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 1) throw Error("it takes an item id");
  const int item = integerArgument(arguments, 0);
  GuildHall& guild = guildOfLast(server);
  if (std::erase_if(guild.storehouse, [&](const auto& entry) { return entry->Id == item; }) == 0)
    throw Error("the storehouse holds no item {}", item);
}

}  // namespace

GuildHall& guildOfLast(GameServer& server) {
  GuildHall* guild = guildOf(enteredLast(server));
  if (!guild) throw Error("the player who entered last is in no guild");
  return *guild;
}

Ref<Character> characterOf(World& world, EntityId id) {
  for (const auto& [key, character] : world.characters) {
    if (character->player->entityId == id) return character;
  }
  return nullptr;
}

EntityId guildIdAt(int serverId, int index) {
  return EntityId(static_cast<std::uint64_t>(serverId) << serverIdShift |
                  (firstGuild + static_cast<std::uint64_t>(index)));
}

ServerGuilds& guildsOf(World& world, int serverId) {
  const auto found = world.guilds.find(serverId);
  if (found != world.guilds.end()) return found->second;
  return world.guilds.emplace(serverId, sandbox::found(serverId, world.now())).first->second;
}

GuildHall* findGuild(World& world, int serverId, EntityId id) {
  if (id.isEmpty()) return nullptr;
  auto& guilds = guildsOf(world, serverId).guilds;
  const auto found = std::ranges::find(guilds, id, &GuildHall::id);
  return found == guilds.end() ? nullptr : &*found;
}

GuildHall* guildOf(Visit& visit) {
  GuildHall* guild = findGuild(visit.world, visit.serverId, visit.player().GuildId);
  return guild && memberOf(*guild, visit.player().entityId) ? guild : nullptr;
}

Ref<GuildMemberDB> memberOf(const GuildHall& guild, EntityId id) {
  const auto found = std::ranges::find(guild.members, id, &GuildMemberDB::Id);
  return found == guild.members.end() ? nullptr : *found;
}

Ref<GuildMemberDB> townspersonInTheGame(World& world, const GuildHall& guild) {
  const auto found = std::ranges::find_if(guild.members, [&](const auto& member) {
    return !characterOf(world, member->Id) && townsfolkAway(member->Id).value_or(0) == 0;
  });
  return found == guild.members.end() ? nullptr : *found;
}

std::vector<Visit*> onlineMembers(Visit& visit, const GuildHall& guild) {
  std::vector<Visit*> online;
  if (!visit.world.connected) {
    if (memberOf(guild, visit.player().entityId)) online.push_back(&visit);
    return online;
  }
  for (Visit* other : visit.world.connected()) {
    if (other->serverId == visit.serverId && memberOf(guild, other->player().entityId))
      online.push_back(other);
  }
  return online;
}

RecordList<GuildMemberDB> sentMembers(Visit& visit, GuildHall& guild) {
  for (const auto& member : guild.members) {
    const auto character = characterOf(visit.world, member->Id);
    if (!character) {
      // A townsperson is online as the town shows it, strolling about, or away since the moment
      // the guild first listed as long ago as the town says: the time away grows as the server's
      // clock goes on, and a world kept from before holds that moment.
      if (townsfolkAway(member->Id).value_or(0) == 0) {
        member->LastGameTime = 0;
      } else if (member->LastGameTime == 0) {
        member->LastGameTime = lastPlayOf(member->Id, visit.world.now());
      }
      continue;
    }
    const Player& player = *character->player;
    member->Name = player.Name;
    member->Level = player.Level;
    member->VipLevel = player.VipLevel;
    member->Sex = player.Sex;
    if (connectedVisitOf(visit, member->Id)) {
      member->LastGameTime = 0;
    } else if (member->LastGameTime == 0) {
      member->LastGameTime = visit.world.now();
    }
  }
  return guild.members;
}

void joinGuild(Visit& visit, GuildHall& guild, Character& character, int position) {
  Player& player = *character.player;
  for (GuildHall& other : guildsOf(visit.world, visit.serverId).guilds)
    std::erase_if(other.applications, [&](const auto& a) { return a->Id == player.entityId; });
  const auto member = guild.members.emplace_back(make<GuildMemberDB>());
  member->Id = player.entityId;
  member->Position = position;
  player.GuildId = guild.id;
  player.GuildName = guild.name;
  player.GuildPosition = position;
  player.RequirementItems.clear();
  sentMembers(visit, guild);
  if (Visit* joiner = connectedVisitOf(visit, player.entityId)) {
    joiner->push().UpdateGuildInfo(guild.id, guild.name, position);
    tellGuildShop(*joiner);
    tellGuildDungeon(*joiner);
    countGuildDay(*joiner);
    // The joiner's gold counts towards the guild's recharge, and the guild's towards the joiner's.
    tellGuildRecharge(*joiner, guild);
    // The hall marks the guild while its race is open, which the joiner has not heard of.
    enterGuildRace(*joiner);
  }
}

void leaveGuild(Visit& visit, EntityId guildId, EntityId member) {
  auto& guilds = guildsOf(visit.world, visit.serverId).guilds;
  const auto guild = std::ranges::find(guilds, guildId, &GuildHall::id);
  if (guild == guilds.end()) return;
  std::erase_if(guild->members, [&](const auto& m) { return m->Id == member; });
  std::erase_if(guild->mercenaries, [&](const auto& m) { return m->playerId == member; });
  for (const auto& entry : guild->storehouse) std::erase(entry->RequirementPlayer, member);
  Visit* left = connectedVisitOf(visit, member);
  if (const auto character = characterOf(visit.world, member)) {
    Player& player = *character->player;
    player.GuildId = EntityId();
    player.GuildName = "";
    player.GuildPosition = 0;
    player.RequirementItems.clear();
    if (left) {
      left->push().UpdateGuildInfo(EntityId(), "", 0);
      tellGuildShop(*left);
      leaveGuildRace(*left);
    }
  }
  // The guild's recharge no longer counts the leaver's gold, nor the leaver the guild's.
  tellGuildRecharge(left ? *left : visit, *guild);
  if (guild->members.empty()) guilds.erase(guild);
}

void joinVeteranGuild(World& world, Character& veteran, int serverId) {
  GuildHall& guild = guildsOf(world, serverId).guilds.front();
  Player& player = *veteran.player;
  const bool chaired = std::ranges::any_of(guild.members, [&](const auto& m) {
    return m->Position == guildChairman && characterOf(world, m->Id);
  });
  // A second veteran of the server joins as an ordinary member.
  int position = guildMember;
  if (!chaired) {
    for (const auto& member : guild.members) {
      if (member->Position == guildChairman) member->Position = guildMember;
    }
    position = guildChairman;
  }
  const auto member = guild.members.emplace_back(make<GuildMemberDB>());
  member->Id = player.entityId;
  member->Name = player.Name;
  member->Position = position;
  member->LastGameTime = world.now();
  player.GuildId = guild.id;
  player.GuildName = guild.name;
  player.GuildPosition = position;
  player.GuildContribution = 1290;
  player.MonthCardTime = world.now() + 40 * day;
}

void enterGuild(Visit& visit) {
  Player& player = visit.player();
  GuildHall* guild = guildOf(visit);
  if (!guild) {
    // The guild went, or let the player go, while it was away.
    player.GuildId = EntityId();
    player.GuildName = "";
    player.GuildPosition = 0;
    return;
  }
  const auto member = memberOf(*guild, player.entityId);
  player.GuildPosition = member->Position.value();
  visit.push().UpdateGuildContribution(player.GuildContribution);
  if (guild->cakeEnd > visit.world.now())
    visit.push().OpenSupplyCake(2, guild->cakeEnd, guild->cakeOpener);
  if (player.GuildPosition == guildChairman || player.GuildPosition == guildViceChairman)
    visit.push().UpdateGuildApplyInfo(static_cast<int>(guild->applications.size()));
  countGuildDay(visit);
}

void giveRechargeBag(Visit& visit, int cents) {
  GuildHall* guild = guildOf(visit);
  if (!guild || cents <= 0) return;
  const auto rows = SheetGuildRechargeRewardData::getDatas();
  if (rows.empty()) return;
  // The more paid, the richer the bag.
  const std::size_t kind = cents >= 4999 ? 2 : cents >= 999 ? 1 : 0;
  const Player& player = visit.player();
  const auto bag = guild->bags.emplace_back(make<GuildRechargeDB>());
  bag->PlayerInfo = make<PlayerIdDB>();
  bag->PlayerInfo->Id = player.entityId;
  bag->PlayerInfo->Name = player.Name;
  bag->PlayerInfo->Level = player.Level;
  bag->PlayerInfo->RoleId = player.Sex;
  bag->RechargeId = rows[std::min(kind, rows.size() - 1)]->ID;
  bag->EndTime = visit.world.now() + bagSeconds;
}

void controlGuild(GameServer& server) {
  auto& controls = server.controls;
  controls.add("guild.accept", "",
               "the guild that the player who entered last applied to takes it in",
               [&server](const Controls::Arguments&) { acceptApplication(server); });
  controls.add("guild.expel", "", "the guild of the player who entered last expels it",
               [&server](const Controls::Arguments&) {
                 Visit& visit = enteredLast(server);
                 leaveGuild(visit, guildOfLast(server).id, visit.player().entityId);
               });
  controls.add("guild.apply", "",
               "a townsperson asks to join the guild of the player who entered last",
               [&server](const Controls::Arguments&) { townsfolkApply(server); });
  controls.add("guild.cake", "",
               "another member opens the supply cake of the guild of the player who entered last",
               [&server](const Controls::Arguments&) { townsfolkOpenCake(server); });
  controls.add("guild.supply", "TIMES",
               "sets the supplies taken today by the player who entered last; 0 is pushed as "
               "the day's reset, any other count reaches its client at its next entry",
               [&server](const Controls::Arguments& arguments) {
                 if (arguments.size() != 1) throw Error("it takes a count");
                 const int times = integerArgument(arguments, 0);
                 if (times < 0) throw Error("no count below 0");
                 Visit& visit = enteredLast(server);
                 visit.player().SupplyTimes = times;
                 // The client hears of the count only as the day's reset, which clears it.
                 if (times == 0) visit.push().UpdateGetSupplyTimes();
               });
  controls.add("guild.take", "ITEM",
               "the storehouse of the guild of the player who entered last loses a kind",
               [&server](const Controls::Arguments& arguments) { takeStock(server, arguments); });
  controls.add("vip.set", "LEVEL",
               "sets the VIP level of the player who entered last, with the VIP experience that "
               "reaches it, pushed",
               [&server](const Controls::Arguments& arguments) {
                 if (arguments.size() != 1) throw Error("it takes a level");
                 const int level = integerArgument(arguments, 0);
                 if (level < 0 || level > 15) throw Error("no VIP level {}", level);
                 Visit& visit = enteredLast(server);
                 Player& player = visit.player();
                 // The VIP window measures the experience against the next level: one left as it
                 // was would lie outside the new level, past the next one's need or far below it.
                 if (const auto row = SheetVipLevelData::findByPK(level))
                   visit.push().VipExpUpdated(player.VipExp = row->RechargeAmount);
                 visit.push().VipLevelUpdated(player.VipLevel = level);
               });
}

}  // namespace pelor::sandbox
