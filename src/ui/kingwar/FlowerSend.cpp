#include "ui/kingwar/FlowerSend.h"

#include "game/data/Global.h"
#include "game/model/pvp/KingCombatManager.h"
#include "game/records/FlowerRecord.h"
#include "game/records/KingsWarCombatPlayerDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor::ui::kingwar {
namespace {

/// It lives as long as the process; the request alone keeps it busy.
InFlight& flight() {
  static InFlight sending;
  return sending;
}

}  // namespace

bool FlowerSend::isBusy() {
  return flight().isBusy();
}

void FlowerSend::send(int stage, const Ref<KingsWarCombatPlayerDB>& champion) {
  if (isBusy() || !champion) return;
  // The manager of this entry hears the end; a later entry's has other listeners.
  const Ref<KingCombatManager> war = Global::kingcombatMgr();
  const auto announce = [war] { war->dispatch(FlowerSent); };
  flight()
      .hold(Global::rpc()->KingWarFlower(stage, champion->Id), {war, announce})
      .callback(war, [war, champion, announce](int result, const Ref<FlowerRecord>& record) {
        if (result == 0 && record) {
          war->pushFlower(record);
          champion->flowerNum = champion->flowerNum + 1;
        }
        announce();
      });
}

}  // namespace pelor::ui::kingwar
