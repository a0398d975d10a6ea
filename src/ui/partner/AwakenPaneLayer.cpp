/*
 * Builds the pop-up that awakens a hero and handles its two actions. onCreate takes the item
 * counts from the bag once; the cost icons and the check in onAwaken both use that snapshot.
 * onAwaken repeats the displayed conditions, sends the request and, on success, updates the hero,
 * tells the owner and swaps this pop-up for the success pane. onGetItem instead looks up an elite
 * level that drops the hero's relic and opens the level window there. Disposal clears the members,
 * so work that may outlast the pop-up keeps its own references.
 */
#include "ui/partner/AwakenPaneLayer.h"

#include <string>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Colors.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/model/heroes/SpellData.h"
#include "game/model/items/BagManager.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/model/levels/NormalLevelManager.h"
#include "game/records/ItemDB.h"
#include "game/records/Role.h"
#include "game/rpc/CppServerAPI.h"
#include "ui/partner/AwakenSucessPane.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/common/DisplayHelpers.h"
#include "ui/toolkit/common/OneShotClip.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/icons/IconBaseLab.h"
#include "ui/toolkit/icons/RoleIcon.h"
#include "ui/toolkit/icons/RoleSpellIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/LaceBg.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::partner {
namespace {

constexpr double paneWidth = 560;
constexpr Rgb met = 0x00FF00;
constexpr Rgb unmet = 0xFF0000;
constexpr double iconScale = 0.45;

// The relic differs from hero to hero and comes from the partner sheet. The result is 0 when the
// hero has no partner row.
int relicOf(const Role& role) {
  const auto partner = role.partnerInfo();
  return partner ? partner->AwakenItemId : 0;
}

Ref<GameLabel> line(std::string text, Rgb color, int size = 16) {
  return make<GameLabel>(std::move(text),
                         LabelStyle{.color = color, .size = size, .filter = FilterType::Outline});
}

/// The name of a quality level: its colour, and its step where it has one.
std::string qualityName(int level) {
  std::string name = Common::getQualityColorName(Role::qualitycolorByLevel(level));
  // A step of -1 means that the level has only a colour. With a step of 2, the colour name is
  // followed by +2.
  if (const int step = Role::qualityLevelByLevel(level); step != -1)
    name += "+" + std::to_string(step);
  return name;
}

}  // namespace

// role_ is read from the member composedate_, not from the parameter, which has been moved from by
// then. This relies on composedate_ being declared before role_ in the class.
AwakenPaneLayer::AwakenPaneLayer(Ref<ComposeDate> composedate, StrongCallback<void()> callBack)
    : SpritePane(paneWidth, 390),
      composedate_(std::move(composedate)),
      role_(composedate_ ? composedate_->role : nullptr),
      callBack_(std::move(callBack)) {}

AwakenPaneLayer::~AwakenPaneLayer() = default;

void AwakenPaneLayer::onCreate() {
  SpritePane::onCreate();
  addChild({.width = paneWidth, .height = height()},
           Res::getScale9Image("ui/ui", "challenge_level_bg"));
  addChild({.x = (paneWidth - 262) / 2, .y = 10, .width = 262, .height = 33},
           Res::getScale9Image("ui/ui", "title_bg"));
  add<GameLabel>(
      {.y = 16, .width = paneWidth, .touchable = false}, Lang::AwakenTitle(),
      LabelStyle{
          .color = unmet, .size = 18, .filter = FilterType::Outline, .align = TextAlign::Center});
  const auto close = add<GameImageButton>({.x = paneWidth - 50, .y = -6});
  close->packImage("ui/ui", "close");
  close->on(Event::Triggered, this, &AwakenPaneLayer::close);
  // Without a hero the pop-up is just its frame, title and close button; the parts below read
  // role_ without checking it.
  if (!role_) return;
  // Both counts must be set before addCosts, which colours the icons by them.
  item1Count_ = Global::bagMgr()->getItemCountById(NeedItemId1);
  item2Count_ = Global::bagMgr()->getItemCountById(relicOf(*role_));
  addConditions(52);
  addChild({.x = 20, .y = 148, .touchable = false}, Common::gameImage("images/awaken_bg"));
  addCosts(246);
  const auto awaken = add<GameButton>({.x = (paneWidth - 150) / 2, .y = 330}, Lang::AwakenButton());
  awaken->setWidth(150);
  awaken->on(Event::Triggered, this, &AwakenPaneLayer::onAwaken);
}

void AwakenPaneLayer::addConditions(double y) {
  add<GameLabel>({.x = 24, .y = y}, Lang::AwakenCondition(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 16});
  addChild({.y = y + 22},
           make<LaceBg>(static_cast<int>(paneWidth), 65, AssetsPack::LACEBG_COLOR_DUNE));
  const auto& role = *role_;
  // Adds one condition in green or red. The comparisons passed in must match those in onAwaken, or
  // a green line could still be refused.
  const auto addLine = [&](std::string text, bool isMet, double x, double lineY) {
    addChild({.x = x, .y = lineY, .touchable = false}, line(std::move(text), isMet ? met : unmet));
  };
  addLine(Lang::AwakenCondition1() + std::to_string(role.Level.value()) + "/" +
              std::to_string(NeedLevel),
          role.Level >= NeedLevel, 30, y + 28);
  addLine(Lang::AwakenCondition2() + std::to_string(role.StarLevel.value()) + "/" +
              std::to_string(NeedStar),
          role.StarLevel >= NeedStar, 300, y + 28);
  addLine(Lang::AwakenCondition3() + qualityName(NeedQuality), role.quality() >= NeedQuality, 30,
          y + 58);
}

void AwakenPaneLayer::addCosts(double y) {
  addChild({.y = y, .touchable = false},
           make<LaceBg>(static_cast<int>(paneWidth), 40, AssetsPack::LACEBG_COLOR_DUNE));
  add<GameLabel>({.x = 24, .y = y + 10}, Lang::AwakenConsume(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 16});
  // The icons are small, their counts written at the size of the band's other texts.
  const auto cost = [&](int itemId, int need, int held, double x) {
    const auto icon = add<IconBaseLab>({.x = x, .y = y + 4});
    icon->setScaleOff(iconScale);
    // The icon carries the amount needed, not the amount held; a shortage shows only in the
    // colour.
    icon->setData(ItemDB::Item(itemId, need));
    icon->setColor(held >= need ? kWhite : unmet);
  };
  cost(NeedItemId1, NeedItemCount1, item1Count_, 140);
  cost(relicOf(*role_), NeedItemCount2, item2Count_, 235);
  const auto getItem = add<GameButton>({.x = 340, .y = y + 2}, Lang::AwakenGetItem());
  getItem->setWidth(130);
  getItem->on(Event::Triggered, this, &AwakenPaneLayer::onGetItem);
}

void AwakenPaneLayer::onAwaken() {
  if (!role_) return;
  const auto windows = Global::windowMgr();
  // The first requirement that fails decides the message: level, then stars, then quality, then
  // items. Nothing is sent until all of them pass.
  if (role_->Level < NeedLevel) return windows->showMsg(Lang::AwakenError1());
  if (role_->StarLevel < NeedStar) return windows->showMsg(Lang::AwakenError2());
  if (role_->quality() < NeedQuality) return windows->showMsg(Lang::AwakenError3());
  if (item1Count_ < NeedItemCount1 || item2Count_ < NeedItemCount2)
    return windows->showMsg(Lang::AwakenError4());
  // One request at a time: a second tap while an answer is pending does nothing.
  if (awakening_.isBusy()) return;
  // The answer may come after onDispose has cleared role_ and callBack_, so the lambda holds
  // copies of both.
  const auto role = role_;
  // The hero window's part outlives this pop-up: it checks for itself that it is still shown.
  awakening_.hold(Global::rpc()->PartnerAwaken(role->RoleId))
      .callback(this, [this, role, awakened = callBack_](int result) {
        // A refusal says nothing, and leaves the pop-up open.
        if (result != 0) return;
        auto& levels = role->SpellLevels;
        // Index s needs s + 1 entries, so a list of exactly s entries is too short as well, hence
        // the <=. A longer list keeps its size.
        if (std::ssize(levels) <= Role::AwakeningSpellSlot)
          levels.resize(Role::AwakeningSpellSlot + 1);
        levels[Role::AwakeningSpellSlot] = 1;
        // The hero's properties are updated before the owner's callback runs, so that the owner
        // does not redraw from the old ones.
        Global::roleMgr()->updatePropByRole(role);
        awakened();
        // The hero and the owner are up to date by now. What follows concerns only the pop-up, so
        // it is skipped if the pop-up has gone, and no success pane appears then.
        if (isDisposed()) return;
        close();
        Global::windowMgr()->toopTip(make<AwakenSucessPane>(role));
      });
}

void AwakenPaneLayer::onGetItem() {
  if (!role_) return;
  // The search runs on the first tap only. The flag is separate from dropSheet_ so that a search
  // that found nothing is not repeated either; the button then does nothing.
  if (!std::exchange(hasSearched_, true)) {
    const auto levels = Global::bagMgr()->getdropListByItemIdAndCombatType(
        relicOf(*role_), Enums::DungeonLevelType_Elite);
    if (!levels.empty()) dropSheet_ = levels.front();
  }
  if (!dropSheet_) return;
  // Elite levels are compared by ID: one beyond the furthest that the player has reached gives a
  // message, and the pop-up stays open.
  if (Global::normalMgr()->maxEliteDungeonId() < dropSheet_->ID)
    return Global::windowMgr()->showMsg(Lang::LevelNotOpen());
  const auto windows = Global::windowMgr();
  const auto map = make<LevelWindowData>(dropSheet_->ID, LevelWindowData::PLAY_ANIMATION);
  // Taken before the open call below, while the current window is still the one to come back to.
  // The hero list and the compose record go along with it.
  map->lastwindowId = windows->currentAction;
  map->lastArg = {{WindowIds::WINDOW_PARTNERLIST}};
  map->arg = composedate_;
  // Opening a window may drop the last other reference to this pop-up; this one keeps it alive
  // until close has run.
  const Ref<AwakenPaneLayer> keep(this);
  windows->open(WindowIds::WINDOW_LEVELLAYER, map);
  close();
}

void AwakenPaneLayer::close() {
  Global::windowMgr()->removePopUp(Ref<AwakenPaneLayer>(this), true);
}

// Clearing these members does not disturb an awakening still under way, because its lambda has its
// own hero and callback.
void AwakenPaneLayer::onDispose() {
  awakening_.release();
  callBack_ = nullptr;
  composedate_ = nullptr;
  role_ = nullptr;
  SpritePane::onDispose();
}

}  // namespace pelor::ui::partner
