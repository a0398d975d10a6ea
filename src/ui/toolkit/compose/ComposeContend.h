#pragma once

#include "game/data/DisplayData.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {

/// The base of the panes that a compose trail shows under its entry: what the entry is made of, or
/// where it is found. A pane builds its content once, in `init`, and redraws it in full at every
/// `setItem`.
///
/// The list and buttons of a derived pane stand where its reported `height` puts them, so one that
/// reports more moves them down.
class ComposeContend : public SpritePane {
 public:
  static constexpr double Width = 200;
  static constexpr double Height = 234;

  explicit ComposeContend(double width = Width, double height = Height)
      : SpritePane(width, height) {}

  /// An item, or a role-talent node in the role-talent variant. May be absent.
  void setItem(Ref<IiconBaseData> entry);
  const Ref<IiconBaseData>& item() const { return _selectItem; }

 protected:
  /// Runs once, from `onCreate`: a derived pane has stored its callbacks by then.
  virtual void init() {}
  /// Redraws for `_selectItem`.
  virtual void updata() {}

  void onCreate() override;

  Ref<IiconBaseData> _selectItem;
};

}  // namespace pelor
