/*
 * Builds a card sized by the number of its rewards and fills it when it is created. An id is first
 * turned into a list of records, so both constructors end in the same state. Creation then draws
 * from back to front: frame, caption, icons and, if asked for, the moving light.
 */
#include "ui/toolkit/rewards/RewardPane.h"

#include <algorithm>
#include <set>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/records/ResourceDB.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor {
namespace {

constexpr double emptyWidth = 110;
constexpr double cardHeight = 100;
constexpr double iconStep = 50;
constexpr double iconScale = 0.6;
constexpr int mostIcons = 6;

RecordList<ResourceDB> bundle(int rewardId) {
  RecordList<ResourceDB> rewards;
  std::set<int> taken;
  for (const auto row : SheetRewardData::findByID(rewardId)) {
    // `insert` reports false for an id already taken, so a later row with the same id is dropped
    // and its count is not added.
    if (!taken.insert(row->RewardId).second) continue;
    rewards.push_back(ResourceDB::create(row->rewardType, row->RewardNum, row->RewardId));
  }
  return rewards;
}

}  // namespace

// The base is initialised before the members, so the size is read before the list is moved away.
// Three rewards give 110 + 50 * 3 = 260.
RewardPane::RewardPane(RecordList<ResourceDB> rewards, bool showCounts, bool highlight)
    : InfoCard(emptyWidth + iconStep * static_cast<double>(rewards.size())),
      rewards_(std::move(rewards)),
      showCounts_(showCounts),
      highlight_(highlight) {}

RewardPane::RewardPane(int rewardId, bool showCounts, bool highlight)
    : RewardPane(bundle(rewardId), showCounts, highlight) {}

void RewardPane::onCreate() {
  InfoCard::onCreate();
  addFrame(cardHeight);
  if (!rewards_.empty()) {
    add<GameLabel>({.x = 20, .y = 35}, Lang::Bonus1(),
                   LabelStyle{.color = AssetsPack::LABEL_YELLOW});
  }
  for (int i = 0; i < mostIcons && i < std::ssize(rewards_); ++i) {
    const auto icon =
        addChild({.x = 80 + iconStep * i, .y = 25}, IconBase::of(rewards_[i], iconScale));
    if (!showCounts_) icon->hideCount();
  }
  if (highlight_) {
    // Added last, the light lies over the icons, and without touch it leaves taps to them.
    juggler().add(addChild({.x = 101, .y = 47, .scale = iconScale, .touchable = false},
                           Res::getMovieClip("ui/firstrecharge", "firstrecharge")));
  }
}

}  // namespace pelor
