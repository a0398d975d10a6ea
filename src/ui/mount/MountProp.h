#pragma once

#include <string>

#include "ui/toolkit/lists/SpritePane.h"

namespace pelor::ui::mount {

/// One column of the mount window: a title, then what the level adds to every hero, a row for each
/// property; or `Mount_Desc4` for a level that adds nothing (such as the one after the last).
class MountProp : public SpritePane {
 public:
  static constexpr double Width = 179;

  explicit MountProp(std::string title) : SpritePane(Width, 200), title_(std::move(title)) {}

  /// Shows the rows of the level.
  void setLevel(int level);

 protected:
  void onCreate() override;

 private:
  std::string title_;
  Ref<Sprite> rows_;
};

/// A property row, 160 by 25, on a faint shadow: the property's name and its value.
class MountPropCell : public SpritePane {
 public:
  MountPropCell(int propId, int value) : SpritePane(160, 25), propId_(propId), value_(value) {}

 protected:
  void onCreate() override;

 private:
  int propId_;
  int value_;
};

}  // namespace pelor::ui::mount
