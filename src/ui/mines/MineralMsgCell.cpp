/*
 * Draws one fight of the log as a line of coloured markup on a rounded background. initialize
 * builds the label once, and commitData rewrites its text from the cell's entry.
 */
#include "ui/mines/MineralMsgCell.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "ui/mines/MineFacts.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::mines {
namespace {

constexpr int textSize = 18;
constexpr Rgb attackerColor = 0x00F6FF;
constexpr Rgb defenderColor = 0xFFDE00;

}  // namespace

// The order of the arguments matters: the attacker fills the first place of the language text and
// the defender the second.
std::string MineralMsgCell::lineOf(const MineralMessageDB& entry) {
  return Common::Substitute(
      Lang::Mineral_Msg(),
      Common::setColorToString(shownName(entry.AtkId, entry.AtkName), attackerColor, textSize),
      Common::setColorToString(shownName(entry.DefId, entry.DefName), defenderColor, textSize));
}

void MineralMsgCell::initialize() {
  setSize(Width, Height);
  addChild({.width = Width, .height = Height, .touchable = false},
           Res::getScale9Image("ui/ui", "fillet_rectangle"));
  // Indented by 16 on both sides, which leaves the text 619 - 32 = 587.
  label_ = add<GameLabel>({.x = 16, .y = 13, .width = Width - 32}, "",
                          LabelStyle{.color = kWhite, .size = textSize, .html = true});
  label_->setTouchable(false);
}

void MineralMsgCell::commitData() {
  // A cell without an entry is blanked, so that it doesn't keep the line of an earlier one.
  label_->setText(item() ? lineOf(*item()) : "");
}

}  // namespace pelor::ui::mines
