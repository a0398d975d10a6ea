#pragma once

#include "game/records/ObjBase.h"
#include "ui/toolkit/common/LatestLoad.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class AnimationPack;
class MoveSprite;
class PageTurn;
class ResourceDB;
}  // namespace pelor

namespace pelor::ui::gamble {

class DetailsContent;
class FlyIconEffect;
class GamebleDate;
class GamebleInfo;

/// The hero gamble. The player picks a type on the chooser, turns to its page, and draws; the
/// server decides what comes and every counter, which the window copies into the player before the
/// reveal. The balances follow the server's pushes.
///
/// While a draw is asked for or revealed, the close button is hidden and the page's buttons are
/// off; a refusal, or a draw lost with the connection, gives them back as they were. A reply that
/// comes after the window has closed still updates the player.
class GamebleParter : public GameWindows {
 public:
  static constexpr int chooser = 0;
  static constexpr int details = 1;
  /// The story told after the first guided draw.
  static constexpr int guideStory = 20002;
  static constexpr int guideStoryStep = 10;

  GamebleParter();
  ~GamebleParter() override;

  int pageKind() const { return kind_; }
  const Ref<MoveSprite>& page() const;
  const Ref<FlyIconEffect>& reveal() const { return reveal_; }
  /// The pages stand in the middle of a higher screen, and the close button at their corner.
  int off() const override;
  using GameWindows::off;

 protected:
  void initialize() override;
  void onDispose() override;
  /// The draw while it is asked for, and its reveal while it plays and while its buttons can be
  /// tapped.
  std::optional<KeptBy> keptFor() const override;

 private:
  void onPackLoaded(const Ref<AnimationPack>& pack);
  Ref<MoveSprite> makePage(int kind);
  void showPage(const Ref<MoveSprite>& page);
  void turn(const Ref<Object>& chosen);
  Ref<DetailsContent> detailPage() const;

  void drawWith(const Ref<GamebleInfo>& option);
  void onDrawEnded(int arg, int draw);
  void onReply(int arg, int result, const RecordList<ResourceDB>& drawn, int freeCDTime,
               int freeTimes, int commonFreeTimes, int promotionDraws);
  /// Copies the reply's counters into the player.
  void storeCounters(int arg, int freeCDTime, int freeTimes, int commonFreeTimes);
  void startReveal();
  void onRevealButton(int button);
  void showGuideStory();
  void onGuideStoryEnded();

  LatestLoad load_;
  Ref<AnimationPack> pack_;
  int kind_ = chooser;
  Ref<PageTurn> pages_;
  Ref<GamebleDate> chosen_;
  Ref<GamebleInfo> selected_;
  RecordList<ResourceDB> drawn_;
  Ref<FlyIconEffect> reveal_;
  /// While the guide's story plays over the window.
  bool storyShowing_ = false;
  /// A draw is paid for: one at a time.
  InFlight drawing_;
  /// From a draw's send until its reply, its refusal or its loss with the connection.
  bool awaitingReply_ = false;
  /// Draws sent since the window opened: the number of the latest.
  int draws_ = 0;
};

}  // namespace pelor::ui::gamble
