/*
 * Lays out a hero's icon and name, then its second spell, whose caption and text share one color,
 * and last the story. The name takes its color from the hero's quality.
 */
#include "ui/toolkit/tooltips/PlayerTooltip.h"

#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/records/Role.h"
#include "ui/toolkit/icons/IconBase.h"

namespace pelor {
namespace {

constexpr Rgb spellColor = 0xFED700;

}  // namespace

void PlayerTooltip::init() {
  const SheetRoleData& row = *hero_->Model;
  addToopDisplay(addChild({.x = 225}, IconBase::of(hero_)), false);
  addLine(row.Name, {.color = Common::ItemColor(row.Quality), .size = TitleSize});
  addToolTipHeight();
  addLine(Lang::Skill1(), {.color = spellColor});
  addParagraph(SheetSpellData::findByPK(row.Spell2)->desc, spellColor);
  addParagraph(row.Desc);
}

}  // namespace pelor
