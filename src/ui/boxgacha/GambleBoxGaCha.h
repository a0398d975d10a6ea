#pragma once

#include <array>
#include <vector>

#include "ui/toolkit/common/LatestLoad.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class AnimationPack;
class DelayedCall;
class GameButton;
class GameLabel;
class GameList;
}  // namespace pelor

namespace pelor::ui::boxgacha {

class GambleBoxCell;

/// The box gacha: fifteen boxes over fifteen prizes. A flip costs the gold of the cost list at the
/// number of boxes already flipped, and the server says which prize the box held; a refresh turns
/// the board face down again. The preview lists the prizes, marking those won.
///
/// A box whose flip is asked for takes no second tap; the other boxes stay open. For the moment
/// after a refresh in which every box shows a prize, the boxes flip nothing, and their prizes open
/// their tooltips only. Without prizes, no box asks for a flip.
class GambleBoxGaCha : public GameWindows {
 public:
  static constexpr int MAXICONCOUNT = 15;
  static constexpr int columns = 5;
  /// How long the board shows every prize after a refresh.
  static constexpr double showAllSeconds = 3;

  GambleBoxGaCha();
  ~GambleBoxGaCha() override;

  const std::vector<Ref<GambleBoxCell>>& boxes() const { return boxes_; }
  const Ref<GameLabel>& costLine() const { return costLine_; }
  const Ref<GameList>& preview() const { return preview_; }
  const Ref<GameButton>& refreshButton() const { return refresh_; }
  const Ref<GameButton>& rulesButton() const { return rules_; }
  /// Whether the board shows every prize, after a refresh.
  bool isShowingAll() const { return showAll_ != nullptr; }

  /// The gold of the next flip: 0 once the flips reach the end of the cost list.
  static int nextCost();

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void onPackLoaded(const Ref<AnimationPack>& pack);
  void onBox(int position);
  void onFlipped(int position, int result, int prize);
  void updatelable();
  void redrawPreview();
  void askRefresh();
  void onRefreshed(int result);
  void hideAll();

  LatestLoad load_;
  Ref<AnimationPack> pack_;
  std::vector<Ref<GambleBoxCell>> boxes_;
  Ref<GameList> preview_;
  Ref<GameLabel> costLine_;
  Ref<GameButton> refresh_;
  Ref<GameButton> rules_;
  Ref<DelayedCall> showAll_;
  std::array<InFlight, MAXICONCOUNT> flipping_;
  InFlight refreshing_;
};

}  // namespace pelor::ui::boxgacha
