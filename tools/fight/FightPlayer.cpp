/*
 * Plays a fight from start to end without a display and gathers its outcome. Each pass of the loop
 * in play makes the requests that are due, moves the clock on and pumps the bridge, until the
 * simulator's end callback sets `result_`. onCreate must run before play, as it connects the
 * handlers, makes the simulator and schedules the first wave. When a trace is given, replies and
 * closing lines are written to it.
 */
#include "tools/fight/FightPlayer.h"

#include <algorithm>
#include <array>

#include "game/data/Enums.h"
#include "game/records/CombatRole.h"
#include "game/records/DamageDB.h"
#include "game/rpc/LocalServerAPI.h"
#include "game/simulator/ProxyCombatManager.h"
#include "game/simulator/unit/Creature.h"
#include "tools/fight/HeadlessHost.h"
#include "tools/fight/TraceWriter.h"

namespace pelor::fight {
namespace {

/// True once, when `now` has reached the time.
bool takeIfDue(std::optional<int>& at, int now) {
  // The optional holds the time and also marks it as pending; clearing it keeps a request from
  // being made again in the next frame.
  if (!at || *at > now) return false;
  at.reset();
  return true;
}

}  // namespace

FightPlayer::FightPlayer(FightFile fight, Ref<TraceWriter> trace, double frameSeconds)
    : fight_(std::move(fight)),
      trace_(std::move(trace)),
      frameSeconds_(frameSeconds),
      host_(make<HeadlessHost>()),
      bridge_(make<LocalServerAPI>()) {}

void FightPlayer::onCreate() {
  if (trace_) trace_->listenTo(*bridge_);
  bridge_->handle_EntityEnter(this, &FightPlayer::enter);
  bridge_->handle_SpellDamage(this, &FightPlayer::tally);
  // With a wave gap of 2000 and a start delay of 1000, a stop at 5000 asks for roles at 7000 and
  // starts the wave at 8000.
  bridge_->handle_CombatStop(this, [this] { scheduleWave(wrappingAdd(now_, fight_.waveGap)); });
  fight_.info->combatEndFunCB = {this, [this](int result) { result_ = result; }};
  // Made after the handlers and the end callback are set, so they are in place for whatever it
  // sends.
  simulator_ = make<sim::ProxyCombatManager>(host_, bridge_, fight_.info);
  scheduleWave(0);
}

int FightPlayer::play() {
  while (!result_) {
    makeDueRequests();
    advanceClock();
    bridge_->pump();
  }
  if (trace_) writeClosingLines();
  for (const sim::Creature* unit : simulator_->units()) {
    if (unit->isRealDeath() || unit->isSummoned() || unit->realCombatCamp() == sim::Camp_Left)
      continue;
    // A standing foe whose rate rounds down to 0 is recorded with 1, so it can't be taken for a
    // dead one.
    const int hpRate = std::max(sim::floorToInt(unit->getHpRate() * sim::rateScale), 1);
    standingFoes_.insert(standingFoes_.end(), {unit->RoleData().ID, hpRate, unit->Mp()});
  }
  // Comes last, because the closing lines and the loop above still read from the simulator.
  simulator_->dispose();
  return now_;
}

void FightPlayer::makeDueRequests() {
  // Roles come before the start, which matters when the start delay is 0 and both fall due in the
  // same frame. Inputs follow; at 33, those for 20 and 33 are both made.
  if (takeIfDue(rolesAt_, now_)) requireRoles();
  if (takeIfDue(startAt_, now_)) request({.request = Input::Request::CombatStart});
  while (nextInput_ < fight_.inputs.size() && fight_.inputs[nextInput_].at <= now_) {
    request(fight_.inputs[nextInput_++]);
  }
}

void FightPlayer::requireRoles() {
  bridge_->RequireCombatRoles().callback(
      this, [this](int code, const RecordList<CombatRole>& roles) {
        if (trace_) trace_->line("Reply", "RequireCombatRoles", code, roles);
        for (const auto& role : roles) enter(role);
      });
  // Pumping at once lets waiting messages be handled at the current time, not after the next step
  // of the clock.
  bridge_->pump();
}

void FightPlayer::request(const Input& input) {
  switch (input.request) {
    case Input::Request::CastSpell:
      return await("CastSpell", bridge_->CastSpell(input.argument));
    case Input::Request::CombatEscrow:
      return await("CombatEscrow", bridge_->CombatEscrow(input.argument));
    case Input::Request::CombatImmediatelyWin:
      return await("CombatImmediatelyWin", bridge_->CombatImmediatelyWin());
    case Input::Request::CombatStart:
      return await("CombatStart", bridge_->CombatStart());
  }
}

// The callback keeps the bare pointer, so `name` must outlive the reply; the callers pass
// literals.
void FightPlayer::await(const char* name, const RpcCall<int>& call) {
  call.callback(this, [this, name](int code) {
    if (trace_) trace_->line("Reply", name, code);
  });
  bridge_->pump();
}

const std::optional<sim::CombatReport>& FightPlayer::report() const {
  return host_->report();
}

void FightPlayer::advanceClock() {
  // Frames shorter than a millisecond may leave the rounded time unchanged, so it steps until
  // `now_` moves: from 0, frames of 0.4 ms need three steps to reach 1. The frame length must be
  // above 0, or this never ends.
  for (const int before = now_; now_ == before;) {
    host_->advanceTime(frameSeconds_);
    now_ = sim::floorToInt(host_->elapsedTime() * 1000);
  }
  if (trace_) trace_->setNow(now_);
}

void FightPlayer::scheduleWave(int at) {
  rolesAt_ = at;
  startAt_ = wrappingAdd(at, fight_.startDelay);
}

void FightPlayer::enter(const Ref<CombatRole>& role) {
  // Summoned units are left out, so their hits don't count in tally.
  if (role && role->combatCamp == Enums::CombatCamp_Left && role->summonerId <= 0)
    dealers_.insert(role->entityId);
}

void FightPlayer::tally(const RecordList<DamageDB>& damages) {
  for (const auto& hit : damages) {
    if (!hit || !dealers_.contains(hit->casterId)) continue;
    // Damage is a negative change: -120 adds 120 to `dealt_`, while 0 and above add nothing.
    if (const int change = hit->damage; change < 0) dealt_ -= change;
  }
}

// Needs both a trace and a result, since it dereferences them unchecked.
void FightPlayer::writeClosingLines() {
  if (const auto& report = host_->report()) {
    trace_->line("LocalCombatEnd", report->result, report->deadCount, report->ownList,
                 report->enemyList);
  }
  // Three draws stand for the state of the generator.
  std::array<int, 3> draws{};
  // Drawing moves the generator on, so this must wait until the fight is over.
  for (int& draw : draws) draw = simulator_->randomUtil().rand_int(sim::CombatRandom::largestMax);
  trace_->line("End", *result_, draws[0], draws[1], draws[2]);
}

std::string traceOf(FightFile fight, double frameSeconds) {
  const auto trace = make<TraceWriter>();
  make<FightPlayer>(std::move(fight), trace, frameSeconds)->play();
  return trace->text();
}

}  // namespace pelor::fight
