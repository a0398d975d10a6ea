#include "tools/sandbox/game/features/SignIn.h"

#include <chrono>
#include <utility>

#include "engine/base/Error.h"
#include "game/data/sheets/SheetLoginRewardData.h"
#include "game/data/sheets/SheetOnlineRewardData.h"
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

/// A new day takes the reward taken yesterday into the count, and offers the next.
bool followLoginDay(Visit& visit) {
  TimedRewards& rewards = visit.character->rewards;
  const int day = today(visit.world);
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
  const int day = today(visit.world);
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

/// The month of a server day, as year × 12 + month from 0.
int monthOf(int day) {
  using namespace std::chrono;
  const year_month_day date{sys_days{days{day}}};
  return static_cast<int>(date.year()) * 12 +
         static_cast<int>(static_cast<unsigned>(date.month())) - 1;
}

/// A new month counts its sign-ins from none.
void followSignInMonth(Visit& visit) {
  SignIns& rewards = signInsOf(visit);
  const int month = monthOf(today(visit.world));
  if (rewards.signInMonth == month) return;
  rewards.signInMonth = month;
  visit.player().SignInTimes = 0;
}

bool signedInToday(const Visit& visit) {
  return signInsOf(visit).signInDay == today(visit.world);
}

void tellSignIn(Visit& visit) {
  followSignInMonth(visit);
  visit.push().UpdateSignInInfo(visit.player().SignInTimes, signedInToday(visit) ? 1 : 0);
}

void claimSignIn(Visit& visit, const request::GetSignInReward& claim) {
  followSignInMonth(visit);
  if (signedInToday(visit)) return claim.reply(takenToday, nullptr);
  Player& player = visit.player();
  const int taken = player.SignInTimes;
  const auto day = taken >= 0 ? SheetSignInData::getDatas()[static_cast<std::size_t>(taken)]
                              : Row<SheetSignInData>{};
  if (!day) return claim.reply(allTaken, nullptr);
  const auto reward = ResourceDB::create(day->ResType, day->ResNum, day->ResId);
  visit.give(*reward);
  player.SignInTimes = taken + 1;
  signInsOf(visit).signInDay = today(visit.world);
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
  return signInsOf(visit).rechargeSignInDay == today(visit.world);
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
  rewards.rechargeSignInDay = today(visit.world);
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
    rewards.loginEnd = startOfToday(visit) + (loginDays - rewards.loginDaysTaken) * secondsPerDay;
  }
  if (signInsOf(visit).rechargeEnd == 0 && visit.serverId == World::veteranServer) {
    startRechargeSignIn(visit);
  }
  followLoginDay(visit);
  followOnlineDay(visit);
  tellLogin(visit);
  tellOnline(visit);
  tellSignIn(visit);
  tellRechargeSignIn(visit);
  atMidnights(visit, [&visit] {
    if (followLoginDay(visit)) tellLogin(visit);
    if (followOnlineDay(visit)) tellOnline(visit);
    tellSignIn(visit);
    if (rechargeSignInRuns(visit)) tellRechargeCounts(visit);
  });
}

void noteRechargeDay(Visit& visit) {
  SignIns& rewards = signInsOf(visit);
  if (!rechargeSignInRuns(visit) || rewards.rechargeDay == today(visit.world)) return;
  rewards.rechargeDay = today(visit.world);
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
  signInsOf(visit).signInDay = signedToday ? today(visit.world) : -1;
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
  rewards.rechargeSignInDay = signedToday ? today(visit.world) : -1;
  tellRechargeSignIn(visit);
}

}  // namespace

void controlSignIn(GameServer& server) {
  server.controls.add("signin.month", "TIMES [SIGNED]",
                      "sets this month's sign-ins of that player, and whether today's is taken",
                      [&server](const Controls::Arguments& a) { setSignIns(server, a); });
  server.controls.add("signin.recharge", "SIGNINS DAYS [SIGNED]",
                      "runs the recharge sign-in for that player with these counts",
                      [&server](const Controls::Arguments& a) { setRechargeSignIn(server, a); });
}

}  // namespace pelor::sandbox
