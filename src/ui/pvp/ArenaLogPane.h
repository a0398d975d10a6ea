#pragma once

#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor {
class GameLabel;
class GameList;
}  // namespace pelor

namespace pelor::ui::pvp {

/// The fight log of the arena (type 8) or of the ladder (type 16), newest first, as the model
/// held it when the log opened. It closes when one of its replays starts.
class ArenaLogPane : public DialogFrame {
 public:
  static constexpr double Width = 560;
  static constexpr double Height = 410;
  static constexpr int ArenaLog = 8;
  static constexpr int LadderLog = 16;

  explicit ArenaLogPane(int type = ArenaLog);
  ~ArenaLogPane() override;

  /// Null while there is nothing to list.
  const Ref<GameList>& list() const { return list_; }
  /// Shown in place of an empty list.
  const Ref<GameLabel>& emptyText() const { return empty_; }

 protected:
  void onCreate() override;

 private:
  void closeForReplay();

  int type_;
  Ref<GameList> list_;
  Ref<GameLabel> empty_;
};

}  // namespace pelor::ui::pvp
