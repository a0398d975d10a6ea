/*
 * Sets up the model against a fake server and moves its clocks. The constructor gives the
 * environment the runtime's wall time, and `advance` then moves both by the same span.
 */
#include "tests/support/model/TestModel.h"

#include "engine/base/Numbers.h"
#include "game/data/common/Clock.h"
#include "game/model/Managers.h"

namespace pelor::test {

TestModel::TestModel() {
  environment.setWallMillis(runtime.clock().wallMillis());
  renewManagers();
  server.rpc()->handle_EnterGame(host, &installPlayer);
}

// Runs before the members are destroyed, so `Global` is cleared while the host and server still
// exist.
TestModel::~TestModel() {
  Global::clear();
}

Ref<Player> TestModel::newPlayer() {
  auto player = make<Player>();
  player->entityId = playerId;
  player->Name = "Ann";
  player->Level = 10;
  return player;
}

void TestModel::enter(const Ref<Player>& record, const RecordList<Role>& roles) {
  server.push().EnterGame(record, roles);
}

void TestModel::renewManagers() {
  createManagers();
  initManagers();
}

void TestModel::advance(double seconds) {
  environment.advance(seconds);
  runtime.advance(roundToInt32(seconds * 1000));
}

int TestModel::now() const {
  return toInt32(Common::nowSeconds());
}

}  // namespace pelor::test
