#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/model/host/Analytics.h"
#include "game/model/host/Notices.h"
#include "game/model/host/Shell.h"
#include "game/model/host/Sounds.h"

namespace pelor::test {

using Lines = std::vector<std::string>;

/// Stands in for the layers above the model, and notes each call as a line such as
/// "toast ffffff Hello". It fills their slots of `Global`.
class RecordingHost : public Object, public Notices, public Shell, public Sounds, public Analytics {
 public:
  /// The notices, window changes and sounds since the last call.
  Lines takeShown() { return std::exchange(shown_, {}); }
  /// The analytics reports since the last call.
  Lines takeReports() { return std::exchange(reports_, {}); }

  // What the model is told.
  int currentWindow = 0;
  bool isFighting = false;
  std::set<std::string> seenEvents;

  // What the model has handed over.
  Value lastWindowData;
  RecordList<ResourceDB> lastRewards;
  std::optional<bool> soundFlag;
  int guideRefreshes = 0;
  /// Whether `refreshGuide` throws.
  bool guideFails = false;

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
  int currentAction() const override { return currentWindow; }
  bool windowIsOpen(int windowId) const override { return currentWindow == windowId; }
  bool isCombat() const override { return isFighting; }
  void refreshGuide() override;
  bool getActivityNew(const std::string& key) const override { return seenEvents.contains(key); }

  void playSound(const std::string& path) override;
  void setSoundEnabled(bool flag) override { soundFlag = flag; }

  void customEvent(const std::string& eventId, const Parameters& parameters) override;
  void setAccountLevel(int level) override;
  void onReward(int gold, int reason) override;
  void onPurchase(const std::string& item, int count, int gold) override;
  void onUse(const std::string& item, int count) override;
  void OnChargeRequest(const std::string& orderId, const std::string& goodsName, int cents,
                       int gold) override;
  void OnChargeSuccess(const std::string& orderId) override;

 protected:
  void onCreate() override;

 private:
  Lines shown_;
  Lines reports_;
};

}  // namespace pelor::test
