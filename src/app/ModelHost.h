#pragma once

#include <optional>
#include <utility>

#include "game/model/host/Notices.h"
#include "game/model/host/Shell.h"
#include "game/model/host/Sounds.h"

namespace pelor {

class DelayedCall;
class DisplayObject;
class LoadingServer;

/// Carries what the model and the services have to say up to the screen and the speakers. A notice
/// for which the client has no screen is traced.
class ModelHost : public Object, public Notices, public Shell, public Sounds {
 public:
  /// The blocking label of the passport's calls.
  void showBusy(bool busy);

  void showMsg(const std::string& text, std::uint32_t color) override;
  void worldNotic(const std::string& text) override;
  void globalworldNotic(const std::string& text) override;
  void showLevelUp(int oldLevel, int newLevel) override;
  void showShopOpened(const Ref<MarketStateDB>& shop) override;
  void showBlackMarketOpened() override;
  void showBestArenaRank(int newRank, int oldRank, int gold) override;
  void showRewards(const std::string& title, const RecordList<ResourceDB>& rewards) override;
  void showText(const std::string& text) override;
  void showHeroGained(const Ref<ResourceDB>& hero) override;
  void setMinesOverlay(bool shown) override;

  void open(int windowId, const Value& data, const ReturnChain& lastAction) override;
  void closeWindow() override;
  bool windowIsOpen(int windowId) const override;
  int currentAction() const override;
  bool isCombat() const override;
  void refreshGuide() override;
  bool getActivityNew(const std::string& key) const override;

  void playSound(const std::string& path) override;
  void setSoundEnabled(bool flag) override;

 protected:
  void onDispose() override;

 private:
  /// Shows the level-up tip once nothing holds it back; until then looks again now and then.
  void showLevelUpWhenFree();
  /// Whether a pop-up of rewards received stands on the pop-up stack.
  static bool showsRewards();

  /// The levels of the rise that waits to be shown, from the first to the last.
  std::optional<std::pair<int, int>> pendingLevelUp_;
  Ref<DelayedCall> levelUpTimer_;
  /// The last notice of a shop or of the black market that a fight opened.
  Weak<DisplayObject> shopNotice_;
  Weak<DisplayObject> busyLabel_;
  Weak<LoadingServer> minesOverlay_;
};

}  // namespace pelor
