#pragma once

#include "game/records/ZMGGuildRankDB.h"
#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor {
class GameList;
}

namespace pelor::ui::guild {

/// The guilds ranked by their race score, asked for at each opening, with what the ranks win
/// beneath: 560 by 410.
class ZMGJoinRankPane : public DialogFrame {
 public:
  static constexpr double Width = 560;
  static constexpr double Height = 410;

  ZMGJoinRankPane();
  ~ZMGJoinRankPane() override;

  const Ref<GameList>& list() const { return list_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  Ref<GameList> list_;
};

}  // namespace pelor::ui::guild
