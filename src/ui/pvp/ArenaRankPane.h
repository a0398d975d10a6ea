#pragma once

#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor {
class GameList;
}  // namespace pelor

namespace pelor::ui::pvp {

/// The arena's ranking, asked for once as it opens, in the server's order, with each rank's
/// daily reward. An empty answer leaves the list empty.
class ArenaRankPane : public DialogFrame {
 public:
  static constexpr double Width = 560;
  static constexpr double Height = 410;

  ArenaRankPane();
  ~ArenaRankPane() override;

  const Ref<GameList>& list() const { return list_; }

 protected:
  void onCreate() override;

 private:
  Ref<GameList> list_;
};

}  // namespace pelor::ui::pvp
