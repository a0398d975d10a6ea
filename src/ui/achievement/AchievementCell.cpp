/*
 * Draws one achievement as a list row and acts on its button. The fixed labels are made once in
 * initialize, and commitData fills them each time the row is given an item, replacing the icon,
 * the designation and, when its kind changes, the button. A press sends a complete achievement to
 * the owning list as an event, which AchievementLayer turns into a request; an incomplete one
 * opens the window where it is pursued. The row itself never asks the server.
 */
#include "ui/achievement/AchievementCell.h"

#include <string>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetAchievementData.h"
#include "game/data/sheets/SheetDesignationData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/model/DataManager.h"
#include "game/model/common/PlayerRules.h"
#include "game/records/Player.h"
#include "game/records/ResourceDB.h"
#include "game/records/Role.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/ResizePool.h"
#include "ui/toolkit/icons/IconBaseLab.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/lists/GameList.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::achievement {
namespace {

constexpr int qualityTrigger = 2;
constexpr double rewardScale = 0.35;
constexpr double rewardStep = 120;
constexpr double rewardsX = 130;

const ReturnChain backToAchievements = {{WindowIds::WINDOW_ACHIEVEMENT_LAYER}};

/// The quality's colour name, with its step within the colour after a "+".
std::string qualityName(int level) {
  std::string name = Common::getQualityColorName(Role::qualitycolorByLevel(level));
  // A step of -1 means that the level has none, so the bare colour name stands; a step of 2
  // appends "+2".
  if (const int step = Role::qualityLevelByLevel(level); step != -1) {
    name += "+" + std::to_string(step);
  }
  return name;
}

// Arg1 is a quality level only for the quality trigger, where it is written as a colour name; for
// the other triggers it goes in as a plain number. Arg2 is passed on as it is.
std::string descriptionOf(const SheetAchievementData& row) {
  const std::string first =
      row.TriggerType == qualityTrigger ? qualityName(row.Arg1) : std::to_string(row.Arg1);
  return Common::Substitute(row.Descrip, first, row.Arg2);
}

/// Where an achievement of each `UrlType` is pursued, and whether the feature must be open.
struct Jump {
  int window;
  bool isGated;
};

// An unlisted type yields nothing, and jump then leaves the press without effect.
std::optional<Jump> jumpOf(int urlType) {
  switch (urlType) {
    case 1:
      return Jump{WindowIds::WINDOW_GAMEBLEPARTNER, false};
    case 2:
      return Jump{WindowIds::WINDOW_PARTNERLIST, false};
    case 3:
      return Jump{WindowIds::WINDOW_LIFEGAMEBLE, true};
    case 4:
      return Jump{WindowIds::WINDOW_BAGLAYER, false};
    case 5:
      return Jump{WindowIds::WINDOW_LOGINREWARD_LAYER, true};
    case 6:
      return Jump{WindowIds::WINDOW_DAY_ACTIVITY, true};
    case 7:
      return Jump{WindowIds::WINDOW_GUILD_LAYER, false};
    case 8:
      return Jump{WindowIds::WINDOW_ARENALAYER, true};
    case 9:
      return Jump{WindowIds::WINDOW_CLIMBLAYER, true};
    case 10:
      return Jump{WindowIds::WINDOW_VIP_LAYER, false};
    default:
      return std::nullopt;
  }
}

void jump(int urlType) {
  const auto target = jumpOf(urlType);
  if (!target) return;
  // The guild window is not gated but needs a guild: a player without one gets a message instead.
  if (target->window == WindowIds::WINDOW_GUILD_LAYER &&
      Global::dataMgr()->player()->GuildId.isEmpty()) {
    Global::windowMgr()->textMsg(Lang::AchievementError());
    return;
  }
  if (target->isGated && !Common::IsActionOpen(target->window, true)) return;
  // Hands over the chain that names the achievement window as the place to return to.
  Global::windowMgr()->open(target->window, {}, backToAchievements);
}

}  // namespace

// Reads the sheets only, so it can be called again after the claim, as AchievementLayer does for
// its reward pane. Without a sheet row the list is empty.
RecordList<ResourceDB> rewardsOf(const AchievementInfo& achievement) {
  RecordList<ResourceDB> rewards;
  if (!achievement.sheet()) return rewards;
  for (const auto row : SheetRewardData::findByID(achievement.sheet()->RewardId)) {
    rewards.push_back(ResourceDB::create(row->rewardType, row->RewardNum, row->RewardId));
  }
  return rewards;
}

void AchievementCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "day_actity_bg"));
  addChild({.x = 117, .y = 12, .touchable = false}, Res::getImage("images/day_name_bg"));
  name_ =
      add<GameLabel>({.x = 124, .y = 15, .height = 36, .touchable = false}, "",
                     LabelStyle{.color = kWhite, .size = 18, .filter = FilterType::ThickOutline});
  description_ = add<GameLabel>({.x = 124, .y = 45, .width = 420, .touchable = false}, "",
                                LabelStyle{.color = AssetsPack::LABEL_BROWN, .size = 14});
  state_ = add<GameLabel>(
      {.x = 597, .y = 15, .width = 70, .touchable = false}, "",
      LabelStyle{.color = kWhite, .filter = FilterType::ThickOutline, .align = TextAlign::Center});
}

// Needs an item that has a sheet row, since both are dereferenced unchecked;
// AchievementLayer::shownOf leaves out achievements without one.
void AchievementCell::commitData() {
  const AchievementInfo& achievement = *item();
  const auto& row = *achievement.sheet();
  // Rows are filled again with other achievements, so the former icon must go or the new one would
  // be added on top of it.
  if (icon_) icon_->dispose();
  icon_ = addChild({.x = 25, .y = 12, .touchable = false},
                   Res::getImage("achievement/icon/" + std::to_string(row.Icon)));
  name_->setText(row.Title);
  description_->setText(descriptionOf(row));
  showRewards(achievement);
  // Must follow showRewards, because the designation's place depends on the number of reward
  // icons.
  showDesignation(achievement);
  const bool complete = achievement.iscomplete();
  // With percent() at 3 and targetNum() at 10 the label reads "3/10"; a complete row leaves it
  // empty, as the claim button takes that side.
  state_->setText(complete ? ""
                           : std::to_string(achievement.percent()) + "/" +
                                 std::to_string(achievement.targetNum()));
  makeButton(complete);
}

void AchievementCell::showRewards(const AchievementInfo& achievement) {
  const auto rewards = rewardsOf(achievement);
  resizePool(rewardIcons_, rewards.size(), [this] {
    // The place comes from the number of icons already in the pool: x is 130 for the first, 250
    // for the second and 370 for the third.
    const double x = rewardsX + rewardStep * static_cast<double>(rewardIcons_.size());
    const auto icon = add<IconBaseLab>({.x = x, .y = 72, .touchable = false});
    icon->setScaleOff(rewardScale);
    icon->setColor(kWhite);
    return icon;
  });
  // Icons kept from the former achievement still show its rewards, so each one is set again, not
  // only the new ones.
  for (std::size_t i = 0; i < rewards.size(); ++i) rewardIcons_[i]->setData(rewards[i]);
}

void AchievementCell::showDesignation(const AchievementInfo& achievement) {
  // Dropped before the checks below, so that a row whose achievement has no designation does not
  // keep the former one's name.
  disposeAndReset(designation_);
  const int id = achievement.sheet()->DesignationId;
  if (id <= 0) return;
  const auto designation = SheetDesignationData::findByPK(id);
  if (!designation) return;
  // The slot after the last reward: with two icons, 130 + 2 * 120 = 370.
  const double x = rewardsX + rewardStep * static_cast<double>(rewardIcons_.size());
  designation_ =
      add<GameLabel>({.x = x, .y = 76, .touchable = false}, designation->Name,
                     LabelStyle{.color = AssetsPack::LABEL_PURPLE, .filter = FilterType::Outline});
}

// Keeps the present button while its kind still fits and builds another only when the row changes
// between claiming and leading on. isClaimButton_ records the kind and means nothing until button_
// is set.
void AchievementCell::makeButton(bool complete) {
  if (button_ && isClaimButton_ == complete) {
    button_->setEnabled(true);
    return;
  }
  if (button_) button_->dispose();
  if (complete) {
    const auto claim = add<GameImageButton>({.x = 572, .y = 27});
    claim->setUrl("quest/getreward");
    button_ = claim;
  } else {
    button_ = add<GameButton>({.x = 562, .y = 40, .width = 130}, Lang::AchievementGoto());
  }
  isClaimButton_ = complete;
  // Each new button needs its own listener. Both kinds share one handler, which decides by the
  // achievement and not by the button.
  button_->on(Event::Triggered, this, &AchievementCell::onButton);
}

void AchievementCell::onButton() {
  const Ref<AchievementInfo> achievement = item();
  if (!achievement || !achievement->sheet()) return;
  // By the state at the press: a row drawn before a push completed it claims.
  if (achievement->iscomplete()) {
    // A row that no longer belongs to a list drops the claim silently.
    if (const auto list = owner()) list->dispatch(Claimed, Value(achievement));
    return;
  }
  jump(achievement->sheet()->UrlType);
}

}  // namespace pelor::ui::achievement
