#pragma once

#include <vector>

#include "ui/collection/BookList.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameButton;
class GameLabel;
class GameList;
class TriggeredIcon;
}  // namespace pelor

namespace pelor::ui::collection {

/// The newbie book: the next entries to claim with a locked glimpse of the one after, and the
/// selected entry's text and rewards. Entries are claimed strictly in order, each once the campaign
/// has reached its level; the window closes when the last has been claimed.
class CollectionLayer : public GameWindows {
 public:
  const Ref<GameList>& list() const { return list_; }
  /// Absent once the book has no entry left.
  const Ref<GameButton>& claimButton() const { return claim_; }
  const std::vector<Ref<TriggeredIcon>>& rewardIcons() const { return rewards_; }
  const Ref<GameLabel>& description() const { return description_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void fillList();
  void onSelect();
  void show(const Row<SheetNewbieBooksData>& entry);
  void clearDetail();
  void claim();
  void onClaimed(int result, int claimedId);

  BookList book_;
  Ref<GameList> list_;
  Ref<GameLabel> description_;
  Ref<GameLabel> rewardCaption_;
  std::vector<Ref<TriggeredIcon>> rewards_;
  Ref<GameButton> claim_;
  InFlight claiming_;
};

}  // namespace pelor::ui::collection
