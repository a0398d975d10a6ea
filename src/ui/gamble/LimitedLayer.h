#pragma once

#include "game/records/ObjBase.h"
#include "ui/toolkit/common/LatestLoad.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class AnimationPack;
class ResourceDB;
}  // namespace pelor

namespace pelor::ui::gamble {

class FlyIconEffect;
class GamebleInfo;
class LimitedContent;

/// The limited gamble: a gold gamble of a timed event, with its own single draw and ten-draw, its
/// featured prizes, the player's standing and the event's ranking. The server decides every draw
/// and counter; the window copies the counters into the player and plays the reveal of the hero
/// gamble.
///
/// While a draw is asked for or revealed, the close button is hidden and the draw buttons are off;
/// a refusal, or a draw lost with the connection, gives them back.
class LimitedLayer : public GameWindows {
 public:
  LimitedLayer();
  ~LimitedLayer() override;

  const Ref<LimitedContent>& page() const { return page_; }
  const Ref<FlyIconEffect>& reveal() const { return reveal_; }
  /// The close button stands at the page's corner, which is centred on a higher screen.
  int off() const override;
  using GameWindows::off;

 protected:
  void initialize() override;
  void onDispose() override;
  std::optional<KeptBy> keptFor() const override;

 private:
  void onPackLoaded(const Ref<AnimationPack>& pack);
  void showPage();
  void drawWith(const Ref<GamebleInfo>& option);
  void onDrawEnded(int arg, int draw);
  void onReply(int arg, bool tenWasFree, int result, const RecordList<ResourceDB>& drawn,
               int freeCDTime, int freeTimes, int goldTenFree);
  void giveBack();
  void startReveal();
  void onRevealButton(int button);

  LatestLoad load_;
  Ref<AnimationPack> pack_;
  Ref<LimitedContent> page_;
  Ref<FlyIconEffect> reveal_;
  Ref<GamebleInfo> selected_;
  RecordList<ResourceDB> drawn_;
  InFlight drawing_;
  bool awaitingReply_ = false;
  int draws_ = 0;
};

}  // namespace pelor::ui::gamble
