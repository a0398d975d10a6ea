#pragma once

#include "game/records/IntInt.h"
#include "game/records/ObjBase.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"
#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor {
class GameList;
class ImageNumbers;
class KingCombatPlayerData;
}  // namespace pelor

namespace pelor::ui::kingwar {

/// The fights of one pair of the bracket with the score between its two players, asked for at
/// opening.
class KingCombatPlayerCombatLayer : public DialogFrame {
 public:
  static constexpr double Width = 630;
  static constexpr double Height = 442;

  explicit KingCombatPlayerCombatLayer(Ref<KingCombatPlayerData> pair);
  ~KingCombatPlayerCombatLayer() override;

  const Ref<GameList>& list() const { return list_; }
  const Ref<ImageNumbers>& score() const { return score_; }

  /// "wins of the upper player:wins of the lower", counting only the values 1 and 2.
  static std::string scoreOf(const RecordList<IntInt>& fights);

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  Ref<KingCombatPlayerData> pair_;
  Ref<GameList> list_;
  Ref<ImageNumbers> score_;
};

}  // namespace pelor::ui::kingwar
