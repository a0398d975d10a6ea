#pragma once

#include "game/records/LadderPlayerTeam.h"
#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor {
class GameLabel;
class GameList;
class Image;
class PlayerIcon;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::pvp {
class ArenaTriggeredSprite;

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
