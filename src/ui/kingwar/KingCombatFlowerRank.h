#pragma once

#include "game/records/KingsWarFlowerRankDB.h"
#include "game/records/ObjBase.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"
#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor {
class GameList;
}  // namespace pelor

namespace pelor::ui::kingwar {

/// The champions ranked by the flowers that they have had, asked for at each opening. Equal
/// counts take consecutive places in the server's order.
class KingCombatFlowerRank : public DialogFrame {
 public:
  static constexpr double Width = 570;
  static constexpr double Height = 442;

  KingCombatFlowerRank();
  ~KingCombatFlowerRank() override;

  const Ref<GameList>& list() const { return list_; }

  /// Sorts by flowers, most first, and numbers the places from 1.
  static void rank(RecordList<KingsWarFlowerRankDB>& lines);

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  Ref<GameList> list_;
};

}  // namespace pelor::ui::kingwar
