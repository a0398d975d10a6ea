/*
 * Shows one fate group as a button with its members' names and an open or close mark. The cell
 * keeps no open flag of its own: a tap changes the selected group in the shared dispatcher, whose
 * event makes the listening cells redraw their marks. So opening one group also turns the mark of
 * the one open before.
 */
#include "ui/formation/FormationFateTipCell.h"

#include "assets/res/Res.h"
#include "engine/display/Image.h"
#include "engine/display/Scale9Image.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/sheets/SheetFormationFateData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/model/heroes/RoleManager.h"
#include "game/records/Role.h"
#include "ui/formation/FormationFateDispather.h"
#include "ui/toolkit/heroes/FateIcon.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::formation {
namespace {

constexpr std::uint32_t ownedColor = 0x00FF00;
constexpr std::uint32_t missingColor = 0xFF0000;

}  // namespace

FormationFateTipCell::FormationFateTipCell(int groupId,
                                           const Ref<FormationFateDispather>& dispather)
    : groupId_(groupId), dispather_(dispather) {}

FormationFateTipCell::~FormationFateTipCell() = default;

void FormationFateTipCell::initialize() {
  SpriteButton::initialize();
  addChild({.width = Width, .height = Height - 7}, Res::getScale9Image("ui/ui", "box_border_1"));
  const auto rows = SheetFormationFateData::findByGroupID(groupId_);
  // A group without rows stays a bare frame: it gets no handlers, so a tap does nothing and no
  // mark is drawn.
  if (rows.empty()) return;

  std::string members;
  // Starts true and falls with the first member that the player lacks; it then picks both the icon
  // and the state text.
  bool ownsAll = true;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto row = rows[i];
    if (const auto hero = Global::roleMgr()->getRoleById(row->RoleID)) {
      members += Common::setColorToString(hero->name(), ownedColor, 16);
    } else {
      // The player has no record of this hero, so its name comes from the role sheet, or is empty
      // if the sheet lacks it too.
      const auto sheet = SheetRoleData::findByPK(row->RoleID);
      members += Common::setColorToString(sheet ? sheet->Name : std::string(), missingColor, 16);
      ownsAll = false;
    }
    if (i + 1 < rows.size()) members += ".  ";
  }

  icon_ = addChild({.x = 12, .y = 10, .width = 74, .height = 74},
                   Res::getImage(fateIconPath(groupId_, ownsAll)));
  name_ = add<GameLabel>({.x = 100, .y = 10}, rows.front()->GroupName,
                         LabelStyle{.color = AssetsPack::LABEL_WHITE, .size = 18});
  const std::string state = ownsAll ? Lang::FormationFateCellMsg1() : Lang::FormationFateCellMsg2();
  // The names arrive coloured one by one from setColorToString, hence the html label.
  state_ = add<GameLabel>({.x = 100, .y = 38, .width = 400}, Common::Substitute(state, members),
                          LabelStyle{.size = 16, .html = true, .wrap = true});
  showOpenState();

  on(Event::Triggered, this, &FormationFateTipCell::onTap);
  dispather_->on(GameEvent::UPDATE_FORMATIONFATE_SELECED, this,
                 &FormationFateTipCell::showOpenState);
}

void FormationFateTipCell::showOpenState() {
  const bool open = dispather_->selectedGroupId() == groupId_;
  // The mark is a new image each time, so the old one is removed to keep them from piling up.
  if (openState_) openState_->removeFromParent();
  openState_ = addChild({.x = 530, .y = 30},
                        Res::getImage(open ? "formationfate/close" : "formationfate/open"));
}

void FormationFateTipCell::onTap() {
  if (dispather_->selectedGroupId() == groupId_) {
    // The tapped cell is set or cleared before the group, because setSelectedGroupId dispatches at
    // once and the window's handler reads clickFormationFateTip to place the details and to
    // scroll.
    dispather_->clickFormationFateTip.reset();
    dispather_->setSelectedGroupId(0);
  } else {
    dispather_->clickFormationFateTip = this;
    dispather_->setSelectedGroupId(groupId_);
  }
}

void FormationFateTipCell::onDispose() {
  dispather_.reset();
  SpriteButton::onDispose();
}

}  // namespace pelor::ui::formation
