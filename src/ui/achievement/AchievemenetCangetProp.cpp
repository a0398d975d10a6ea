/*
 * Builds a tooltip of two stacked cells for the two boxes after the player's last opened one. Each
 * cell looks up its own box and lays out its text when it is created, and the height it ends with
 * decides where the second cell starts. Frame and size are shared with the pane of
 * AchievementPropList.
 */
#include "ui/achievement/AchievemenetCangetProp.h"

#include <string>

#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/sheets/SheetAchievementPointData.h"
#include "game/data/sheets/SheetAchievementPropData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/style/AssetsPack.h"
#include "ui/toolkit/tooltips/PropTool.h"

namespace pelor::ui::achievement {
namespace {

constexpr double cellX = 24;
constexpr double cellWidth = AchievemenetCangetProp::Width - 2 * cellX;
constexpr double columnWidth = cellWidth / 2;
constexpr double titleHeight = 35;
constexpr double lineHeight = 24;

/// One box: its title, the points it needs and its properties, or the note that no box is left.
class PropCell : public Sprite {
 public:
  PropCell(int boxId, std::string title) : boxId_(boxId), title_(std::move(title)) {}

  double height() const override { return height_; }

 protected:
  void onCreate() override {
    Sprite::onCreate();
    const auto box = SheetAchievementPointData::findByPK(boxId_);
    // An id with no row means that the boxes have run out: the cell then shows only the note and
    // drops the title it was given.
    if (!box) {
      add<GameLabel>({.width = cellWidth}, Lang::AchievementMax(),
                     LabelStyle{.color = AssetsPack::LABEL_GREEN, .size = 16});
      height_ = titleHeight;
      return;
    }
    add<GameLabel>({}, title_, LabelStyle{.color = AssetsPack::LABEL_YELLOW, .size = 16});
    const int points = Global::dataMgr()->player()->AchievementsPoint;
    add<GameLabel>({.width = cellWidth},
                   std::to_string(points) + "/" + std::to_string(box->RequieNum),
                   LabelStyle{.color = kWhite, .size = 16, .align = TextAlign::Right});
    int shown = 0;
    for (const auto prop : SheetAchievementPropData::findByID(box->PropGroupId)) {
      const PropTool tool(prop->PropId, prop->Value);
      // Two columns, filled row by row: the third property has shown = 2 and so stands at x 0, y
      // 35 + 24 = 59.
      add<TitleLabel>({.x = columnWidth * (shown % 2), .y = titleHeight + lineHeight * (shown / 2)},
                      tool.porpName() + ":", "+" + std::to_string(prop->Value));
      ++shown;
    }
    // Rounds up to whole rows: three properties take two, giving 35 + 48 = 83.
    height_ = titleHeight + lineHeight * ((shown + 1) / 2);
  }

 private:
  int boxId_;
  std::string title_;
  double height_ = titleHeight;
};

}  // namespace

void AchievemenetCangetProp::addToStageHandler() {
  addPropsFrame(*this);
  const int next = Global::dataMgr()->player()->AchievementsBoxId + 1;
  const auto first = add<PropCell>({.x = cellX, .y = 52}, next, Lang::AchievementCanGet());
  // Reads the first cell's final height, so that cell must be laid out by now. At a height of 83
  // this one starts at 52 + 83 + 12 = 147.
  add<PropCell>({.x = cellX, .y = 52 + first->height() + 12}, next + 1,
                Lang::AchievementNextLevel());
  ScaleDisplayObjectAnimatable::addToStageHandler();
}

}  // namespace pelor::ui::achievement
