#pragma once

#include <array>

#include "engine/base/Callback.h"
#include "game/records/ResourceDB.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
class AnimationPack;
class GameButton;
class Role;
}  // namespace pelor

namespace pelor::ui::talent {

class StrengTalentPracticeProgress;

/// One way to strengthen: once or ten times, with its prices in silver and talent stones.
class StrengthenData {
 public:
  StrengthenData(int count, int talentIndex);

  int count() const { return count_; }
  int talentIndex() const { return talentIndex_; }
  /// Silver first, then stones.
  const RecordList<ResourceDB>& coustList() const { return coustList_; }
  std::string buttonName() const;

 private:
  int count_;
  int talentIndex_;
  RecordList<ResourceDB> coustList_;
};

/// A strip with the prices of one way and its button.
class StrengtheningCell : public SpritePane {
 public:
  static constexpr double Width = 310;
  static constexpr double Height = 100;

  StrengtheningCell(StrengthenData date, Ref<AnimationPack> amk);

  Callback<void(const StrengthenData&)> strengthening;

  void updateBtnIsEnabled(bool value);
  const Ref<GameButton>& button() const { return updataBtn_; }
  const StrengthenData& date() const { return date_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  StrengthenData date_;
  Ref<AnimationPack> amk_;
  Ref<GameButton> updataBtn_;
};

/// Rerolls one property of a talent for silver and stones, once or ten times in one request. A
/// roll that the server holds back is kept in the player's record until the player keeps or
/// gives it up, here or at the next opening of any strengthening pane. What a reply settles
/// reaches the hero and the record whether or not the pane is still shown; the pane shown then
/// plays it if it shows that property. The requests in flight are the player's, not the pane's
/// (`TalentRequests`). Its close brings back the practice pane.
class StrengtheningTalentPane : public SpritePane {
 public:
  static constexpr double Width = 586;
  static constexpr double Height = 389;

  StrengtheningTalentPane(Ref<Role> role, int talentIndex, int proIndex, Ref<AnimationPack> amk);
  ~StrengtheningTalentPane() override;

  /// As a tap on the button of the way `count` (1 or 10).
  void strengthen(int count);
  /// A request is out, or a held roll awaits the player.
  bool isSend() const;

  const std::array<Ref<StrengtheningCell>, 2>& buttonList() const { return buttonList_; }
  const Ref<StrengTalentPracticeProgress>& progress() const { return proProgress_; }

 protected:
  void onCreate() override;
  void onAddedToStage() override;
  void onDispose() override;

 private:
  void onStrengthen(const StrengthenData& data);
  void askPending();
  void onStrengthened(const Ref<Role>& hero, int talentIndex, int proIndex, int count, int result,
                      int value);
  void decide(bool keep);
  void showOutcome(int value, int count);
  void updateButtons();
  void close();
  bool isShown() const;
  /// The strengthening pane on screen now, if any: this one or another opened since.
  static Ref<StrengtheningTalentPane> shownPane();
  bool showsProperty(const Ref<Role>& hero, int talentIndex, int proIndex) const;

  Ref<AnimationPack> amk_;
  Ref<Role> role_;
  int talentIndex_;
  int proIndex_;
  Ref<StrengTalentPracticeProgress> proProgress_;
  std::array<Ref<StrengtheningCell>, 2> buttonList_;
  /// A held roll's question is open.
  bool asking_ = false;
  bool hasAsked_ = false;
};

}  // namespace pelor::ui::talent
