/*
 * Turns a hand-out record into a line of coloured markup and an age text beside it. lineOf builds
 * the line without a cell, from the record, the item sheet and the current player, and commitData
 * puts it into the label.
 */
#include "ui/guild/combat/RecordLogCell.h"

#include "engine/base/Markup.h"
#include "game/data/CombinedName.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/common/Substitute.h"
#include "game/data/common/TimeText.h"
#include "game/data/sheets/SheetItemData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/toolkit/labels/DrawThreeLine.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::guild {
namespace {

constexpr Rgb green = 0x00FF00;
constexpr Rgb otherColor = 0x00F6FF;
constexpr Rgb band = 0x3A1A0A;

}  // namespace

RecordLogCell::RecordLogCell() = default;

RecordLogCell::~RecordLogCell() = default;

std::string RecordLogCell::lineOf(const AllocationGuildItemDD& record) {
  // An item that the sheet does not know is named by nothing.
  const auto row = SheetItemData::findByPK(record.ItemId);
  // The name is escaped before the colour markup goes around it, so that characters in it are not
  // read as markup. The receiver's name below is quoted for the same reason.
  const std::string item =
      row ? Common::setColorToString(escapeMarkup(row->Name), Common::ItemColor(row->Quality), 16)
          : std::string();
  const auto player = Global::dataMgr()->player();
  // The player is recognised by display name, built from entityId and Name, so it matches only a
  // record that holds the name in that same combined form.
  const bool isMe =
      record.PlayerName == CombinedName::getPlayerName(player->entityId, player->Name);
  const std::string receiver =
      Common::setColorToString(quoteMarkup(record.PlayerName), isMe ? green : otherColor, 16);
  // The order of the arguments is fixed by the text's places: count, item, receiver.
  return Common::Substitute(
      Lang::Guild_Tip(),
      Common::setColorToString(std::to_string(record.ItemCount.value()), green, 16), item,
      receiver);
}

void RecordLogCell::initialize() {
  setSize(Width, Height);
  add<DrawThreeLine>({.touchable = false}, Width, Height, band);
  line_ = add<GameLabel>({.x = 12, .y = 13, .width = 380, .touchable = false}, "",
                         LabelStyle{.size = 16, .html = true});
  // The field ends at 390 + 118 = 508, as far from the right edge as the line starts from the
  // left, 12.
  time_ = add<GameLabel>({.x = 390, .y = 14, .width = Width - 402, .touchable = false}, "",
                         LabelStyle{.size = 14, .align = TextAlign::Right});
}

void RecordLogCell::commitData() {
  line_->setText(lineOf(*item()));
  time_->setText(Common::Substitute(Lang::Arena_TimeAgo(), Common::getTimeHavePass(item()->Time)));
}

}  // namespace pelor::ui::guild
