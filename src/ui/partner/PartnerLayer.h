#pragma once

#include <array>

#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class ComposeDate;
class GameButton;
class GameImageButton;
class GameLabel;
class Image;
class ItemDB;
class NamePane;
class PartnerPaneBase;
class RoelMovieClip;
class Role;
class Star;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::partner {

class EquipIcon;
class EvolutionBtn;
class ExpBar;
class ItemResIconLable;

/// One owned hero: its figure, stars, six equipment slots and a pane on the right (the card, the
/// properties, the spells or the role-talent tree). Here its stars rise step by step for soul
/// stones, its slots fill, its quality rises once all six are filled, and its awakening and the
/// sources of its soul stones open.
///
/// Its argument is a `ComposeDate`, whose `openType` says what to reopen on the way back from the
/// campaign map. What a reply changes reaches the hero even after the window has gone; the window
/// itself only redraws while it is shown.
class PartnerLayer : public GameWindows {
 public:
  // The panes, by the ids of their buttons.
  static constexpr int PropPane = 0;
  static constexpr int SpellPane = 1;
  static constexpr int GemPane = 2;
  static constexpr int TalentPane = 3;
  static constexpr int CardPane = 4;
  /// Not a pane: the fate window.
  static constexpr int FateButton = 5;
  static constexpr int RoleTalentPane = 6;

  PartnerLayer();
  ~PartnerLayer() override;

  void setData(Value data) override;

  const Ref<ComposeDate>& record() const { return composedate_; }
  int paneShown() const { return creatIndex_; }
  const Ref<PartnerPaneBase>& rightPane() const { return rightPane_; }
  const std::array<Ref<EquipIcon>, 6>& slots() const { return equipList_; }
  const Ref<GameButton>& starButton() const { return upRankBtn_; }
  const Ref<EvolutionBtn>& evolutionButton() const { return evolutionBtn_; }
  const Ref<GameImageButton>& awakenButton() const { return awakenBtn_; }
  const Ref<GameButton>& spellButton() const { return spellBtn_; }
  const Ref<GameButton>& talentButton() const { return talentBtn_; }
  /// Absent while the role talents are closed to the player.
  const Ref<GameImageButton>& roleTalentButton() const { return roleTalentBtn_; }
  const Ref<GameImageButton>& fateButton() const { return fateBtn_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  const Ref<Role>& hero() const;
  bool isShown() const;

  void buildFigure();
  void buildButtons();
  void buildSlots();
  void creatPane(int id);
  void onPaneButton(int id);
  void openInitially();

  /// Redraws everything; a slot of 0 or more plays its wear effect.
  void updataPartnerLayer(int slot = -1);
  void refeshStarContent();
  void addPropUpPane();

  void onStarUp();
  void sendStar(bool isNewStar);
  void onStar(const Ref<Role>& hero, bool isNewStar, int result, int star, int step);

  void onSlot(int slot, const Ref<ItemDB>& item);
  void onComposeChanged(bool changed, int slot);
  void equip(const Ref<Role>& hero, const Ref<ItemDB>& item, int slot);

  void onQualityUp();
  void showSources();
  void showAwaken();

  Ref<ComposeDate> composedate_;
  Ref<NamePane> rolename_;
  Ref<RoelMovieClip> roleImg_;
  Ref<GameLabel> levelLable_;
  Ref<Star> startGroup_;
  Ref<ItemResIconLable> soulIcon_;
  Ref<ItemResIconLable> soulAllIcon_;
  std::array<Ref<EquipIcon>, 6> equipList_;
  Ref<TitleLabel> combatTitalLable_;
  Ref<TitleLabel> expTitleLable_;
  Ref<EvolutionBtn> evolutionBtn_;
  Ref<ExpBar> expbar_;
  Ref<GameButton> upRankBtn_;
  Ref<ItemResIconLable> useIconLabel_;
  Ref<Image> maxstarImg_;
  Ref<PartnerPaneBase> rightPane_;
  Ref<GameButton> propBtn_;
  Ref<GameButton> spellBtn_;
  Ref<GameButton> talentBtn_;
  Ref<GameImageButton> awakenBtn_;
  Ref<GameImageButton> roleTalentBtn_;
  Ref<GameImageButton> fateBtn_;
  /// The player has agreed once, in this window, to spend wandering souls.
  bool isNeedCurrnetMsg_ = false;
  int creatIndex_ = -1;
  InFlight equipping_;
  InFlight evolving_;
};

}  // namespace pelor::ui::partner
