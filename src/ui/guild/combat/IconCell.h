#pragma once

#include "game/records/GuildBankItemDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {
class GameButton;
class GameLabel;
class TriggeredIcon;
class Image;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::guild {

/// A row of the storehouse: the item, how many are left, how many members asked for it, and on
/// the right the stamp of the player's own request or, while the player may ask for more, the
/// request button. A tap on the button raises `NeedEvent` on the list with the entry; the
/// storehouse sends the request.
class IconCell : public CellOf<GuildBankItemDB> {
 public:
  // The storehouse's width less the frame's border on either side.
  static constexpr double Width = 565 - 2 * 14;
  static constexpr double Height = 80;
  static constexpr EventType NeedEvent = "guild_bank_need";

  IconCell();
  ~IconCell() override;

  const Ref<GameButton>& needButton() const { return need_; }
  bool showsStamp() const;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  void onNeed();

  Ref<TriggeredIcon> icon_;
  Ref<GameLabel> name_;
  Ref<TitleLabel> remain_;
  Ref<GameLabel> requesters_;
  Ref<Image> stamp_;
  Ref<GameButton> need_;
};

}  // namespace pelor::ui::guild
