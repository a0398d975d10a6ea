#pragma once

#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "tests/support/data/TestEnvironment.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/model/EventLog.h"
#include "tests/support/model/RecordingHost.h"
#include "tests/support/rpc/FakeServer.h"
#include "tests/support/runtime/TestRuntime.h"

namespace pelor::test {

/// The whole model, bound to a `FakeServer` and waiting for the game to be entered. Derive a
/// fixture from it, add the sheet rows that the test needs, and call `enter`.
class TestModel {
 public:
  static constexpr EntityId playerId{0x0040'0000'0000'0007};

  TestModel();
  TestModel(const TestModel&) = delete;
  TestModel& operator=(const TestModel&) = delete;
  ~TestModel();

  /// "Ann" of server 1, at level 10, who owns nothing.
  static Ref<Player> newPlayer();

  /// Sends the `EnterGame` push. The model decodes records of its own from it: read them back with
  /// `player()` and from the managers.
  void enter(const Ref<Player>& record = newPlayer(), const RecordList<Role>& roles = {});
  /// Replaces the managers, as a reconnection does before it enters again.
  void renewManagers();

  /// Moves the server clock, the frame clock and the event loop on together.
  void advance(double seconds);
  /// The server's time in whole seconds. It starts on a Monday at noon.
  int now() const;

  Ref<DataManager> data() const { return Global::dataMgr(); }
  Ref<Player> player() const { return data()->player(); }

  TestRuntime runtime;
  TestEnvironment environment;
  TestSheets sheets;
  FakeServer server;
  Ref<RecordingHost> host = make<RecordingHost>();
};

/// A new record, filled in by `fill`: `record<ItemDB>([](auto& item) { item.Id = 5; })`.
template <class T, class Fill>
Ref<T> record(Fill fill) {
  auto made = make<T>();
  fill(*made);
  return made;
}

}  // namespace pelor::test
