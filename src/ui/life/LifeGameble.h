#pragma once

#include "ui/toolkit/common/LatestLoad.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class AnimationPack;
class MoveSprite;
class PageTurn;
}  // namespace pelor

namespace pelor::ui::life {

class LifeDetailsContent;
class LifeGambleDate;

/// The life gamble: the silver and gold cards, and the gamble page of the one chosen, sliding into
/// each other. While a gamble runs the close button is hidden, and the page keeps the player.
class LifeGameble : public GameWindows {
 public:
  static constexpr int TypeList = 0;
  static constexpr int Details = 1;

  LifeGameble();
  ~LifeGameble() override;

  int pageKind() const { return kind_; }
  const Ref<MoveSprite>& page() const;
  Ref<LifeDetailsContent> detailPage() const;

 protected:
  void initialize() override;
  void onDispose() override;
  std::optional<KeptBy> keptFor() const override;

 private:
  void onPackLoaded(const Ref<AnimationPack>& pack);
  Ref<MoveSprite> makePage(int kind);
  void triggeredHandler(const Ref<Object>& chosen);

  LatestLoad load_;
  Ref<AnimationPack> pack_;
  int kind_ = TypeList;
  Ref<LifeGambleDate> chosen_;
  Ref<PageTurn> pages_;
  Ref<DisplayObject> background_;
};

}  // namespace pelor::ui::life
