/*
 * Builds the spell tooltip when it is added to the stage, stacking the title, the description and,
 * for an unlocked slot, the effect text from top to bottom. A running bottom edge places each part
 * and finally gives the height, to which the background is stretched.
 */
#include "ui/partner/SpellTooltip.h"

#include "assets/res/Res.h"
#include "engine/display/Scale9Image.h"
#include "game/data/Lang.h"
#include "game/data/common/Colors.h"
#include "game/data/sheets/SheetSpellData.h"
#include "ui/partner/SpellTexts.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::partner {
namespace {

constexpr double margin = 14;
constexpr double textWidth = 322;
constexpr double bottomGap = 15;
constexpr Rgb titleColor = 0x00F6FF;
constexpr Rgb headingColor = 0xFFDE00;
constexpr Rgb effectColor = 0x00FF00;

}  // namespace

void SpellTooltip::addToStageHandler() {
  const auto background = Res::getScale9Image("ui/ui", "challenge_level_bg");
  // Added first so that it lies beneath the texts, though its size is known only at the end.
  addChild(background);
  const auto row = slot_.mode();
  if (row) {
    std::string title =
        row->Name + Common::setColorToString("  Lv." + std::to_string(slot_.level()), kWhite, 14);
    if (slot_.addLevel() > 0)
      title += Common::setColorToString(" +" + std::to_string(slot_.addLevel()), effectColor, 16);
    const auto titleLabel = add<GameLabel>(
        {.x = margin, .y = margin, .width = textWidth}, title,
        LabelStyle{.color = titleColor, .size = 18, .filter = FilterType::Outline, .html = true});
    // Each label is validated before its height is read, since the next one is placed from it.
    titleLabel->validate();
    double bottom = titleLabel->y() + titleLabel->height() + 6;
    const auto desc = add<GameLabel>(
        {.x = margin, .y = bottom, .width = textWidth}, Lang::replaceString(row->desc),
        LabelStyle{.color = kWhite, .size = 14, .html = true, .wrap = true});
    desc->validate();
    bottom = desc->y() + desc->height();
    if (!slot_.isLock()) {
      const auto heading = add<GameLabel>({.x = margin, .y = bottom + 8}, Lang::Upgrade_Effect(),
                                          LabelStyle{.color = headingColor, .size = 14});
      heading->validate();
      // Extra levels count toward the effect. Level 3 with 2 added gives n = 4, which
      // spellEffectText reads as level 5.
      const int n = slot_.level() - 1 + slot_.addLevel();
      const auto effect = add<GameLabel>(
          {.x = margin, .y = heading->y() + heading->height() + 4, .width = textWidth},
          spellEffectText(*row, n),
          LabelStyle{.color = effectColor, .size = 14, .leading = 2, .html = true, .wrap = true});
      effect->validate();
      bottom = effect->y() + effect->height();
    }
    height_ = bottom + bottomGap;
  }
  // Without a spell row no text is added, and height_ keeps its initial 100.
  background->place({.width = Width, .height = height_});
  // The base handler runs last, when height() already returns the final value.
  ScaleDisplayObjectAnimatable::addToStageHandler();
}

}  // namespace pelor::ui::partner
