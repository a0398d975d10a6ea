#pragma once

#include <string>

#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameImageButton;
class GameLabel;
class IconBase;
class IiconBaseData;
class Image;
}  // namespace pelor

namespace pelor::ui::welfare {

/// What a reward's button shows.
enum class ClaimState {
  Claimable,  ///< "growth/get", enabled
  Claimed,    ///< "growth/is_get"
  NotYet,     ///< "growth/un_get"
};

std::string claimPicture(ClaimState state);

/// The face of every reward cell of the growth fund and the returning players' rewards, 341 x 100:
/// a picture or an item icon at the left, a name on its plate, a description in markup and the
/// claim button. A tap of the enabled button disables it and has the list dispatch
/// `GameEvent::Click` with what `claimed` gives; the page redraws the cell once the claim has
/// ended. While any claim of its window waits, the button of a claimable cell stays disabled.
class ClaimCell : public DefaultListItemRenderer {
 public:
  static constexpr double Width = 341;
  static constexpr double Height = 100;

  ClaimCell();
  ~ClaimCell() override;

  ClaimState state() const { return state_; }
  const Ref<GameImageButton>& button() const { return button_; }
  const Ref<GameLabel>& name() const { return name_; }
  const Ref<GameLabel>& description() const { return description_; }

 protected:
  void initialize() override;

  /// The picture of the row, 90 x 90.
  void showPicture(const std::string& url);
  /// An item's icon, or an empty border for one that names no item.
  void showItem(int itemId);
  void show(const std::string& name, const std::string& description, ClaimState state);
  /// What a claim of this cell carries to the page.
  virtual Value claimed() const { return data(); }

 private:
  void onButton();
  void clearLeft();
  bool claimWaits() const;

  Ref<Image> picture_;
  Ref<IconBase> icon_;
  Ref<GameLabel> name_;
  Ref<GameLabel> description_;
  Ref<GameImageButton> button_;
  ClaimState state_ = ClaimState::NotYet;
};

}  // namespace pelor::ui::welfare
