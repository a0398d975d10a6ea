/*
 * Stacks a title and one row per member of a fate group. setGroupid marks the data invalid, and
 * the next draw matches the row cells to the group's sheet rows and sets the height from their
 * number.
 */
#include "ui/formation/FormationFateContent.h"

#include "game/data/Lang.h"
#include "game/data/sheets/SheetFormationFateData.h"
#include "ui/formation/FormationFateRoleCell.h"
#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::formation {
namespace {

constexpr double titleHeight = 35;
constexpr double rowHeight = 65;

}  // namespace

FormationFateContent::FormationFateContent() = default;
FormationFateContent::~FormationFateContent() = default;

void FormationFateContent::initialize() {
  title_ = add<GameLabel>({.x = 30, .y = 8}, Lang::FormationContentMsg(),
                          LabelStyle{.color = 0xFFDE00, .size = 18});
}

void FormationFateContent::draw() {
  if (isInvalid(Invalid::Data)) {
    const auto rows = SheetFormationFateData::findByGroupID(groupid_);
    if (!rows.empty()) {
      cellsInUse_ = static_cast<int>(rows.size());
      for (int k = 0; k < cellsInUse_; ++k) {
        // Cells from the previous group are reused and one is added when they run out.
        if (k == std::ssize(cells_)) cells_.push_back(add<FormationFateRoleCell>());
        cells_[k]->setX(45);
        cells_[k]->setY(titleHeight + rowHeight * k);
        cells_[k]->updateSheet(rows[k]);
      }
      while (std::ssize(cells_) > cellsInUse_) {
        cells_.back()->dispose();
        cells_.pop_back();
      }
    }
  }
  // The height follows the row count: three members give 35 + 65 * 3 = 230, with rows at 35, 100
  // and 165.
  setExplicitSize(Width, titleHeight + rowHeight * cellsInUse_);
}

}  // namespace pelor::ui::formation
