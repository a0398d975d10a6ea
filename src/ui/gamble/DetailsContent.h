#pragma once

#include <vector>

#include "ui/toolkit/lists/MoveSprite.h"

namespace pelor {
class DelayedCall;
class DisplayObject;
class GameImageButton;
class IiconBaseData;
class Sprite;
}  // namespace pelor

namespace pelor::ui::gamble {

class ButtonCell;
class GamebleDate;
class GamebleInfo;

/// The page of one gamble type: its pictures, the gold promotion or the VIP gamble's featured
/// heroes, and a button for each option, whose tap hands the option to the callback. The back
/// button asks to turn back to the chooser.
///
/// A promotion announced to start later shows when it starts.
class DetailsContent : public MoveSprite {
 public:
  DetailsContent(Callback<void(const Ref<GamebleInfo>&)> chosen, Ref<GamebleDate> model)
      : chosen_(std::move(chosen)), model_(std::move(model)) {}

  const Ref<GamebleDate>& model() const { return model_; }
  /// The back button, for the guide.
  const Ref<GameImageButton>& pageButton() const { return back_; }
  const std::vector<Ref<ButtonCell>>& buttons() const { return buttons_; }
  /// The pictures of the type's title and words, which a player reads before choosing.
  std::vector<Ref<DisplayObject>> words() const { return {title_, words_}; }
  /// The option buttons and the back button.
  void buttonEnable(bool enabled);

  /// Everything but the group goes at once; the group fades out and then goes.
  void removeElevent() override;

 protected:
  void init() override;
  void onDispose() override;

 private:
  void addOptions();
  void showPromotion();
  void showFeaturedHeroes();
  void addIcon(Sprite& parent, double x, double y, const Ref<IiconBaseData>& data);
  void onOption(Event& event);

  Callback<void(const Ref<GamebleInfo>&)> chosen_;
  Ref<GamebleDate> model_;
  Ref<GameImageButton> back_;
  Ref<Sprite> group_;
  Ref<DisplayObject> title_;
  Ref<DisplayObject> words_;
  std::vector<Ref<ButtonCell>> buttons_;
  Ref<DelayedCall> promotionStart_;
};

}  // namespace pelor::ui::gamble
