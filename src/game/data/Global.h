#pragma once

#include <utility>

#include "engine/base/Ref.h"

namespace pelor {

class ActivityManager;
class Analytics;
class Analyze;
class BagManager;
class Cartoon;
class CombatManager;
class CppServerAPI;
class DataManager;
class DiscountShopManager;
class GuideTargets;
class KingCombatManager;
class LifeManager;
class LocalServerAPI;
class MineralManager;
class NativeExtensions;
class NormalLevelManager;
class Notices;
class PHPrpc;
class RoleManager;
class SDKAdapter;
class SceneManager;
class Shell;
class Sounds;
class Sprite;
class VornCombatManager;
class WindowManager;
class ZMGManager;
namespace sim {
class ProxyCombatManager;
}

/// Where every part of the client finds the shared services: `Global::dataMgr()->player()`.
///
/// This header only declares their classes, so a file includes just the ones it calls. `app/`
/// fills the slots, and a slot is empty until then.
namespace Global {

class SlotBase {
 public:
  SlotBase(const SlotBase&) = delete;
  SlotBase& operator=(const SlotBase&) = delete;

  /// Empties the slot and disposes what it held.
  virtual void clear() = 0;

 protected:
  SlotBase();
  ~SlotBase() = default;
};

template <class T>
class Slot final : public SlotBase {
 public:
  Ref<T> operator()() const { return service_; }
  /// The previous service is let go, not disposed.
  void set(Ref<T> service) { service_ = std::move(service); }
  void clear() override { disposeAndReset(service_); }

 private:
  Ref<T> service_;
};

/// Clears every slot, last to first: at exit, and between tests.
void clear();

// For the whole run.
inline Slot<NativeExtensions> extensions;
inline Slot<Analyze> analyze;
inline Slot<SDKAdapter> sdkAdapter;
inline Slot<PHPrpc> php;
inline Slot<Cartoon> theme;
/// The layers above the game: pop-ups, and above them the notices.
inline Slot<Sprite> propUpSp;
inline Slot<Sprite> noteSp;
/// The clock of fights, which outlives every entry into the game.
inline Slot<VornCombatManager> vornCombatMgr;

// For the whole run too: how the model reaches the layers above it. See game/model/host.
inline Slot<Notices> notices;
inline Slot<Shell> shell;
inline Slot<Sounds> sounds;
inline Slot<Analytics> analytics;

// Replaced at each logon.
inline Slot<CppServerAPI> rpc;
inline Slot<LocalServerAPI> localRpc;

// Replaced at each entry into the game.
inline Slot<DataManager> dataMgr;
inline Slot<WindowManager> windowMgr;
/// The current scene, hall or fight, and its units.
inline Slot<SceneManager> sceneMgr;
/// The fight's event relay.
inline Slot<CombatManager> combatMgr;
/// The simulator of the fight under way; empty outside a fight.
inline Slot<sim::ProxyCombatManager> localCombatMgr;
/// The new-player guide.
inline Slot<GuideTargets> helpMgr;
inline Slot<ActivityManager> activityMgr;
inline Slot<NormalLevelManager> normalMgr;
inline Slot<BagManager> bagMgr;
inline Slot<RoleManager> roleMgr;
inline Slot<ZMGManager> zmgMgr;
inline Slot<MineralManager> mineralMgr;
inline Slot<LifeManager> lifeMgr;
inline Slot<DiscountShopManager> discountMgr;
inline Slot<KingCombatManager> kingcombatMgr;

}  // namespace Global
}  // namespace pelor
