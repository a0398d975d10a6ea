#pragma once

#include <optional>

#include "engine/render/Geometry.h"
#include "game/records/GuildMemberDB.h"
#include "ui/guild/MemberList.h"
#include "ui/toolkit/chat/IPopFileMenu.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class DownMenuData;
class GameLabel;
class PlayerIcon;
class TouchEvent;
}  // namespace pelor

namespace pelor::ui::guild {

/// A member of the guild window's list: head, name, position and when last seen. A tap opens the
/// menu of what the player may do to that member: hand over the chairmanship, promote, demote,
/// expel, give a month card or write privately. The client checks ranks and quotas first; each
/// reply acts on the member that its request was for, whichever row shows it by then.
class GuildPayerCell : public CellOf<GuildMemberDB>, public IPopFileMenu {
 public:
  static constexpr double Width = 470;
  static constexpr double Height = 56;

  int popFileType() const override;
  bool clickTrue() const override { return true; }

  /// The text that says how long ago a member was last seen, `elapsed` seconds ago.
  static std::string awayText(int elapsed);

 protected:
  void initialize() override;
  void commitData() override;
  void TriggeredHander() override;

 private:
  std::optional<MemberList> list() const;
  void onTouch(TouchEvent& event);
  void handOver(const Ref<GuildMemberDB>& member);
  void promote(const Ref<GuildMemberDB>& member);
  void demote(const Ref<GuildMemberDB>& member);
  void expel(const Ref<GuildMemberDB>& member);
  void giveMonthCard(const Ref<GuildMemberDB>& member);
  void talk(const Ref<GuildMemberDB>& member);
  /// Draws the row again if it still shows the member.
  void redrawFor(const Ref<GuildMemberDB>& member);

  Ref<PlayerIcon> head_;
  Ref<GameLabel> name_;
  Ref<GameLabel> position_;
  Ref<GameLabel> state_;
  /// Where the last touch on the row was, on the stage.
  Point touchedAt_;
};

}  // namespace pelor::ui::guild
