#include "tools/sandbox/game/features/SignIn.h"

#include <chrono>
#include <utility>

#include "engine/base/Error.h"
#include "game/data/Enums.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/data/sheets/SheetLoginRewardData.h"
#include "game/data/sheets/SheetOnlineRewardData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/data/sheets/SheetSignInData.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "tools/sandbox/game/Controls.h"
#include "tools/sandbox/game/GameServer.h"
#include "tools/sandbox/game/Visit.h"
#include "tools/sandbox/game/features/Days.h"

namespace pelor::sandbox {
namespace {

// The refusals of the claims; the client shows none of them.
constexpr int eventOver = -1;
constexpr int takenToday = -2;
constexpr int allTaken = -3;
constexpr int notYetDue = -4;

constexpr int loginDays = 7;
constexpr int secondsPerDay = 24 * 60 * 60;
/// The veteran is in the middle of the seven days.
constexpr int veteranDaysTaken = 3;
/// How long the recharge sign-in runs, from the veteran's first entry or a test's start.
constexpr int rechargeSignInDays = 30;
/// What each day of the recharge sign-in gives, over and over: item and count.
constexpr std::pair<int, int> rechargeDayItems[] = {{21, 2}, {22, 2}, {13, 3},   {20000, 1},
                                                    {21, 3}, {22, 3}, {20100, 1}};

int startOfToday(const Visit& visit) {
  return today(visit.world) * secondsPerDay;
}

/// The seven days end as a play day begins: `days` from the start of today's, the current one
/// counted.
int loginEndIn(const Visit& visit, int days) {
  return static_cast<int>(playDayStartMillis(visit.world, days) / 1000);
}

/// A new day takes the reward taken yesterday into the count, and offers the next.
bool followLoginDay(Visit& visit) {
  TimedRewards& rewards = visit.character->rewards;
  const int day = playDay(visit.world);
  if (rewards.loginDay == day) return false;
  if (rewards.loginTakenToday) ++rewards.loginDaysTaken;
  rewards.loginTakenToday = false;
  rewards.loginDay = day;
  return true;
}

void tellLogin(Visit& visit) {
  const TimedRewards& rewards = visit.character->rewards;
  visit.push().UpdateLoginRewardInfo(rewards.loginEnd, rewards.loginDaysTaken,
                                     rewards.loginTakenToday ? 1 : 0);
}

/// The first step of the day is due after its time online, from the day's start or the entry.
bool followOnlineDay(Visit& visit) {
  TimedRewards& rewards = visit.character->rewards;
  const int day = playDay(visit.world);
  if (rewards.onlineDay == day) return false;
  rewards.onlineDay = day;
  const auto steps = SheetOnlineRewardData::getDatas();
  rewards.onlineStep = steps.empty() ? 0 : steps[0]->ID;
  rewards.onlineDue = steps.empty() ? 0 : visit.world.now() + steps[0]->Interval;
  return true;
}

void tellOnline(Visit& visit) {
  const TimedRewards& rewards = visit.character->rewards;
  visit.push().UpdateOnlineReward(rewards.onlineStep, rewards.onlineDue);
}

SignIns& signInsOf(const Visit& visit) {
  return visit.world.signIns[{visit.serverId, visit.account}];
}

/// The month of a play day, as year × 12 + month from 0.
int monthOf(int day) {
  using namespace std::chrono;
  const year_month_day date{sys_days{days{day}}};
  return static_cast<int>(date.year()) * 12 +
         static_cast<int>(static_cast<unsigned>(date.month())) - 1;
}

/// A new month counts its sign-ins from none.
void followSignInMonth(Visit& visit) {
  SignIns& rewards = signInsOf(visit);
  const int month = monthOf(playDay(visit.world));
  if (rewards.signInMonth == month) return;
  rewards.signInMonth = month;
  visit.player().SignInTimes = 0;
}

bool signedInToday(const Visit& visit) {
  return signInsOf(visit).signInDay == playDay(visit.world);
}

void tellSignIn(Visit& visit) {
  followSignInMonth(visit);
  visit.push().UpdateSignInInfo(visit.player().SignInTimes, signedInToday(visit) ? 1 : 0);
}

bool featuresHero(const Visit& visit) {
  const SignIns& rewards = signInsOf(visit);
  const int now = visit.world.now();
  return rewards.featuredHero != 0 && rewards.featuredStart <= now && now <= rewards.featuredEnd;
}

void tellFeaturedHero(Visit& visit) {
  const SignIns& rewards = signInsOf(visit);
  visit.push().UpdateSignInRoleId(rewards.featuredStart, rewards.featuredEnd, rewards.featuredHero);
}

/// What a day gives: while a hero that the sheets know is featured, a hero day gives him and a
/// day of soul stones gives his.
Ref<ResourceDB> signInReward(const Visit& visit, const SheetSignInData& day) {
  const int hero = signInsOf(visit).featuredHero;
  const auto featured = featuresHero(visit) ? SheetPartnerInfoData::findByPK(hero) : nullptr;
  if (featured && day.ResType == Enums::eResourceType_PARTNER) {
    return ResourceDB::create(day.ResType, day.ResNum, hero);
  }
  if (featured && day.ResType == Enums::eResourceType_Item) {
    const auto item = SheetItemData::findByPK(day.ResId);
    if (item && item->Type == Enums::SheetItemType_SoulStone) {
      return ResourceDB::create(day.ResType, day.ResNum, featured->SoulStoneID);
    }
  }
  return ResourceDB::create(day.ResType, day.ResNum, day.ResId);
}

void claimSignIn(Visit& visit, const request::GetSignInReward& claim) {
  followSignInMonth(visit);
  if (signedInToday(visit)) return claim.reply(takenToday, nullptr);
  Player& player = visit.player();
  const int taken = player.SignInTimes;
  const auto day = taken >= 0 ? SheetSignInData::getDatas()[static_cast<std::size_t>(taken)]
                              : Row<SheetSignInData>{};
  if (!day) return claim.reply(allTaken, nullptr);
  const auto reward = signInReward(visit, *day);
  // A hero already owned comes as its soul stones, which the client tells by a count below 0.
  if (reward->Type == Enums::eResourceType_PARTNER && visit.ownsHero(reward->Arg)) reward->Num = -1;
  visit.give(*reward);
  player.SignInTimes = taken + 1;
  signInsOf(visit).signInDay = playDay(visit.world);
  tellSignIn(visit);
  claim.reply(0, reward);
}

bool rechargeSignInRuns(const Visit& visit) {
  const SignIns& rewards = signInsOf(visit);
  const int now = visit.world.now();
  return rewards.rechargeStart <= now && now < rewards.rechargeEnd;
}

RecordList<IntInt> rechargeItems() {
  RecordList<IntInt> items;
  for (int day = 0; day < rechargeSignInDays; ++day) {
    const auto& [item, count] = rechargeDayItems[day % std::size(rechargeDayItems)];
    const auto& entry = items.emplace_back(make<IntInt>());
    entry->iVal1 = item;
    entry->iVal2 = count;
  }
  return items;
}

bool rechargeSignedToday(const Visit& visit) {
  return signInsOf(visit).rechargeSignInDay == playDay(visit.world);
}

void tellRechargeCounts(Visit& visit) {
  const SignIns& rewards = signInsOf(visit);
  visit.push().UpdateRechargeSignInTimes(rewards.rechargeSignIns, rewards.rechargeDays,
                                         rechargeSignedToday(visit) ? 1 : 0);
}

void tellRechargeSignIn(Visit& visit) {
  const SignIns& rewards = signInsOf(visit);
  if (rewards.rechargeEnd == 0) return;
  visit.push().UpdateRechargeSignInInfo(rewards.rechargeStart, rewards.rechargeEnd,
                                        rechargeItems());
  tellRechargeCounts(visit);
}

void startRechargeSignIn(Visit& visit) {
  SignIns& rewards = signInsOf(visit);
  rewards.rechargeStart = startOfToday(visit);
  rewards.rechargeEnd = rewards.rechargeStart + rechargeSignInDays * secondsPerDay;
  rewards.rechargeDays = 0;
  rewards.rechargeSignIns = 0;
  rewards.rechargeDay = -1;
  rewards.rechargeSignInDay = -1;
}

void claimRechargeSignIn(Visit& visit, const request::GetRechargeSignInReward& claim) {
  SignIns& rewards = signInsOf(visit);
  if (!rechargeSignInRuns(visit)) return claim.reply(eventOver, {});
  if (rechargeSignedToday(visit)) return claim.reply(takenToday, {});
  if (rewards.rechargeDays <= rewards.rechargeSignIns) return claim.reply(notYetDue, {});
  const auto items = rechargeItems();
  if (rewards.rechargeSignIns < 0 || std::cmp_greater_equal(rewards.rechargeSignIns, items.size()))
    return claim.reply(allTaken, {});
  const IntInt& item = *items[static_cast<std::size_t>(rewards.rechargeSignIns)];
  const auto reward = ResourceDB::create(7, item.iVal2, item.iVal1);
  visit.give(*reward);
  ++rewards.rechargeSignIns;
  rewards.rechargeSignInDay = playDay(visit.world);
  tellRechargeCounts(visit);
  claim.reply(0, {reward});
}

void claimLogin(Visit& visit, const request::GetLoginReward& claim) {
  if (followLoginDay(visit)) tellLogin(visit);
  TimedRewards& rewards = visit.character->rewards;
  if (visit.world.now() >= rewards.loginEnd) return claim.reply(eventOver);
  if (rewards.loginTakenToday) return claim.reply(takenToday);
  const auto day = SheetLoginRewardData::findByPK(rewards.loginDaysTaken + 1);
  if (rewards.loginDaysTaken >= loginDays || !day) return claim.reply(allTaken);
  visit.give(*ResourceDB::create(day->ResType, day->ResNum, day->ResId));
  rewards.loginTakenToday = true;
  tellLogin(visit);
  claim.reply(0);
}

void claimOnline(Visit& visit, const request::GetOnlineReward& claim) {
  if (followOnlineDay(visit)) tellOnline(visit);
  TimedRewards& rewards = visit.character->rewards;
  const auto step = SheetOnlineRewardData::findByPK(rewards.onlineStep);
  if (!step) return claim.reply(allTaken, rewards.onlineStep, rewards.onlineDue);
  if (visit.world.now() < rewards.onlineDue)
    return claim.reply(notYetDue, rewards.onlineStep, rewards.onlineDue);
  visit.give(*ResourceDB::create(step->ResType, step->ResNum, step->ResId));
  const auto next = SheetOnlineRewardData::findByPK(step->ID + 1);
  rewards.onlineStep = next ? next->ID : 0;
  rewards.onlineDue = next ? visit.world.now() + next->Interval : 0;
  claim.reply(0, rewards.onlineStep, rewards.onlineDue);
}

}  // namespace

void enterSignIn(Visit& visit) {
  TimedRewards& rewards = visit.character->rewards;
  if (rewards.loginEnd == 0) {
    const bool veteran = visit.serverId == World::veteranServer;
    rewards.loginDaysTaken = veteran ? veteranDaysTaken : 0;
    rewards.loginEnd = loginEndIn(visit, loginDays - rewards.loginDaysTaken);
  }
  if (signInsOf(visit).rechargeEnd == 0 && visit.serverId == World::veteranServer) {
    startRechargeSignIn(visit);
  }
  followLoginDay(visit);
  followOnlineDay(visit);
  tellLogin(visit);
  tellOnline(visit);
  tellSignIn(visit);
  if (featuresHero(visit)) tellFeaturedHero(visit);
  tellRechargeSignIn(visit);
  atPlayDayStarts(visit, [&visit] {
    if (followLoginDay(visit)) tellLogin(visit);
    if (followOnlineDay(visit)) tellOnline(visit);
    tellSignIn(visit);
    if (rechargeSignInRuns(visit)) tellRechargeCounts(visit);
  });
}

// A recharge counts a day only while the calendar waits for one: no day's reward waiting and
// none taken today. So the day the calendar marks is always the one a claim takes, and a day
// claimed late is not followed on the same day by another one marked as taken.
void noteRechargeDay(Visit& visit) {
  SignIns& rewards = signInsOf(visit);
  if (!rechargeSignInRuns(visit) || rewards.rechargeDay == playDay(visit.world)) return;
  if (rechargeSignedToday(visit) || rewards.rechargeDays > rewards.rechargeSignIns) return;
  rewards.rechargeDay = playDay(visit.world);
  ++rewards.rechargeDays;
  tellRechargeCounts(visit);
}

void serveSignIn(Visit& visit) {
  visit.on<request::GetLoginReward>(claimLogin);
  visit.on<request::GetOnlineReward>(claimOnline);
  visit.on<request::GetSignInReward>(claimSignIn);
  visit.on<request::GetRechargeSignInReward>(claimRechargeSignIn);
}

namespace {

/// `signin.month TIMES [SIGNED]`: this month's sign-ins of the player who entered last, and
/// whether today's is taken (0 or 1).
void setSignIns(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.empty() || arguments.size() > 2)
    throw Error("it takes the sign-ins and perhaps whether today's is taken");
  Visit& visit = enteredLast(server);
  followSignInMonth(visit);
  visit.player().SignInTimes = integerArgument(arguments, 0);
  const bool signedToday = arguments.size() == 2 && integerArgument(arguments, 1) != 0;
  signInsOf(visit).signInDay = signedToday ? playDay(visit.world) : -1;
  tellSignIn(visit);
}

/// `signin.recharge SIGNINS DAYS [SIGNED]`: starts the recharge sign-in for the player who
/// entered last unless it runs, with these rewards taken and days recharged, and whether today's
/// reward is taken (0 or 1).
void setRechargeSignIn(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() < 2 || arguments.size() > 3)
    throw Error("it takes the rewards taken, the days recharged and perhaps today's claim");
  Visit& visit = enteredLast(server);
  if (!rechargeSignInRuns(visit)) startRechargeSignIn(visit);
  SignIns& rewards = signInsOf(visit);
  rewards.rechargeSignIns = integerArgument(arguments, 0);
  rewards.rechargeDays = integerArgument(arguments, 1);
  const bool signedToday = arguments.size() == 3 && integerArgument(arguments, 2) != 0;
  rewards.rechargeSignInDay = signedToday ? playDay(visit.world) : -1;
  tellRechargeSignIn(visit);
}

/// `signin.hero ROLE SECONDS`: features the hero ROLE in the monthly sign-in of the player who
/// entered last, from now for SECONDS.
void setFeaturedHero(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 2) throw Error("it takes the hero and for how many seconds");
  Visit& visit = enteredLast(server);
  SignIns& rewards = signInsOf(visit);
  rewards.featuredHero = integerArgument(arguments, 0);
  rewards.featuredStart = visit.world.now();
  rewards.featuredEnd = rewards.featuredStart + integerArgument(arguments, 1);
  tellFeaturedHero(visit);
}

/// `online.step STEP SECONDS`: makes STEP the online reward's step of the player who entered
/// last, due in SECONDS.
void setOnlineStep(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() != 2) throw Error("it takes the step and in how many seconds it is due");
  Visit& visit = enteredLast(server);
  followOnlineDay(visit);
  TimedRewards& rewards = visit.character->rewards;
  rewards.onlineStep = integerArgument(arguments, 0);
  rewards.onlineDue = visit.world.now() + integerArgument(arguments, 1);
  tellOnline(visit);
}

/// `login.days TAKEN TAKEN_TODAY [DAYS_LEFT]`: the seven-day login reward of the player who
/// entered last: the days taken before today, whether today's is (0 or 1), and the days it still
/// runs, today's included (as it was by default).
void setLoginDays(GameServer& server, const Controls::Arguments& arguments) {
  if (arguments.size() < 2 || arguments.size() > 3)
    throw Error("it takes the days taken, whether today's is, and perhaps the days left");
  Visit& visit = enteredLast(server);
  followLoginDay(visit);
  TimedRewards& rewards = visit.character->rewards;
  rewards.loginDaysTaken = integerArgument(arguments, 0);
  rewards.loginTakenToday = integerArgument(arguments, 1) != 0;
  if (arguments.size() == 3) {
    rewards.loginEnd = loginEndIn(visit, integerArgument(arguments, 2));
  }
  tellLogin(visit);
}

}  // namespace

void controlSignIn(GameServer& server) {
  server.controls.add("signin.month", "TIMES [SIGNED]",
                      "sets this month's sign-ins of that player, and whether today's is taken",
                      [&server](const Controls::Arguments& a) { setSignIns(server, a); });
  server.controls.add("signin.recharge", "SIGNINS DAYS [SIGNED]",
                      "runs the recharge sign-in for that player with these counts",
                      [&server](const Controls::Arguments& a) { setRechargeSignIn(server, a); });
  server.controls.add("signin.hero", "ROLE SECONDS",
                      "features that hero in the monthly sign-in of that player for so long",
                      [&server](const Controls::Arguments& a) { setFeaturedHero(server, a); });
  server.controls.add("online.step", "STEP SECONDS",
                      "makes that step of the online reward that player's next, due in so long",
                      [&server](const Controls::Arguments& a) { setOnlineStep(server, a); });
  server.controls.add("login.days", "TAKEN TAKEN_TODAY [DAYS_LEFT]",
                      "sets the seven-day login reward's days taken of that player, whether "
                      "today's is, and the days it still runs",
                      [&server](const Controls::Arguments& a) { setLoginDays(server, a); });
}

}  // namespace pelor::sandbox
