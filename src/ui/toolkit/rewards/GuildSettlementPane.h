#pragma once

#include "game/records/ObjBase.h"
#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor {
class ItemDB;
class PlayerDamageDB;
class ScrollContainer;

/// The result of a guild dungeon's last fight: the spoils, how far the guild got, and the members
/// by the damage they dealt, in the order the server ranks them.
///
/// It asks for the result when it is first shown, and shows the reply as it comes, whatever its
/// result code. Its frame's close button takes it off the pop-up stack; embedded, its owner removes
/// it on `Close`.
class GuildSettlementPane : public DialogFrame {
 public:
  static constexpr double Width = 565;
  static constexpr double Height = 428;

  explicit GuildSettlementPane(int guildDungeonId);
  ~GuildSettlementPane() override;

  /// Fills the scroll area; the reply of the result request.
  void showResult(int result, int progress, const RecordList<ItemDB>& spoils,
                  const RecordList<PlayerDamageDB>& ranking);

 protected:
  void onAddedToStage() override;

 private:
  void build();

  int dungeonId_;
  bool isBuilt_ = false;
  Ref<ScrollContainer> area_;
};

}  // namespace pelor
