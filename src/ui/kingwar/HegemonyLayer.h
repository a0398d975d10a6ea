#pragma once

#include <vector>

#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/buttons/PageArrows.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameButton;
class GameTimeCtlSelf;
class KingCombatPlayerData;
class KingsWarCombatPlayerDB;
}  // namespace pelor

namespace pelor::ui::kingwar {

class KingCombatButton;

/// A pair of the bracket, fixed to its depth (0 outer, 1 middle, 2 inner) and its place in it.
/// Without a pair it is hidden; before the pair's bouts it shows a stand, after them the scroll of
/// their records.
class KingComabtNode : public GameImageButton {
 public:
  KingComabtNode(int field, int index) : _field(field), _index(index) {}

  /// The stage follows from the depth and the count of depths; page 1 holds the later pairs.
  void updateInfo(int page, int depthCount);
  /// The pair shown, once found; absent while the stage is not built.
  Ref<KingCombatPlayerData> kingcombatinfo();

  int stage() const { return _offindex; }
  int pairOffset() const { return _page; }

 private:
  void redraw();

  int _field;
  int _index;
  int _offindex = 0;
  int _page = 0;
  Ref<KingCombatPlayerData> pair_;
};

/// A bracket player's name: grey once knocked out.
class KingCombatPlayerName : public GameLabel {
 public:
  KingCombatPlayerName();

  const Ref<KingsWarCombatPlayerDB>& player() const { return player_; }
  void setPlayer(Ref<KingsWarCombatPlayerDB> player);

 private:
  Ref<KingsWarCombatPlayerDB> player_;
};

/// The knockout's bracket for the stages of 32 to 4: the pairs as a tree with the names beside the
/// outer ones, in two halves at 32, and a countdown to the end of the current period. It asks for
/// the bracket at each opening, and keeps its stage until it is opened again.
class HegemonyLayer : public GameWindows {
 public:
  HegemonyLayer();
  ~HegemonyLayer() override;

  void close() override;

  int page() const { return _cerrentPage; }
  const Ref<GameLabel>& stageTitle() const { return title_; }
  const std::vector<Ref<KingComabtNode>>& nodes() const { return nodes_; }
  const std::vector<Ref<KingCombatPlayerName>>& names() const { return names_; }
  const PageArrows& arrows() const { return arrows_; }
  const Ref<KingCombatButton>& bar() const { return bar_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void setUpArrows();
  void turnTo(int page);
  void refresh();
  void onCountdownEnd();
  void onNode(const Ref<KingComabtNode>& node);

  int _cerrentPage = 0;
  Ref<GameTimeCtlSelf> countdown_;
  Ref<GameLabel> title_;
  std::vector<Ref<KingComabtNode>> nodes_;
  std::vector<Ref<KingCombatPlayerName>> names_;
  PageArrows arrows_;
  Ref<KingCombatButton> bar_;
};

}  // namespace pelor::ui::kingwar
