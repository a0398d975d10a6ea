/*
 * Shows the ranking of the limited gamble in rows built from a server reply. The dialog opens with
 * an empty list, asks for the entries and turns them into one place for each rank, vacant ones
 * included. Each row then fills itself from its place and from the reward band of that rank, and
 * reuses the reward icons it already has.
 */
#include "ui/gamble/LimitRankLayer.h"

#include "assets/res/Res.h"
#include "engine/controls/layout/Layout.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/records/LimitGambleRewardDB.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::gamble {
namespace {

// The icons stand at x 342, 399 and 456.
constexpr double rewardX = 342;
constexpr double rewardStep = 57;
constexpr double rewardScale = 0.7;

}  // namespace

void LimitRankCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "fillet_rectangle"));
  badge_ = add<RankBadge>({.x = 6, .y = 6});
  name_ = add<GameLabel>({.x = 84, .y = 10, .width = 160}, "", LabelStyle{.size = 16});
  score_ = add<TitleLabel>({.x = 84, .y = 40}, "", "", TitleLabelStyle{.size = 14});
  add<GameLabel>({.x = 240, .y = 26}, Lang::Arena_RankReward(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 14});
}

// Can run again on the same row for another place, so both branches set the name, its colour, the
// score's title and its value; one left out would keep what the last place showed.
void LimitRankCell::commitData() {
  const LimitRankPlace& place = *item();
  badge_->setRank(place.rank);
  // Looked up for held places too, because the rewards hang on the rank and not on the holder.
  const auto band = Global::dataMgr()->getLimitGambleByRank(place.rank);
  if (place.holder) {
    const bool own = place.holder->Id == Global::dataMgr()->player()->entityId;
    name_->setText(place.holder->playerName());
    name_->setColor(own ? AssetsPack::LABEL_GREEN : AssetsPack::LABEL_WHITE);
    score_->setTitle(Lang::LimitedCurrentScore());
    score_->setValue(place.holder->Score);
  } else {
    name_->setText(Lang::Vacancy());
    name_->setColor(AssetsPack::LABEL_GREEN);
    // A place beyond every band asks for no score that could be shown.
    score_->setTitle(band ? Lang::MinScore() : "");
    score_->setValue(band ? std::to_string(band->min_score.value()) : "");
  }
  // Without a band the empty list still goes through, which removes the icons of the place shown
  // before.
  showRewards(band ? band->rank_award : RecordList<ResourceDB>{});
}

// Fills the icons from the left, making one only where the row has none yet, and then drops those
// left over. Of the rewards A, null, B, C, D it shows A, B and C.
void LimitRankCell::showRewards(const RecordList<ResourceDB>& rewards) {
  std::size_t shown = 0;
  for (const auto& reward : rewards) {
    if (shown == rewardsShown) break;
    // An empty entry takes up no position, so the icons stay without gaps.
    if (!reward) continue;
    // `shown` grows by one at a time from 0, so a new icon always lands at the index its x was
    // worked out from.
    if (shown == rewards_.size()) {
      const auto icon = add<TriggeredIcon>(
          {.x = rewardX + static_cast<double>(shown) * rewardStep, .y = 8, .scale = rewardScale},
          make<IconBase>());
      icon->callBackFun = {this, [](Ref<IiconBaseData> data) {
                             if (data) Global::windowMgr()->toopTip(make<MonsterTooltip>(data));
                           }};
      rewards_.push_back(icon);
    }
    rewards_[shown++]->setData(reward);
  }
  // After a place with three rewards, one with a single reward disposes the last two icons. Each
  // is disposed before the row gives up its reference.
  while (rewards_.size() > shown) {
    rewards_.back()->dispose();
    rewards_.pop_back();
  }
}

LimitRankLayer::LimitRankLayer() : DialogFrame(Width, Height, Lang::Arena_HeroPane()) {}

LimitRankLayer::~LimitRankLayer() = default;

std::vector<Ref<LimitRankPlace>> LimitRankLayer::placesOf(
    const RecordList<GambleScoreDB>& entries) {
  std::vector<Ref<LimitRankPlace>> shown;
  // Goes by rank and not by entry, so the order of different ranks in the reply does not matter
  // and ranks beyond 20 drop out. Entries ranked 2, 2 and 25 give place 2 to the first of them and
  // leave the other 19 vacant.
  for (int rank = 1; rank <= places; ++rank) {
    Ref<GambleScoreDB> holder;
    for (const auto& entry : entries) {
      if (entry && entry->Rank == rank) {
        holder = entry;
        break;
      }
    }
    shown.push_back(make<LimitRankPlace>(rank, holder));
  }
  return shown;
}

void LimitRankLayer::onCreate() {
  DialogFrame::onCreate();
  list_ = add<GameList>({.x = 20, .y = 44, .width = LimitRankCell::Width, .height = Height - 60});
  list_->setLayout(VerticalLayout{.gap = 3});
  list_->setSelectable(false);
  // The list stays empty until the reply replaces these rows.
  list_->setRows<LimitRankCell>(std::vector<Ref<LimitRankPlace>>{});
  Global::rpc()->RequireLimitGambleScoreRanks().callback(
      this, [this](const RecordList<GambleScoreDB>& entries) {
        list_->setRows<LimitRankCell>(placesOf(entries));
      });
}

}  // namespace pelor::ui::gamble
