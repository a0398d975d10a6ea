#pragma once

#include "engine/controls/list/ListRow.h"
#include "game/data/Row.h"
#include "ui/toolkit/common/LatestLoad.h"

namespace pelor {
class LevelWindowData;
class MovieClip;
struct SheetDungeonData;
}  // namespace pelor

namespace pelor::ui::level {

class LevelFlagPane;

/// What a chapter list hands its pages.
struct PageArg {
  /// 1 for the normal levels, 2 for the elite ones.
  int kind = 1;
  /// The map's argument, handed on to the level pop-up; may be empty.
  Ref<LevelWindowData> windowData;
};

/// One chapter's page of the campaign map, with a flag for each of its levels and an arrow at the
/// level to play next. It shows the progress of the moment at which the list last gave it its
/// chapter.
class LevelCell : public RowOf<Row<SheetDungeonData>> {
 public:
  static constexpr double PageWidth = 800;
  static constexpr double PageHeight = 605;

  const std::vector<Ref<LevelFlagPane>>& flags() const { return flags_; }
  /// The flag that the arrow points at, or none.
  const Ref<LevelFlagPane>& arrowTarget() const { return arrowTarget_; }

 protected:
  void initialize() override;
  void commitData() override;
  void onDispose() override;

 private:
  PageArg pageArg() const;
  void clear();
  void addFlags(const PageArg& arg);
  void pointArrowAt(const Ref<LevelFlagPane>& flag);

  int kind_ = 0;
  Ref<Sprite> bands_;
  Ref<Sprite> picture_;
  Ref<Sprite> flagLayer_;
  std::vector<Ref<LevelFlagPane>> flags_;
  Ref<LevelFlagPane> arrowTarget_;
  Ref<MovieClip> arrow_;
  LatestLoad load_;
};

}  // namespace pelor::ui::level
