#pragma once

#include "game/records/ObjBase.h"
#include "ui/toolkit/common/LatestLoad.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class AnimationPack;
class DelayedCall;
class GameButton;
class GameLabel;
class MovieClip;
class MoveSprite;
class PageTurn;
class ResourceDB;
}  // namespace pelor

namespace pelor::ui::market {

class BackMarketDate;
class DetailsContent;

/// The black market: three offers for soul stones of the market's hero, on a list page and a page
/// for each, and the reveal of what an exchange brought. The server draws the rewards; the window
/// marks the offer bought in the market record and shows them one by one.
///
/// From the exchange until the reveal's OK the close button is hidden; a refusal, or an exchange
/// lost with the connection, gives it and the page's buttons back. Without a market, or past its
/// time, the market reads as closed.
class BlackMarketLayer : public GameWindows {
 public:
  static constexpr int listPage = 0;
  static constexpr int offerPage = 1;
  /// From the start of the reveal's clip to the first icon.
  static constexpr double revealDelay = 3.5;
  /// The pages lie over the panel, the window's first child, and under everything else.
  static constexpr int pageLayer = 1;

  BlackMarketLayer();
  ~BlackMarketLayer() override;

  int pageKind() const { return kind_; }
  const Ref<MoveSprite>& page() const;
  Ref<DetailsContent> detailPage() const;
  const Ref<GameLabel>& countdown() const { return countdown_; }
  const Ref<GameButton>& okButton() const { return ok_; }
  bool isRevealing() const { return revealing_; }
  /// Where the icon of that place lands, on the page, among `count` icons.
  static Point gridPoint(int index, int count);

 protected:
  void initialize() override;
  void onDispose() override;
  std::optional<KeptBy> keptFor() const override;

 private:
  void onPackLoaded(const Ref<AnimationPack>& pack);
  void tick();
  Ref<MoveSprite> makePage(int kind, const Ref<BackMarketDate>& offer);
  void showPage(const Ref<MoveSprite>& page);
  void turn(const Ref<Object>& chosen);

  void exchange(const Ref<BackMarketDate>& offer);
  void onExchangeEnded(int exchange);
  void onReply(const Ref<BackMarketDate>& offer, int result, const RecordList<ResourceDB>& rewards);
  void giveButtonsBack();
  void startReveal(int type);
  void closeOpening(int type);
  void nextIcon();
  void addOkButton();
  void onOk();
  void stopClips();

  LatestLoad load_;
  Ref<AnimationPack> pack_;
  Ref<GameLabel> countdown_;
  bool counting_ = false;
  int kind_ = listPage;
  Ref<PageTurn> pages_;
  Ref<BackMarketDate> shown_;
  InFlight buying_;
  /// From an exchange's send until its reply, its refusal or its loss with the connection.
  bool awaitingReply_ = false;
  int exchanges_ = 0;
  RecordList<ResourceDB> rewards_;
  bool revealing_ = false;
  int revealType_ = 0;
  Ref<MovieClip> opening_;
  Ref<MovieClip> closing_;
  Ref<DelayedCall> firstIcon_;
  Ref<GameButton> ok_;
  int placed_ = 0;
  /// The icons that the reveal places.
  int revealCount_ = 0;
};

}  // namespace pelor::ui::market
