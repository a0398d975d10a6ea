#pragma once

#include <set>

#include "game/records/GuildBankItemDB.h"
#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor {
class Event;
class GameButton;
class GameLabel;
class GameList;
}  // namespace pelor

namespace pelor::ui::guild {

/// The guild's storehouse: what the guild holds in common, the members' requests for it, and the
/// player's own, up to two kinds. The chairman hands items out from here, and everybody reads the
/// record of hand-outs. Its content changes only by its own requests and by the reload after each
/// hand-out; it hears no push.
class GuildBagPane : public DialogFrame {
 public:
  static constexpr double Width = 565;
  static constexpr double Height = 414;
  static constexpr int MaxRequests = 2;

  GuildBagPane();
  ~GuildBagPane() override;

  /// How many more kinds the player may ask for.
  static int remainingRequests();
  /// Soul stones, then consumables, then the rest; higher quality first within each. Entries of
  /// items that the sheet does not know are left out.
  static RecordList<GuildBankItemDB> storehouseOrder(const RecordList<GuildBankItemDB>& items);

  /// The entries of the last reply, in storehouse order; empty before it.
  const RecordList<GuildBankItemDB>& items() const { return items_; }
  /// Null while the storehouse is empty or has not answered.
  const Ref<GameList>& list() const { return list_; }
  const Ref<GameLabel>& counter() const { return counter_; }
  /// Only for the chairman.
  const Ref<GameButton>& allocateButton() const { return allocate_; }
  const Ref<GameButton>& recordsButton() const { return records_; }

  /// Asks for the stock again and shows it when it comes.
  void reload();
  /// As a tap on an entry's request button.
  void need(const Ref<GuildBankItemDB>& entry);

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void onItems(int result, const RecordList<GuildBankItemDB>& items,
               const std::optional<std::vector<WireInt>>& needed);
  void onNeedEvent(Event& event);
  void onNeeded(const Ref<GuildBankItemDB>& entry, int result);
  void redraw();
  void showEmpty();
  void openAllocation();
  void openRecords();

  RecordList<GuildBankItemDB> items_;
  Ref<GameList> list_;
  Ref<GameLabel> empty_;
  Ref<GameLabel> counter_;
  Ref<GameButton> allocate_;
  Ref<GameButton> records_;
  /// The item ids asked for and not yet answered.
  std::set<int> asking_;
};

}  // namespace pelor::ui::guild
