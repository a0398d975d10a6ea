#pragma once

#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor {
class GameList;
}  // namespace pelor

namespace pelor::ui::pvp {

/// The ladder's ranking of all players' teams, asked for once as it opens, in the server's order.
/// A refusal or an empty answer leaves it empty.
class LadderRankPane : public DialogFrame {
 public:
  LadderRankPane();
  ~LadderRankPane() override;

  const Ref<GameList>& list() const { return list_; }

 protected:
  void onCreate() override;

 private:
  Ref<GameList> list_;
};

}  // namespace pelor::ui::pvp
