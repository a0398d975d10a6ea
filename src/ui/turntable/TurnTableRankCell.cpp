/*
 * Draws one row of the ranking. `initialize` builds the fixed parts once, and `commitData` fills
 * them from the row's value, whose type tells a held place from a vacant one. Both of its branches
 * set the name, colour, style, title and value, so nothing of an earlier row stays when the cell
 * is given another. The reward icons are kept between rows and only their number is adjusted.
 */
#include "ui/turntable/TurnTableRankCell.h"

#include "assets/res/Res.h"
#include "engine/base/Markup.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/records/TurntablePlayerRankDB.h"
#include "game/records/TurntableRankRewardDB.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/RankBadge.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::turntable {
namespace {

constexpr double rewardsX = 330;
constexpr double iconStep = 62;
constexpr double iconScale = 0.7;
/// The caption stands over the icons, clear of the frames that an icon draws past its picture.
constexpr double captionY = 4;
constexpr double iconsY = 30;

const TitleLabelStyle heldStyle{
    .titleColor = AssetsPack::LABEL_YELLOW, .valueColor = AssetsPack::LABEL_WHITE, .size = 14};
const TitleLabelStyle vacantStyle{
    .titleColor = AssetsPack::LABEL_LIGHTBROWN, .valueColor = AssetsPack::LABEL_GREEN, .size = 14};

// A tap on an icon without a reward opens nothing.
void showCard(const Ref<IiconBaseData>& reward) {
  if (reward) Global::windowMgr()->toopTip(make<MonsterTooltip>(reward));
}

}  // namespace

TurnTableRankCell::TurnTableRankCell() = default;

TurnTableRankCell::~TurnTableRankCell() = default;

void TurnTableRankCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "fillet_rectangle"));
  badge_ = add<RankBadge>({.x = 8, .y = 15});
  name_ =
      add<GameLabel>({.x = 90, .y = 19, .width = 230}, "", LabelStyle{.size = 16, .html = true});
  score_ = add<TitleLabel>({.x = 90, .y = 51}, "", "", heldStyle);
  rewardsCaption_ = add<GameLabel>({.x = rewardsX, .y = captionY}, Lang::Arena_RankReward(),
                                   LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 14});
}

void TurnTableRankCell::commitData() {
  // A record gives its own rank and a bare number is the rank itself; a value of any other type
  // counts as 0. The record is read without a null test, so a row must never carry a null one.
  const auto held = data().tryAs<Ref<TurntablePlayerRankDB>>();
  const int rank = held ? (*held)->Rank.value() : data().valueOr(0);
  badge_->setRank(rank);
  // Looked up by place for held and vacant rows alike; null where no band covers the rank.
  const auto band = Global::dataMgr()->getTurntableRankRewardDBByRank(rank);
  if (held) {
    const auto& entry = **held;
    const bool own = entry.Id == Global::dataMgr()->player()->entityId;
    // The label reads markup, so a name holding "<" would otherwise be taken as a tag.
    name_->setText(escapeMarkup(entry.playerName()));
    name_->setColor(own ? AssetsPack::LABEL_GREEN : AssetsPack::LABEL_WHITE);
    score_->restyle() = heldStyle;
    score_->setTitle(Lang::LimitedCurrentScore());
    score_->setValue(entry.Score.value());
  } else {
    name_->setText(escapeMarkup(Lang::Vacancy()));
    name_->setColor(AssetsPack::LABEL_GREEN);
    score_->restyle() = vacantStyle;
    score_->setTitle(Lang::MinScore());
    score_->setValue(band ? std::to_string(band->minScore.value()) : std::string());
  }
  showRewards(band.get());
}

// Null rewards are passed over and do not use up a place: null, A, B, C, D shows A, B and C. A
// null band leaves the list empty, which removes all the icons below.
void TurnTableRankCell::showRewards(const TurntableRankRewardDB* band) {
  std::vector<Ref<ResourceDB>> shown;
  if (band) {
    for (const auto& reward : band->rewards) {
      if (static_cast<int>(shown.size()) == MostRewards) break;
      if (reward) shown.push_back(reward);
    }
  }
  // Surplus icons go from the end, so those that stay keep their positions: from three to one, the
  // second and third are disposed.
  while (rewards_.size() > shown.size()) {
    rewards_.back()->dispose();
    rewards_.pop_back();
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // True only for an icon still to be made, since the vector grows by one at each such step. The
    // three stand at x 330, 392 and 454, and an existing icon only gets new data.
    if (i == rewards_.size()) {
      const auto icon =
          add<TriggeredIcon>({.x = rewardsX + iconStep * static_cast<double>(i), .y = iconsY});
      icon->setScaleOff(iconScale);
      icon->callBackFun = {this, &showCard};
      rewards_.push_back(icon);
    }
    rewards_[i]->setData(shown[i]);
  }
}

}  // namespace pelor::ui::turntable
