/*
 * Times the decoding of an EnterGame push that carries 100 heroes and a bag of 300 items. The push
 * is encoded once by the server-side sender and captured as bytes; the timed loop feeds these to a
 * loopback connection, whose RPC object calls the registered handler. The handler only notes how
 * many heroes arrived, and that number is checked at the end.
 */
#include <benchmark/benchmark.h>

#include "bench/support/Targets.h"
#include "game/records/IntInt.h"
#include "game/records/ItemDB.h"
#include "game/records/LifeDB.h"
#include "game/records/Player.h"
#include "game/records/Role.h"
#include "game/records/TalentDB.h"
#include "game/records/TalentProp.h"
#include "game/rpc/CppServerAPI.h"
#include "tests/support/data/TestSheets.h"
#include "tests/support/rpc/LoopbackConnection.h"
#include "tools/protocol/PushSender.h"

namespace pelor::test {
namespace {

constexpr int heroCount = 100;
constexpr int bagSize = 300;

template <class Sheet>
void addRows(TestSheets& sheets, int count) {
  std::vector<Sheet> rows;
  // Only the ID is set, and the other columns keep their defaults; ids start at 1.
  for (int id = 1; id <= count; ++id) rows.push_back({.ID = id});
  sheets.add(rows);
}

/// A hero with every slot filled.
Ref<Role> veteran(int id) {
  auto role = Role::RoleDB(id);
  role->SpellLevels = {90, 90, 90, 90, 1};
  role->GemList = {5, 5, 5};
  for (int slot = 1; slot <= Role::EquipmentSlots; ++slot) {
    // Neighbouring heroes get overlapping ranges of item ids: hero 1 starts at 2, hero 2 at 3.
    role->EquipedList.push_back(ItemDB::Item(id + slot));
    role->LifeList.push_back(LifeDB::create(slot));
  }
  auto talent = make<TalentDB>();
  // `make` runs once and `assign` copies the reference, so the three places share one TalentProp.
  // In the same way the four talents below are one TalentDB, and the role talents one IntInt.
  talent->Props.assign(3, make<TalentProp>());
  role->TalentList.assign(4, talent);
  role->RoleTalentList.assign(Role::RoleTalentSlots, make<IntInt>());
  return role;
}

Bytes enterGameFrame() {
  auto player = make<Player>();
  for (int id = 1; id <= bagSize; ++id) player->ItemList.push_back(ItemDB::Item(id));
  RecordList<Role> heroes;
  for (int id = 1; id <= heroCount; ++id) heroes.push_back(veteran(id));

  Bytes frame;
  // The bytes arrive as a view, so they are copied to outlast the call. Assigning replaces what
  // was there, so `frame` holds the last block sent.
  const auto keep = [&](ByteView bytes) { frame.assign(bytes.begin(), bytes.end()); };
  server::PushSender(server::Outbox({player, keep})).EnterGame(player, heroes);
  return frame;
}

/// From the socket's bytes to the handler, and freeing the records again.
void decodeEnterGame(benchmark::State& state) {
  TestSheets sheets;
  // The sheets cover the ids of the heroes, the bag and the life slots, and are filled before the
  // first record is made.
  addRows<SheetRoleData>(sheets, heroCount);
  addRows<SheetItemData>(sheets, bagSize);
  addRows<SheetLifeData>(sheets, Role::LifeSlots);
  const Bytes frame = enterGameFrame();

  const auto connection = make<LoopbackConnection>();
  const auto rpc = make<CppServerAPI>(connection);
  std::size_t heroes = 0;
  // Registered once, before the first push arrives; it serves all iterations.
  rpc->handle_EnterGame(
      rpc, [&](const Ref<Player>&, const RecordList<Role>& roles) { heroes = roles.size(); });
  for (auto _ : state) connection->receive(frame);

  // The count starts at 0, so this also catches a handler that was never called, in which case the
  // timing would say nothing about decoding.
  if (heroes != heroCount) state.SkipWithError("the push was not delivered");
  state.counters["bytes"] = static_cast<double>(frame.size());
  bench::describe(state, "decoding an EnterGame push with 100 heroes", {"cpu_ms <= 0.5"});
}
BENCHMARK(decodeEnterGame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pelor::test
