#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "game/records/AllocationGuildItemDD.h"
#include "game/records/GuildApplyDB.h"
#include "game/records/GuildBankItemDB.h"
#include "game/records/GuildMemberDB.h"
#include "game/records/GuildMercenaryDB.h"
#include "game/records/GuildRechargeDB.h"

namespace pelor::sandbox {

class GameServer;
class Visit;
struct Character;
struct World;

/// A guild of one server: its members, townsfolk and players alike, and what it owns in common.
struct GuildHall {
  EntityId id;
  std::string name;
  /// A row of the guild-level sheet.
  int level = 1;
  /// Gathered towards the next level, against `NeedExp` of the level's row.
  int contribution = 0;
  std::string notice;
  /// In the order in which they joined. A townsperson's `LastGameTime` is kept here; a player's is
  /// 0 while connected and the time of the last reply otherwise (`sentMembers`).
  RecordList<GuildMemberDB> members;
  /// Those who wait for an answer, oldest first.
  RecordList<GuildApplyDB> applications;
  /// The storehouse, with the members who have asked for each kind.
  RecordList<GuildBankItemDB> storehouse;
  /// What the chairman has handed out, newest first.
  RecordList<AllocationGuildItemDD> handOuts;
  /// The heroes that the members have stationed in the camp.
  RecordList<GuildMercenaryDB> mercenaries;
  /// The bags that members' purchases gave the guild; `PlayerId` lists those who have claimed one.
  RecordList<GuildRechargeDB> bags;
  /// When the supply cake closes, in seconds since 1970, and the display name of who opened it.
  int cakeEnd = 0;
  std::string cakeOpener;
};

/// The guilds of one server, in the order of the guild list.
struct ServerGuilds {
  std::vector<GuildHall> guilds;
  /// How many guilds players have founded here; numbers the next one's id.
  int founded = 0;
};

// Positions in a guild; a lower number is a higher rank.
inline constexpr int guildChairman = 1;
inline constexpr int guildViceChairman = 2;
inline constexpr int guildOfficial = 3;
inline constexpr int guildMember = 4;

/// The id of the guild at that place of a server's first guilds (the guild race's too).
EntityId guildIdAt(int serverId, int index);
/// The guilds of that server, founded as the world begins at the first ask.
ServerGuilds& guildsOf(World& world, int serverId);
/// Null when the server has no such guild.
GuildHall* findGuild(World& world, int serverId, EntityId id);
/// The player's guild; null without one.
GuildHall* guildOf(Visit& visit);
/// The guild of the player who entered last, for the operator's controls; throws without one.
GuildHall& guildOfLast(GameServer& server);
/// The player of that entity id, or null for a townsperson.
Ref<Character> characterOf(World& world, EntityId id);
/// Null when the entity is no member of the guild.
Ref<GuildMemberDB> memberOf(const GuildHall& guild, EntityId id);
/// The connected clients of the guild's players, the one of `visit` among them.
std::vector<Visit*> onlineMembers(Visit& visit, const GuildHall& guild);
/// The first member whom no player plays and whom the guild does not list as away; null if none.
Ref<GuildMemberDB> townspersonInTheGame(World& world, const GuildHall& guild);
/// The members as a reply carries them: players' levels and online state brought up to date.
RecordList<GuildMemberDB> sentMembers(Visit& visit, GuildHall& guild);
/// Makes a player a member at that position, and tells the client if it is connected.
void joinGuild(Visit& visit, GuildHall& guild, Character& character, int position);
/// Takes the member out of the guild with its requests and stationed heroes, and tells a
/// connected player. A guild left by its last member is dissolved.
void leaveGuild(Visit& visit, EntityId guildId, EntityId member);

/// Makes the veteran the chairman of the first guild of the server, with a month card that runs
/// 40 more days.
void joinVeteranGuild(World& world, Character& veteran, int serverId);
/// What the client must know of the guild at each entry: the cake, the contribution, and the
/// applications for a leader.
void enterGuild(Visit& visit);
/// Gives the buyer's guild a recharge bag, its kind by the price paid in cents, for an hour.
void giveRechargeBag(Visit& visit, int cents);

}  // namespace pelor::sandbox
