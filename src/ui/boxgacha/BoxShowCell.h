#pragma once

#include "game/records/BoxGachaItemsDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class MovieClip;
class TriggeredIcon;
}  // namespace pelor

namespace pelor::ui::boxgacha {

/// A prize of the preview: its reward, marked as taken once a flip has won it. Rows 0 and 1
/// sparkle as the best prizes, rows 2 and 3 as the next, whatever they hold. The list's argument
/// is the window's animation pack.
class BoxShowCell : public CellOf<BoxGachaItemsDB> {
 public:
  static constexpr double Size = 76;

  const Ref<TriggeredIcon>& icon() const { return icon_; }
  /// Whether the prize shows as won.
  bool isTaken() const;
  /// The sparkle's name, or empty.
  std::string effectName() const;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<TriggeredIcon> icon_;
  Ref<MovieClip> effect_;
};

}  // namespace pelor::ui::boxgacha
