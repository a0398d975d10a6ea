#pragma once

#include "engine/base/Callback.h"
#include "game/records/ObjBase.h"
#include "ui/toolkit/lists/SpritePane.h"
#include "ui/toolkit/rewards/FlyIcon.h"

namespace pelor {
class AnimationPack;
class DelayedCall;
class GameButton;
class MovieClip;
class MoveSprite;
class ResourceDB;
}  // namespace pelor

namespace pelor::ui::gamble {

class GamebleDate;
class GamebleInfo;
class PriceTag;

/// The reveal of a draw: the type's opening clip, then the rewards flying in one after another
/// onto a grid, in the order of the reply, then Again and OK. It decides nothing: the owner has
/// already stored what the reply said.
///
/// A reveal taken off the stage sends no further reward.
class FlyIconEffect : public SpritePane {
 public:
  static constexpr int Again = 0;
  static constexpr int OK = 1;

  FlyIconEffect();

  /// A reveal of `drawn`, drawn with `selected` of the gamble `date`, whose buttons go to
  /// `onButton`.
  static Ref<FlyIconEffect> of(Ref<AnimationPack> pack, Ref<GamebleInfo> selected,
                               Ref<GamebleDate> date, RecordList<ResourceDB> drawn,
                               Callback<void(int)> onButton);

  // Set by the owner before `playAmk`.
  Ref<AnimationPack> amk;
  Ref<GamebleDate> gamebleDate;
  Ref<GamebleInfo> selectInfo;
  /// Consumed from the front as the icons fly.
  RecordList<ResourceDB> resourceInfo;
  /// Gets `Again` or `OK`.
  Callback<void(int)> buttonClick;

  /// Starts from the beginning.
  void playAmk();
  /// Clears `page` for the reveal (`MoveSprite::removeElevent`), and plays it over the page.
  void playOver(MoveSprite& page);
  /// Whether its window stays for it: until its buttons come, and while they can be tapped, as OK
  /// leads on.
  bool holdsWindow() const;
  /// Again and OK, once they are shown.
  void setButtonIsenable(bool enabled);

  /// Where the icon of that place lands.
  Point gridPoint(int index) const;
  const Ref<GameButton>& againButton() const { return again_; }
  const Ref<GameButton>& okButton() const { return ok_; }

 protected:
  void onDispose() override;

 private:
  void measureGrid();
  void closeOpening();
  void nextIcon();
  void addButtons();
  /// The price of the next draw, as it stands.
  void followPrice();
  void click(int button);
  void stopClips();

  Ref<MovieClip> opening_;
  Ref<MovieClip> closing_;
  Ref<DelayedCall> firstIcon_;
  Ref<PriceTag> price_;
  Ref<GameButton> again_;
  Ref<GameButton> ok_;
  Ref<MovieClip> freeClip_;
  FlyIconGrid grid_;
  Point origin_;
  int next_ = 0;
};

}  // namespace pelor::ui::gamble
