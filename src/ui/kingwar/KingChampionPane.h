#pragma once

#include <vector>

#include "ui/toolkit/lists/DefaultListItemRenderer.h"
#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor {
class GameList;
}  // namespace pelor

namespace pelor::ui::kingwar {

/// The three teams that fight the player's knockout bouts, popped up by the main window.
class KingChampionPane : public DialogFrame {
 public:
  static constexpr double Width = 644;
  static constexpr double Height = 442;

  KingChampionPane();
  ~KingChampionPane() override;

  const Ref<GameList>& list() const { return list_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  Ref<GameList> list_;
};

}  // namespace pelor::ui::kingwar
