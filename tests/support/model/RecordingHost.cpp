/*
 * Turns the model's calls into lines of text that a test can compare. Notices, window changes and
 * sounds share one list, so their lines stand in the order of the calls, while analytics reports
 * go to a second list. Arguments that a line can't hold, such as window data and rewards, are kept
 * in fields beside it.
 */
#include "tests/support/model/RecordingHost.h"

#include <fmt/core.h>

#include "engine/base/Error.h"
#include "game/data/Global.h"
#include "game/records/MarketStateDB.h"
#include "game/records/ResourceDB.h"

namespace pelor::test {

// One object fills all four slots, so a test reads everything from a single place.
void RecordingHost::onCreate() {
  Global::notices.set(this);
  Global::shell.set(this);
  Global::sounds.set(this);
  Global::analytics.set(this);
}

// Throws before it counts, so `guideRefreshes` holds only the calls that succeeded. It adds no
// line.
void RecordingHost::refreshGuide() {
  if (guideFails) throw Error("the guide cannot follow");
  ++guideRefreshes;
}

// The colour is padded to six hex digits: 255 gives "toast 0000ff Hello".
void RecordingHost::showMsg(const std::string& text, std::uint32_t color) {
  shown_.push_back(fmt::format("toast {:06x} {}", color, text));
}

void RecordingHost::worldNotic(const std::string& text) {
  shown_.push_back("marquee " + text);
}

void RecordingHost::globalworldNotic(const std::string& text) {
  shown_.push_back("upper marquee " + text);
}

void RecordingHost::showLevelUp(int oldLevel, int newLevel) {
  shown_.push_back(fmt::format("level up from {} to {}", oldLevel, newLevel));
}

void RecordingHost::showShopOpened(const Ref<MarketStateDB>& shop) {
  shown_.push_back(fmt::format("shop {} opened", shop->Type.value()));
}

void RecordingHost::showBlackMarketOpened() {
  shown_.emplace_back("black market opened");
}

void RecordingHost::showBestArenaRank(int newRank, int oldRank, int gold) {
  shown_.push_back(fmt::format("best rank {} after {} for {} gold", newRank, oldRank, gold));
}

// The line carries the title alone; the rewards themselves replace those of the call before.
void RecordingHost::showRewards(const std::string& title, const RecordList<ResourceDB>& rewards) {
  shown_.push_back("rewards " + title);
  lastRewards = rewards;
}

void RecordingHost::showText(const std::string& text) {
  shown_.push_back("text " + text);
}

void RecordingHost::showHeroGained(const Ref<ResourceDB>& hero) {
  shown_.push_back(fmt::format("hero {} gained", hero->Arg.value()));
}

void RecordingHost::setMinesOverlay(bool shown) {
  shown_.emplace_back(shown ? "overlay on" : "overlay off");
}

// Window 17 with links to 3 and 5 gives "open 17 back to 3 back to 5". Setting `currentWindow`
// makes `currentAction` and `windowIsOpen` answer for the new window from then on.
void RecordingHost::open(int windowId, const Value& data, const ReturnChain& lastAction) {
  std::string line = fmt::format("open {}", windowId);
  for (const WindowLink& link : lastAction) line += fmt::format(" back to {}", link.id);
  shown_.push_back(line);
  currentWindow = windowId;
  lastWindowData = data;
}

// Adds a line and leaves `currentWindow` as it was.
void RecordingHost::closeWindow() {
  shown_.emplace_back("close window");
}

void RecordingHost::playSound(const std::string& path) {
  shown_.push_back("play " + path);
}

// Parameters follow the id in the container's own order; without them the line is the bare id.
void RecordingHost::customEvent(const std::string& eventId, const Parameters& parameters) {
  std::string line = eventId;
  for (const auto& [key, value] : parameters) line += fmt::format(" {}={}", key, value);
  reports_.push_back(line);
}

void RecordingHost::setAccountLevel(int level) {
  reports_.push_back(fmt::format("level {}", level));
}

void RecordingHost::onReward(int gold, int reason) {
  reports_.push_back(fmt::format("reward of {} for {}", gold, reason));
}

void RecordingHost::onPurchase(const std::string& item, int count, int gold) {
  reports_.push_back(fmt::format("purchase of {} x{} for {}", item, count, gold));
}

void RecordingHost::onUse(const std::string& item, int count) {
  reports_.push_back(fmt::format("use of {} x{}", item, count));
}

void RecordingHost::OnChargeRequest(const std::string& orderId, const std::string& goodsName,
                                    int cents, int gold) {
  reports_.push_back(
      fmt::format("charge {} '{}' {} cents {} gold", orderId, goodsName, cents, gold));
}

void RecordingHost::OnChargeSuccess(const std::string& orderId) {
  reports_.push_back("charged " + orderId);
}

}  // namespace pelor::test
