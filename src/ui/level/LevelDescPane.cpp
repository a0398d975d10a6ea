/*
 * Builds the pop-up for one level, keeps its figures up to date and leads on to the formation.
 * `show` puts the pane on the pop-up stack and then calls `init`, which reads the stars, adds the
 * parts and ends with `updata`. That method fills in what changes while the pane is open: tickets,
 * tries, the batch button's count and the reset button. The ticket label and the sweep buttons
 * exist for a passed level alone, so code that touches them tests them first.
 */
#include "ui/level/LevelDescPane.h"

#include <algorithm>

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetDungeonData.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetRewardData.h"
#include "game/model/DataManager.h"
#include "game/model/items/BagManager.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/ItemDB.h"
#include "game/records/LevelStarDB.h"
#include "game/records/Role.h"
#include "ui/level/LevelEntry.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/icons/TriggeredIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/ResIconLabel.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/tooltips/MonsterTooltip.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::level {
namespace {

constexpr double paneWidth = 590;
constexpr double paneHeight = 376;
constexpr double left = 30;
/// Between a caption and its figure.
constexpr double captionGap = 8;
constexpr int maxDrops = 5;
constexpr int guideEnter = 15;

void showCard(const Ref<IiconBaseData>& data) {
  if (data) Global::windowMgr()->toopTip(make<MonsterTooltip>(data));
}

// The tap handler is bound to the parent, not to the icon, and gets the icon's data. Without data,
// `showCard` opens no tooltip.
Ref<TriggeredIcon> addCardIcon(Sprite& parent, const Placement& at, Ref<IconBase> icon,
                               const Ref<IiconBaseData>& data, double scale) {
  const auto shown = parent.add<TriggeredIcon>(at, std::move(icon));
  shown->setScaleOff(scale);
  shown->setData(data);
  shown->callBackFun = {&parent, &showCard};
  return shown;
}

}  // namespace

Ref<LevelDescPane> LevelDescPane::show(int levelId, Ref<LevelWindowData> windowData) {
  const auto pane = make<LevelDescPane>(levelId, std::move(windowData));
  PopUpManager::addPopUp(pane);
  pane->init();
  return pane;
}

LevelDescPane::LevelDescPane(int levelId, Ref<LevelWindowData> windowData)
    : ScaleDisplayObjectAnimatable(paneWidth, paneHeight),
      levelId_(levelId),
      windowData_(std::move(windowData)),
      level_(SheetDungeonLevelData::findByPK(levelId)) {
  // Only a black market that opens from now on is told when the sweep's pane closes.
  Global::dataMgr()->updateShowBlackMarket();
}

bool LevelDescPane::isElite() const {
  // Reads the row without a check, so the pane must be opened with an id that the level sheet has.
  return level_->Type == Enums::DungeonLevelType_Elite;
}

// One number serves three uses: the size of the batch sweep, the tries shown for an elite level,
// and the check before entering one.
int LevelDescPane::maxSweepCount() const {
  if (!isElite()) return NormalBatch;
  return NormalLevelManager::getEliteLevelCombatRemainTimes(
      Global::normalMgr()->getEliteLevelsById(levelId_));
}

void LevelDescPane::init() {
  addChild({.width = paneWidth, .height = paneHeight},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));
  const auto star = Global::normalMgr()->getDungeonLevelStar(levelId_);
  // A level without a star record counts as 0 stars. The heading draws them, so they are read
  // before it is added.
  stars_ = star ? star->Star.value() : 0;
  addHeading();
  addCost();
  if (Global::normalMgr()->isPassedLevel(levelId_)) addSweeps();
  addMonsters();
  addDrops();
  addButtons();
  // Comes last, because it writes to the labels and buttons that the steps above create.
  updata();
}

void LevelDescPane::addHeading() {
  const auto chapter = SheetDungeonData::findByPK(level_->DungeonId);
  // A chapter that the sheet lacks leaves the level's name alone, without the separator, and no
  // description below it.
  const std::string name = (chapter ? chapter->Name + " · " : "") + level_->Name;
  title_ = add<GameLabel>({.x = left, .y = 22}, name,
                          LabelStyle{.color = AssetsPack::TITLE, .size = 20});
  // Lays the text out now, since the stars are placed by its width. A title 120 wide puts them at
  // 160, 186 and 212.
  title_->validate();
  for (int i = 0; i < std::min(stars_, NormalLevelManager::MaxStarsPerLevel); ++i) {
    addChild({.x = title_->x() + title_->width() + 10 + i * 26, .y = 18, .width = 26, .height = 26},
             Res::getImage("images/star"));
  }
  if (chapter) {
    add<GameLabel>({.x = left, .y = 56, .width = paneWidth - 2 * left}, chapter->Descrip,
                   LabelStyle{.size = 14, .wrap = true});
  }
}

/// Where a figure stands after its caption: clear of the caption's last word, however long.
double LevelDescPane::afterCaption(const std::string& caption, double x) {
  const auto label = add<GameLabel>({.x = x, .y = 110}, caption);
  // The width must be measured before it is used: a caption at 30 that is 80 wide puts its figure
  // at 118.
  label->validate();
  return x + label->width() + captionGap;
}

void LevelDescPane::addCost() {
  const auto cost = add<ResIconLabel>(
      {.x = afterCaption(Lang::Physical_Consumption(), left), .y = 104},
      ResourceAmount{.type = Enums::eResourceType_Power, .count = level_->CostPower});
  cost->setCompareWithTotal(true);
}

void LevelDescPane::addSweeps() {
  // The count is left out here, as `updata` sets it from the bag.
  tickets_ = add<ResIconLabel>(
      {.x = afterCaption(Lang::Swept_Volume(), 320), .y = 104},
      ResourceAmount{.type = Enums::eResourceType_Item, .itemId = Enums::ITEMID_SWEEP});
  single_ = add<GameButton>({.x = 196, .y = 314, .width = 110, .height = 42}, Lang::Swept());
  single_->arg = 1;
  single_->on(Event::Triggered, this, [this] { onSweep(1); });
  batch_ = add<GameButton>({.x = 316, .y = 314, .width = 110, .height = 42});
  // The count is read at the tap, so the sweep runs with whatever `updata` last stored, the same
  // number that the label shows.
  batch_->on(Event::Triggered, this, [this] { onSweep(batch_->arg.valueOr(0)); });
}

void LevelDescPane::addMonsters() {
  add<GameLabel>({.x = left, .y = 146}, Lang::Level_Monster());
  const auto monsters = Global::normalMgr()->getMostersByLevelIdAndSeriId(levelId_);
  double x = left;
  for (std::size_t i = 0; i < monsters.size(); ++i) {
    // The last monster of the list is taken for the boss, even if it is the only one. Three
    // monsters stand at 30, 94 and 158, the last one larger and with the badge over its icon.
    const bool boss = i + 1 == monsters.size();
    const auto icon = addCardIcon(*this, {.x = x, .y = boss ? 166.0 : 172.0}, make<RoleIcon>(),
                                  monsters[i], boss ? 0.8 : 0.62);
    if (boss) addChild({.x = x - 6, .y = 160, .touchable = false}, Res::getImage("images/boss"));
    x += boss ? 0 : 64;
  }
}

void LevelDescPane::addDrops() {
  add<GameLabel>({.x = left, .y = 246}, Lang::Level_Drop());
  std::vector<int> items;
  for (const auto row : SheetRewardData::findByID(level_->LevelRewardId)) {
    // Rewards other than items are passed over, and an item that several rows give is shown once.
    // Rows for items 7, 7 and 9 make two icons, at 30 and 86.
    if (row->rewardType != Enums::eResourceType_Item ||
        std::ranges::count(items, row->RewardId) > 0) {
      continue;
    }
    items.push_back(row->RewardId);
    // Stops at five different items, so the sheet's order decides which ones are shown.
    if (static_cast<int>(items.size()) == maxDrops) break;
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    addCardIcon(*this, {.x = left + i * 56.0, .y = 268}, make<IconBase>(), ItemDB::Item(items[i]),
                0.6);
  }
}

void LevelDescPane::addButtons() {
  const auto enter = add<GameImageButton>({.x = 450, .y = 280});
  enter->setUrl("combat/continue");
  enter->on(Event::Triggered, this, &LevelDescPane::enter);
  offerToGuide(enter, {guideEnter});
  enter_ = enter;

  const auto close = add<GameImageButton>({.x = paneWidth - 46, .y = -6});
  close->packImage("ui/ui", "close");
  close->on(Event::Triggered, this, &LevelDescPane::closePane);
  close_ = close;
}

// Can run any number of times: it changes the controls that are there and creates the tries label
// and the reset button when they are first needed. It also enables the sweep buttons again,
// whatever stopped them before.
void LevelDescPane::updata() {
  setSweepsEnabled(true);
  const int triesLeft = maxSweepCount();
  if (tickets_) tickets_->setCount(Global::bagMgr()->getItemCountById(Enums::ITEMID_SWEEP));
  if (batch_) {
    batch_->arg = triesLeft;
    batch_->setLabel(Common::Substitute(Lang::Swept_Count(), triesLeft));
  }
  if (!isElite()) return;
  // With one of the three daily tries used this reads 2/3.
  const std::string left =
      std::to_string(triesLeft) + "/" + std::to_string(NormalLevelManager::EliteTriesPerDay);
  if (!tries_) tries_ = add<GameLabel>({.x = 30, .y = 326});
  tries_->setText(Lang::RemainChallengeTimes() + left);
  // Tries left take the reset button away and clear `resetDone_`. With none left the button is
  // added, unless it already stands there or `resetDone_` is still set; so a refresh that still
  // finds no tries just after a reset does not offer a second one.
  if (triesLeft > 0) {
    resetDone_ = false;
    if (reset_) disposeAndReset(reset_);
  } else if (!reset_ && !resetDone_) {
    reset_ =
        add<GameButton>({.x = 196, .y = 262, .width = 110, .height = 42}, Lang::Retain_Changlle());
    reset_->on(Event::Triggered, this, &LevelDescPane::onReset);
  }
}

void LevelDescPane::setSweepsEnabled(bool enabled) {
  // Either button may be empty, as on a level not yet passed.
  for (const auto& button : {single_, batch_}) {
    if (button) button->setEnabled(enabled);
  }
}

void LevelDescPane::enter() {
  // A normal level has no daily limit, so the check is for elite ones.
  if (isElite() && maxSweepCount() <= 0) {
    Global::windowMgr()->showMsg(Lang::Changlle_Count_Not_Enough());
    return;
  }
  // Copied out before the pane is removed, so that nothing after the removal reads its fields.
  const Ref<LevelWindowData> windowData = windowData_;
  const int type = level_->Type;
  const int levelId = levelId_;
  PopUpManager::removePopUp(Ref<DisplayObject>(this), true);
  openFormation(type, levelId, windowData);
}

void LevelDescPane::closePane() {
  PopUpManager::removePopUp(Ref<DisplayObject>(this), true);
}

// Lets go of the controls before the base class disposes, so the button accessors give empty
// references from here on.
void LevelDescPane::onDispose() {
  paying_.release();
  title_ = nullptr;
  tickets_ = nullptr;
  batch_ = single_ = reset_ = nullptr;
  tries_ = nullptr;
  enter_ = close_ = nullptr;
  ScaleDisplayObjectAnimatable::onDispose();
}

}  // namespace pelor::ui::level
