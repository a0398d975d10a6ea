/*
 * Shows where a hero's soul stones can be found, inside a framed pop-up. The pane hands the
 * record's hero to its content, which turns the hero into its soul stone item and shows the held
 * count above the sources. A chosen source or the card button comes back to the pane through
 * callbacks. The pane then opens the map or the gamble window, passing the record along, and
 * closes itself.
 */
#include "ui/partner/PartnerDropPane.h"

#include <string>

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetPartnerInfoData.h"
#include "game/model/items/BagManager.h"
#include "game/model/levels/LevelWindowData.h"
#include "game/records/ItemDB.h"
#include "game/records/Role.h"
#include "ui/toolkit/buttons/GameButton.h"
#include "ui/toolkit/compose/ComposeDate.h"
#include "ui/toolkit/icons/IconBase.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/NameLable.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::partner {
namespace {

constexpr double paneWidth = 254;
constexpr double paneHeight = 360;
constexpr double buttonWidth = 90;
constexpr double iconScale = 0.6;

}  // namespace

void PartnerDropContent::setRole(const Ref<Role>& role) {
  role_ = role;
  const auto partner = role_ ? role_->partnerInfo() : Row<SheetPartnerInfoData>();
  // The hero's partner row names the stone; with no hero or no row the item is null, and updata()
  // then shows a count of 0.
  setItem(partner ? ItemDB::Item(partner->SoulStoneID) : nullptr);
}

void PartnerDropContent::addTitle() {
  roleIcon_ = add<IconBase>({.x = 8, .y = 4, .scale = iconScale, .touchable = false});
  // The html style is needed for the markup that updata() puts around the count.
  haveItem_ = add<GameLabel>(
      {.x = 70, .y = 8, .width = Width - 70}, "",
      LabelStyle{.color = AssetsPack::LABEL_YELLOW, .filter = FilterType::Outline, .html = true});
  add<GameLabel>({.x = 70, .y = 34}, Lang::Gain_Method(),
                 LabelStyle{.color = AssetsPack::LABEL_YELLOW,
                            .size = AssetsPack::lable_size3,
                            .filter = FilterType::Outline});
}

void PartnerDropContent::addButton() {
  const auto place = [this](const std::string& label, double x) {
    const auto button = add<GameButton>({.x = x}, label);
    button->setWidth(buttonWidth);
    // The height is read only after validation, since the button is placed by its bottom edge and
    // its layout must be settled by then.
    button->validate();
    button->setY(height() - button->height());
    return button;
  };
  // The two buttons end 4 before and start 4 after the middle, which leaves a gap of 8 between
  // them.
  place(Lang::GetCard(), Width / 2 - buttonWidth - 4)->on(Event::Triggered, this, [this] {
    if (gamble_) gamble_();
  });
  place(Lang::Return(), Width / 2 + 4)
      ->on(Event::Triggered, this, &PartnerDropContent::buttonTriggeredHandler);
}

void PartnerDropContent::updata() {
  CombatItemPane::updata();
  // Read after the base update, so the icon and the count follow the item selected at that point.
  const auto stone = selectItem();
  roleIcon_->setData(stone);
  const int held = stone ? Global::bagMgr()->getItemCountById(stone->Id) : 0;
  haveItem_->setText(Common::Substitute(
      Lang::Have_Count(), Common::setColorToString(std::to_string(held), AssetsPack::LABEL_WHITE)));
}

void PartnerDropContent::onDispose() {
  gamble_.reset();
  role_ = nullptr;
  roleIcon_ = nullptr;
  haveItem_ = nullptr;
  CombatItemPane::onDispose();
}

PartnerDropPane::PartnerDropPane(Ref<ComposeDate> composeInfo)
    : ScaleDisplayObjectAnimatable(paneWidth, paneHeight), composedate_(std::move(composeInfo)) {}

PartnerDropPane::~PartnerDropPane() = default;

void PartnerDropPane::onCreate() {
  ScaleDisplayObjectAnimatable::onCreate();
  addChild({.width = paneWidth, .height = paneHeight},
           Res::getScale9Image("ui/ui", "partnerdrop_bg"));
  nameLable_ = add<NameLable>({.y = 18, .touchable = false}, paneWidth);
  nameLable_->setColor(AssetsPack::LABEL_RED);
  // The x value centres the content within the 254 wide pane.
  content_ =
      add<PartnerDropContent>({.x = (paneWidth - ComposeContend::Width) / 2, .y = 62},
                              Callback<void(const GainSource&)>(this, &PartnerDropPane::onSource),
                              Callback<void()>(this, &PartnerDropPane::toGamble));
  // Without a record or a hero the name stays blank and the content gets no role.
  if (const auto& role = composedate_ ? composedate_->role : nullptr) {
    nameLable_->setRole(*role);
    content_->setRole(role);
  }
}

void PartnerDropPane::onSource(const GainSource& source) {
  const auto* level = std::get_if<Row<SheetDungeonLevelData>>(&source);
  // A source that is not a level, a level without a row, or a missing record opens nothing and
  // goes straight to close().
  if (level && *level && composedate_) {
    const auto windows = Global::windowMgr();
    const auto map = make<LevelWindowData>((*level)->ID, LevelWindowData::PLAY_ANIMATION);
    // Only when the map is opened from the partner window is the partner list passed along as the
    // argument for the way back.
    if (windows->currentAction == WindowIds::WINDOW_PARTNER)
      map->lastArg = {{WindowIds::WINDOW_PARTNERLIST}};
    map->lastwindowId = windows->currentAction;
    // The hero window shows this pop-up again when the map brings it back.
    composedate_->openType = ComposeDate::ITEMLIST_TYPE;
    map->arg = composedate_;
    // Opening the map may take down the pop-ups of the current window and drop the last reference
    // to this pane, while close() below still needs it alive.
    const Ref<PartnerDropPane> keep(this);
    windows->open(WindowIds::WINDOW_LEVELLAYER, map);
  }
  close();
}

void PartnerDropPane::toGamble() {
  const auto windows = Global::windowMgr();
  const Ref<PartnerDropPane> keep(this);
  // The record travels paired with the id of the current window, which is read before the new one
  // opens.
  windows->open(WindowIds::WINDOW_GAMEBLEPARTNER, {},
                {{windows->currentAction, Value(composedate_)}});
  close();
}

void PartnerDropPane::close() {
  // Removal goes through the window manager, which showed the pop-up, and not through a direct
  // dispose.
  Global::windowMgr()->removePopUp(Ref<PartnerDropPane>(this), true);
}

void PartnerDropPane::onDispose() {
  composedate_ = nullptr;
  nameLable_ = nullptr;
  content_ = nullptr;
  ScaleDisplayObjectAnimatable::onDispose();
}

}  // namespace pelor::ui::partner
