#pragma once

#include <optional>

#include "engine/base/Callback.h"
#include "game/data/EntityId.h"
#include "game/records/GuildBankItemDB.h"
#include "ui/toolkit/popups/DialogFrame.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {
class Event;
class GameButton;
class GameLabel;
class GameList;
class GuildMemberDB;
}  // namespace pelor

namespace pelor::ui::guild {

/// The chairman's hand-out of storehouse items to one member: units move one a tap from the
/// stock into the picked grid (at most six kinds) and back, the chosen member's requests are
/// marked on the tiles, and the confirmed pairs go to the server. While a hand-out is asked for,
/// grids, member list and button stand still, so that its reply applies to what was sent. Counts
/// change only here until a hand-out succeeds; `closed` runs once the pop-up has gone.
class GuildAllocatePane : public DialogFrame {
 public:
  static constexpr double Width = 700;
  static constexpr double Height = 435;
  static constexpr int MaxKinds = 6;

  GuildAllocatePane(RecordList<GuildBankItemDB> items, Callback<void()> closed);
  ~GuildAllocatePane() override;

  /// Both null while the stock handed over was empty.
  const Ref<GameList>& stockGrid() const { return stock_; }
  const Ref<GameList>& pickedGrid() const { return picked_; }
  const Ref<GameList>& members() const { return members_; }
  const Ref<GameButton>& allocateButton() const { return allocate_; }

  RecordList<GuildBankItemDB> stockEntries() const;
  RecordList<GuildBankItemDB> pickedEntries() const;

  /// Moves one unit of the entry out of the stock (mode 1) or back (mode -1).
  void move(int mode, const Ref<GuildBankItemDB>& entry);
  /// As a tap on the hand-out button.
  void allocate();

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void onItemChange(Event& event);
  void onMemberChange();
  void send(const Ref<GuildMemberDB>& receiver);
  void onAllocated(const EntityId& receiver);
  void freeze(bool frozen);
  void onClose();

  RecordList<GuildBankItemDB> items_;
  Callback<void()> closed_;
  Ref<GameList> stock_;
  Ref<GameList> picked_;
  Ref<GameList> members_;
  Ref<GameButton> allocate_;
  Ref<GuildMemberDB> member_;
  InFlight allocating_;
};

}  // namespace pelor::ui::guild
