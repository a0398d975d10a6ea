#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/records/ObjBase.h"
#include "game/simulator/CombatReport.h"
#include "tools/fight/FightFile.h"

namespace pelor {
class CombatRole;
class DamageDB;
class LocalServerAPI;
template <class...>
class RpcCall;
namespace sim {
class ProxyCombatManager;
}
}  // namespace pelor

namespace pelor::fight {

class HeadlessHost;
class TraceWriter;

/// Plays one fight on the real simulator, in the battle scene's place and without any real time.
class FightPlayer : public Object {
 public:
  /// A double holds the sums of this exactly, and no millisecond is skipped.
  static constexpr double traceFrameSeconds = 1.0 / 1024;

  /// Without a `trace`, nothing is written. Throws `Error` if the simulator refuses the set-up.
  FightPlayer(FightFile fight, Ref<TraceWriter> trace, double frameSeconds = traceFrameSeconds);

  /// Plays to the end, and gives the time that the fight took in ms. A request that falls between
  /// two frames is made after the later one.
  int play();
  /// Once played: 1 won, 2 lost.
  std::optional<int> result() const { return result_; }
  /// Once played: what the simulator reported at the end, as the client sends it on.
  const std::optional<sim::CombatReport>& report() const;
  /// The damage that the left side's own units dealt, as the fight's damage statistics count it:
  /// every hit of a unit that entered on that side unsummoned, healing left out.
  std::int64_t dealt() const { return dealt_; }
  /// Once played: the right side's own units still standing, in the order in which they entered,
  /// as role id, HP rate in ten-thousandths (1 at the least) and MP, three values each; what a
  /// server keeps of them for a next fight against the same foes, whatever the fight's kind.
  const std::vector<int>& standingFoes() const { return standingFoes_; }

 private:
  void onCreate() override;

  void makeDueRequests();
  void requireRoles();
  void request(const Input& input);
  void await(const char* name, const RpcCall<int>& call);
  void advanceClock();
  void scheduleWave(int at);
  void writeClosingLines();
  void enter(const Ref<CombatRole>& role);
  void tally(const RecordList<DamageDB>& damages);

  const FightFile fight_;
  const Ref<TraceWriter> trace_;
  const double frameSeconds_;
  const Ref<HeadlessHost> host_;
  const Ref<LocalServerAPI> bridge_;
  Ref<sim::ProxyCombatManager> simulator_;

  int now_ = 0;
  std::optional<int> rolesAt_;
  std::optional<int> startAt_;
  std::size_t nextInput_ = 0;
  std::optional<int> result_;
  std::set<int> dealers_;
  std::int64_t dealt_ = 0;
  std::vector<int> standingFoes_;
};

/// Plays the fight and gives its trace.
std::string traceOf(FightFile fight, double frameSeconds = FightPlayer::traceFrameSeconds);

}  // namespace pelor::fight
