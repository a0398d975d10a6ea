/*
 * Answers a player's guild requests: browsing and searching guilds, applying, founding, leaving,
 * ranks, month card gifts and recharge bags. serveGuild binds the handlers to a visit, and they
 * work on the guild records that guildsOf, findGuild and guildOf hand out. A handler first runs
 * its checks, replying with a refusal code and returning at the first that fails, then changes the
 * records and replies 0. Applications link two of them: applyToGuild adds a row that
 * answerApplication later turns into a member or drops. A member's rank stands both in the guild's
 * member record and on the connected player, and tellPosition brings the second in line with the
 * first.
 */
#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "game/data/CombinedName.h"
#include "game/data/common/ForbiddenWords.h"
#include "game/data/sheets/SheetGuildLevelData.h"
#include "game/data/sheets/SheetGuildRechargeRewardData.h"
#include "game/records/GuildDD.h"
#include "game/records/ResourceDB.h"
#include "game/records/TriggerEventEnum.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Deeds.h"
#include "tools/sandbox/game/features/Guild.h"

namespace pelor::sandbox {
namespace {

// Negative, to stay clear of the codes below, which count anew for each request: 2 means inAGuild
// to ApplyJoinGuild but nameTaken to CreateGuild.
constexpr int refused = -1;
constexpr int guildsAPage = 4;
constexpr int foundingGold = 1000;
/// Guilds that players found are numbered from here, after the server's first.
constexpr int firstFounded = 100;
// Both lengths are in UTF-16 units, as utf8::utf16Length counts them, so a character outside the
// basic plane takes two.
constexpr int longestName = 12;
constexpr int longestNotice = 50;
/// A player may wait for so many guilds at once.
constexpr int mostApplications = 3;
// In seconds, the unit of the world's clock that month card times are compared with.
constexpr int day = 24 * 3600;
/// A giver's month card must run so much longer; the receiver gets, and the giver loses, a month.
constexpr int monthCardReserve = 31 * day;
// One day less than the reserve, so a giver is left with at least a day of card.
constexpr int monthCardGift = 30 * day;

// Refusals, as the client words them.
// ApplyJoinGuild
constexpr int inAGuild = 2;
constexpr int guildFull = 3;
constexpr int tooManyApplications = 4;
constexpr int noSuchGuild = 5;
// FindGuild
constexpr int noneFound = 2;
// CreateGuild
constexpr int nameTaken = 2;
constexpr int alreadyInAGuild = 3;
constexpr int tooPoor = 4;
constexpr int unfitName = 5;
// LeaveGuild
constexpr int othersRemain = 2;
// ModifyGuildNotice
constexpr int noticeTooLong = 2;
// Also the answer of the application, position, expulsion and hand-over handlers when the player's
// rank is too low.
constexpr int noRight = 3;
// ProcJoinGuildApply
constexpr int applicationGone = 1;
constexpr int noRoomLeft = 2;
// ModifyGuildMemberPosition, RemovedMemberFromGuild, TransferGuildChairman
constexpr int noSuchMember = 1;
constexpr int positionFull = 4;
// GuildSendMonthCard
constexpr int cardTooShort = 1;
// GuildGetRechargeReward
constexpr int nothingToClaim = 1;
constexpr int allExpired = 2;

// A lower number is a higher rank: a promotion subtracts one, and the rank checks below compare
// the numbers directly.
bool isLeader(int position) {
  return position == guildChairman || position == guildViceChairman;
}

// A level without a row in the sheet gives 0, which makes the guild count as full to both callers.
int maxMembers(int level) {
  const auto row = SheetGuildLevelData::findByPK(level);
  return row ? row->MaxMemberCount : 0;
}

bool hasApplied(const GuildHall& guild, EntityId player) {
  return std::ranges::any_of(guild.applications, [&](const auto& a) { return a->Id == player; });
}

// IsApply depends on the player who asks, so a row is built for each reply and can't be shared
// between players.
Ref<GuildDD> listed(const GuildHall& guild, EntityId player) {
  const auto row = make<GuildDD>();
  row->Id = guild.id;
  row->GuildName = guild.name;
  row->GuildLevel = guild.level;
  row->Num = static_cast<int>(guild.members.size());
  row->IsApply = hasApplied(guild, player);
  return row;
}

void guildList(Visit& visit, const request::RequestGuildList& asked) {
  const auto& guilds = guildsOf(visit.world, visit.serverId).guilds;
  RecordList<GuildDD> page;
  // Pages count from zero: page 2 starts at index 8 and holds guilds 8 to 11. The product is taken
  // in 64 bits so that a huge page number from the client can't overflow.
  const std::int64_t first = std::int64_t{asked.page} * guildsAPage;
  // A page past the end comes out empty, and so does a negative one: for page -1, first is -4, i
  // starts at 0 and the bound is 0.
  for (std::int64_t i = std::max<std::int64_t>(first, 0);
       i < first + guildsAPage && i < std::ssize(guilds); ++i)
    page.push_back(listed(guilds[static_cast<std::size_t>(i)], visit.player().entityId));
  // The second value counts all guilds of the server, not those on this page.
  asked.reply(page, static_cast<int>(guilds.size()));
}

void findGuilds(Visit& visit, const request::FindGuild& asked) {
  RecordList<GuildDD> found;
  const std::string wanted = asciiLower(asked.guildName);
  for (const GuildHall& guild : guildsOf(visit.world, visit.serverId).guilds) {
    // Every string contains the empty one, so without the first test an empty search would list
    // every guild.
    if (!wanted.empty() && asciiLower(guild.name).find(wanted) != std::string::npos)
      found.push_back(listed(guild, visit.player().entityId));
  }
  if (found.empty()) return asked.reply(noneFound, {});
  asked.reply(0, found);
}

void applyToGuild(Visit& visit, const request::ApplyJoinGuild& asked) {
  const Player& player = visit.player();
  GuildHall* guild = findGuild(visit.world, visit.serverId, asked.guildId);
  if (!guild) return asked.reply(noSuchGuild);
  // Withdrawing comes before the membership and capacity checks, so it works whatever the state of
  // the player or guild, and succeeds even if no application was there.
  if (asked.answer == 0) {
    std::erase_if(guild->applications, [&](const auto& a) { return a->Id == player.entityId; });
    return asked.reply(0);
  }
  if (asked.answer != 1) return asked.reply(refused);
  if (guildOf(visit)) return asked.reply(inAGuild);
  // A repeated application succeeds without a second row. This test precedes the next two, so a
  // player already waiting isn't refused because the guild has filled up since.
  if (hasApplied(*guild, player.entityId)) return asked.reply(0);
  if (std::ssize(guild->members) >= maxMembers(guild->level)) return asked.reply(guildFull);
  // Counts the guilds of this server where the player waits; this guild isn't among them, as the
  // test above has shown. With three waiting, a fourth application is refused.
  const auto waiting =
      std::ranges::count_if(guildsOf(visit.world, visit.serverId).guilds,
                            [&](const GuildHall& g) { return hasApplied(g, player.entityId); });
  if (waiting >= mostApplications) return asked.reply(tooManyApplications);
  // The row holds all that a member record takes from an applicant, because answerApplication
  // builds the member of a townsperson from it alone.
  const auto application = guild->applications.emplace_back(make<GuildApplyDB>());
  application->Id = player.entityId;
  application->Name = player.Name;
  application->Level = player.Level;
  application->VipLevel = player.VipLevel;
  application->Sex = player.Sex;
  asked.reply(0);
  // Connected leaders get the new number of applications, not the rows; those come with
  // RequestGuildApplyList.
  for (Visit* leader : onlineMembers(visit, *guild)) {
    if (isLeader(leader->player().GuildPosition))
      leader->push().UpdateGuildApplyInfo(static_cast<int>(guild->applications.size()));
  }
}

void createGuild(Visit& visit, const request::CreateGuild& asked) {
  Player& player = visit.player();
  if (guildOf(visit)) return asked.reply(alreadyInAGuild);
  const std::string& name = asked.name;
  if (name.empty() || utf8::utf16Length(name) > longestName || Common::checkName(name))
    return asked.reply(unfitName);
  ServerGuilds& server = guildsOf(visit.world, visit.serverId);
  // Names that differ only in ASCII case count as the same, so "Wolves" can't be founded beside
  // "wolves".
  const bool taken = std::ranges::any_of(
      server.guilds, [&](const GuildHall& g) { return asciiLower(g.name) == asciiLower(name); });
  if (taken) return asked.reply(nameTaken);
  if (player.Gold < foundingGold) return asked.reply(tooPoor);

  // The guild is added only after the last check, so that no refusal leaves an empty guild in the
  // list.
  GuildHall& guild = server.guilds.emplace_back();
  // With founded at 0 the new guild takes number 100 and the next one 101.
  guild.id = guildIdAt(visit.serverId, firstFounded + server.founded++);
  guild.name = name;
  // The reply comes first: the guild list opens the guild window on the push of the new guild.
  asked.reply(0);
  visit.addGold(-foundingGold);
  // The founder joins by the same call as an accepted applicant, only with the chairman's rank.
  joinGuild(visit, guild, *visit.character, guildChairman);
}

void guildInfo(Visit& visit, const request::RequestGuildInfo& asked) {
  GuildHall* guild = guildOf(visit);
  // Details go to the guild's own members only; an id other than that of the player's guild is
  // refused.
  if (!guild || guild->id != asked.guildId) return asked.reply(refused, 0, 0, "", {});
  asked.reply(0, guild->level, guild->contribution, guild->notice, sentMembers(visit, *guild));
}

void leave(Visit& visit, const request::LeaveGuild& asked) {
  GuildHall* guild = guildOf(visit);
  if (!guild) return asked.reply(refused);
  // A chairman may leave only as the last member; otherwise the rank has to pass on first, through
  // handOver.
  if (visit.player().GuildPosition == guildChairman && guild->members.size() > 1)
    return asked.reply(othersRemain);
  // Copied out so that leaveGuild isn't handed a reference into the very guild that is being left.
  const EntityId id = guild->id;
  asked.reply(0);
  leaveGuild(visit, id, visit.player().entityId);
}

void changeNotice(Visit& visit, const request::ModifyGuildNotice& asked) {
  GuildHall* guild = guildOf(visit);
  if (!guild) return asked.reply(refused);
  if (!isLeader(visit.player().GuildPosition)) return asked.reply(noRight);
  // There is no lower limit: an empty notice is accepted and clears the old one.
  if (utf8::utf16Length(asked.notice) > longestNotice) return asked.reply(noticeTooLong);
  guild->notice = asked.notice;
  asked.reply(0);
}

void applications(Visit& visit, const request::RequestGuildApplyList& asked) {
  GuildHall* guild = guildOf(visit);
  if (!guild) return asked.reply(refused, {});
  if (!isLeader(visit.player().GuildPosition)) return asked.reply(noRight, {});
  asked.reply(0, guild->applications);
}

void answerApplication(Visit& visit, const request::ProcJoinGuildApply& asked) {
  GuildHall* guild = guildOf(visit);
  if (!guild) return asked.reply(refused);
  if (!isLeader(visit.player().GuildPosition)) return asked.reply(noRight);
  const auto application =
      std::ranges::find(guild->applications, asked.playerId, &GuildApplyDB::Id);
  // The row may have gone since the leader's list was sent, withdrawn by the applicant or answered
  // by another leader.
  if (application == guild->applications.end()) return asked.reply(applicationGone);
  // Only an acceptance needs room, so a full guild can still turn applicants down. The check runs
  // before the row is erased, so the application stays for a later answer.
  if (asked.answer == 1 && std::ssize(guild->members) >= maxMembers(guild->level))
    return asked.reply(noRoomLeft);
  // This reference keeps the record alive once its row is erased; the code below still reads it.
  const auto applicant = *application;
  guild->applications.erase(application);
  // Any answer other than 1 is a rejection: the row is gone and nothing else happens.
  if (asked.answer == 1) {
    // A player with a character joins through joinGuild; an applicant without one has no player to
    // update, so the member record is filled in here.
    if (const auto character = characterOf(visit.world, applicant->Id)) {
      joinGuild(visit, *guild, *character, guildMember);
    } else {
      // A townsperson.
      for (GuildHall& other : guildsOf(visit.world, visit.serverId).guilds)
        std::erase_if(other.applications, [&](const auto& a) { return a->Id == applicant->Id; });
      const auto member = guild->members.emplace_back(make<GuildMemberDB>());
      member->Id = applicant->Id;
      member->Name = applicant->Name;
      member->Level = applicant->Level;
      member->VipLevel = applicant->VipLevel;
      member->Sex = applicant->Sex;
      member->Position = guildMember;
      member->LastGameTime = 0;
    }
  }
  asked.reply(0);
  // Sent after the removal, so the count no longer includes the answered application.
  for (Visit* leader : onlineMembers(visit, *guild)) {
    if (isLeader(leader->player().GuildPosition))
      leader->push().UpdateGuildApplyInfo(static_cast<int>(guild->applications.size()));
  }
}

/// Tells a connected member its new position.
void tellPosition(Visit& visit, const GuildHall& guild, const GuildMemberDB& member) {
  // A member who isn't connected gets nothing here; only the guild's record holds the new rank
  // until then.
  for (Visit* other : onlineMembers(visit, guild)) {
    if (other->player().entityId != member.Id) continue;
    // isLeader checks elsewhere read this field of the player, not the member record, so a rank
    // changed in one place only would leave the old rights in force.
    other->player().GuildPosition = member.Position.value();
    other->push().UpdateGuildPosition(member.Position);
  }
}

// The most holders of a rank. The 0 for other ranks means that nobody can be promoted into them.
int quotaOf(int position) {
  switch (position) {
    case guildChairman:
      return 1;
    case guildViceChairman:
      return 2;
    case guildOfficial:
      return 5;
    default:
      return 0;
  }
}

void changePosition(Visit& visit, const request::ModifyGuildMemberPosition& asked) {
  GuildHall* guild = guildOf(visit);
  if (!guild) return asked.reply(refused);
  // Dereferenced without a test, which relies on guildOf returning only a guild whose members
  // include the player.
  const int own = memberOf(*guild, visit.player().entityId)->Position;
  const auto target = memberOf(*guild, asked.targetId);
  if (!target || asked.targetId == visit.player().entityId) return asked.reply(noSuchMember);
  const int position = target->Position;
  if (asked.type == 1) {
    // A promotion is one step. A chairman can raise anyone below vice chairman, so never to
    // chairman; a vice chairman can raise plain members only.
    const bool may = (own == guildChairman && position > guildViceChairman) ||
                     (own == guildViceChairman && position == guildMember);
    if (!may) return asked.reply(noRight);
    // Counts who already holds the next rank up: with two vice chairmen in place, an official
    // can't become a third.
    const auto holders = std::ranges::count(guild->members, position - 1,
                                            [](const auto& m) { return m->Position.value(); });
    if (holders >= quotaOf(position - 1)) return asked.reply(positionFull);
    target->Position = position - 1;
  } else if (asked.type == 0) {
    // The target must rank strictly below the leader, so one vice chairman can't demote another. A
    // plain member has no lower rank to go to.
    if (!isLeader(own) || own >= position || position == guildMember) return asked.reply(noRight);
    // Unlike a promotion, a demotion isn't one step: a vice chairman drops straight to plain
    // member.
    target->Position = guildMember;
  } else {
    return asked.reply(refused);
  }
  asked.reply(0);
  tellPosition(visit, *guild, *target);
}

void expel(Visit& visit, const request::RemovedMemberFromGuild& asked) {
  GuildHall* guild = guildOf(visit);
  if (!guild) return asked.reply(refused);
  const int own = memberOf(*guild, visit.player().entityId)->Position;
  const auto target = memberOf(*guild, asked.targetId);
  if (!target || asked.targetId == visit.player().entityId) return asked.reply(noSuchMember);
  // Equal ranks are refused too, so a vice chairman can't expel the other one, and nobody can
  // expel the chairman.
  if (!isLeader(own) || own >= target->Position) return asked.reply(noRight);
  const EntityId id = guild->id;
  asked.reply(0);
  leaveGuild(visit, id, asked.targetId);
}

void handOver(Visit& visit, const request::TransferGuildChairman& asked) {
  GuildHall* guild = guildOf(visit);
  if (!guild) return asked.reply(refused);
  const auto self = memberOf(*guild, visit.player().entityId);
  const auto target = memberOf(*guild, asked.targetId);
  if (!target || target == self) return asked.reply(noSuchMember);
  if (self->Position != guildChairman) return asked.reply(noRight);
  // The target may hold any rank. The old chairman becomes a plain member rather than vice
  // chairman, so the hand-over can't exceed that rank's quota.
  target->Position = guildChairman;
  self->Position = guildMember;
  asked.reply(0);
  // Both ranks are set before either player is told, so there is one chairman in the records by
  // the time the pushes go out.
  tellPosition(visit, *guild, *self);
  tellPosition(visit, *guild, *target);
}

void giveMonthCard(Visit& visit, const request::GuildSendMonthCard& asked) {
  GuildHall* guild = guildOf(visit);
  Player& player = visit.player();
  if (!guild) return asked.reply(refused);
  if (!memberOf(*guild, asked.playerId) || asked.playerId == player.entityId)
    return asked.reply(noSuchMember);
  const int now = visit.world.now();
  // Summed in 64 bits, as the time plus 31 days could pass the range of int. A card with exactly
  // 31 days left passes and keeps one; a minute less is refused.
  if (std::int64_t{now} + monthCardReserve > player.MonthCardTime) return asked.reply(cardTooShort);
  // The assignment inside the argument shortens the giver's card and sends the new end in one
  // step.
  visit.push().UpdateMonthCardTime(player.MonthCardTime = player.MonthCardTime - monthCardGift);
  // Searches all characters of the world rather than the connected members, so that a receiver who
  // is offline gets the month as well.
  for (const auto& [key, other] : visit.world.characters) {
    Player& receiver = *other->player;
    if (receiver.entityId != asked.playerId) continue;
    // A running card is extended from its end, a lapsed one from now: 5 days left become 35, while
    // a card that ended last week gets 30 full days.
    receiver.MonthCardTime = std::max(receiver.MonthCardTime.value(), now) + monthCardGift;
    for (Visit* online : onlineMembers(visit, *guild)) {
      if (online->player().entityId != asked.playerId) continue;
      online->push().UpdateMonthCardTime(receiver.MonthCardTime);
      // A card that had run out runs again today, and its daily quest with it.
      tellDailyQuestsOf(*online, TriggerEventEnum::MonthCardReward);
    }
  }
  asked.reply(0);
}

bool hasClaimed(const GuildRechargeDB& bag, EntityId player) {
  return std::ranges::find(bag.PlayerId, player) != bag.PlayerId.end();
}

void rechargeBags(Visit& visit, const request::GuildRequestRechargeInfo& asked) {
  GuildHall* guild = guildOf(visit);
  if (!guild) return asked.reply(refused, {});
  RecordList<GuildRechargeDB> open;
  // Bags past their end are listed too; claimBags is where the end time counts.
  for (const auto& bag : guild->bags) {
    if (!hasClaimed(*bag, visit.player().entityId)) open.push_back(bag);
  }
  asked.reply(0, open);
}

void claimBags(Visit& visit, const request::GuildGetRechargeReward& asked) {
  GuildHall* guild = guildOf(visit);
  if (!guild) return asked.reply(refused, {});
  const EntityId self = visit.player().entityId;
  const int now = visit.world.now();
  bool unclaimed = false;
  RecordList<GuildRechargeDB> live;
  // Two findings are kept apart here, since the client words them differently: no bag left
  // unclaimed, or some left but all run out. A bag whose end is this very second has run out.
  for (const auto& bag : guild->bags) {
    if (hasClaimed(*bag, self)) continue;
    unclaimed = true;
    if (bag->EndTime > now) live.push_back(bag);
  }
  if (!unclaimed) return asked.reply(nothingToClaim, {});
  if (live.empty()) return asked.reply(allExpired, {});
  RecordList<ResourceDB> rewards;
  for (const auto& bag : live) {
    // The player is noted on the bag itself, which is what hasClaimed looks up, so each bag pays a
    // player once while staying open to other members.
    bag->PlayerId.push_back(self);
    const auto row = SheetGuildRechargeRewardData::findByPK(bag->RechargeId);
    if (!row) continue;
    // One claim takes all live bags, and their rewards are joined into a single list for the
    // reply.
    for (const auto& given : visit.giveReward(row->RewardId)) rewards.push_back(given);
  }
  asked.reply(0, rewards);
}

}  // namespace

// A handler answers only once it is bound to its request type here, so a new one above needs its
// line too.
void serveGuild(Visit& visit) {
  visit.on<request::RequestGuildList>(guildList);
  visit.on<request::FindGuild>(findGuilds);
  visit.on<request::ApplyJoinGuild>(applyToGuild);
  visit.on<request::CreateGuild>(createGuild);
  visit.on<request::RequestGuildInfo>(guildInfo);
  visit.on<request::LeaveGuild>(leave);
  visit.on<request::ModifyGuildNotice>(changeNotice);
  visit.on<request::RequestGuildApplyList>(applications);
  visit.on<request::ProcJoinGuildApply>(answerApplication);
  visit.on<request::ModifyGuildMemberPosition>(changePosition);
  visit.on<request::RemovedMemberFromGuild>(expel);
  visit.on<request::TransferGuildChairman>(handOver);
  visit.on<request::GuildSendMonthCard>(giveMonthCard);
  visit.on<request::GuildRequestRechargeInfo>(rechargeBags);
  visit.on<request::GuildGetRechargeReward>(claimBags);
}

}  // namespace pelor::sandbox
