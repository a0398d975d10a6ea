#pragma once

#include "game/records/FlowerRecord.h"
#include "game/records/ObjBase.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"
#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor {
class GameList;
}  // namespace pelor

namespace pelor::ui::kingwar {

/// The flowers that the player has sent, fetched afresh at each opening apart from what the
/// bracket knows: unclaimed first, and among them the decided ones.
class MySupportLayer : public DialogFrame {
 public:
  static constexpr double Width = 644;
  static constexpr double Height = 442;

  MySupportLayer();
  ~MySupportLayer() override;

  const Ref<GameList>& list() const { return list_; }

  static void sort(RecordList<FlowerRecord>& supports);

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  Ref<GameList> list_;
};

}  // namespace pelor::ui::kingwar
