#pragma once

#include <string>
#include <vector>

#include "game/model/heroes/RoleManager.h"
#include "game/records/ObjBase.h"
#include "game/records/RecordsFwd.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class EnterCombatBase;
class FormationDate;
class GameImageButton;
class GameLabel;
class GameList;
class Quad;
}  // namespace pelor

namespace pelor::ui::formation {

class CombatLable;
class FormationRoleSprite;

/// Where the player arranges up to five heroes, one of them perhaps a guild member's mercenary, for
/// the fight that a request describes. It checks the line-up against the kind's rules, saves it as
/// the kind's stored team when it changed, and then starts the fight, sends the kind's own
/// request, or hands the line-up to the request's hook.
///
/// Mode screens pop it up with a new request. It closes itself once the fight is under way (or the
/// kind's request or hook accepted the line-up), and its close button reopens the window the
/// player came from. A refused save or start leaves it open with its line-up.
///
/// A subclass (the expedition's) changes the kind rules through the virtual members below:
/// `getSelectRole` fills `selectRoleList_` once, and `changeIndex` fills `formationList_` with
/// `FormationDate`s for each tab, through `listOwnHeroes`, `requestMercenaries` or
/// `showMercenaries` and the cells of `setHeroRows` and `setMercenaryRows`. Cells tell their taps
/// with `announceTap` and ask `standsOnStage`. The start checks and the requests are the same for
/// all.
class FormationLayer : public GameWindows {
 public:
  static constexpr int MAX_SELECT_COUNT = 5;

  explicit FormationLayer(Ref<EnterCombatBase> combatBase);
  ~FormationLayer() override;

  const Ref<EnterCombatBase>& combatBase() const { return combatBase_; }

  double width() const override { return 800; }
  double height() const override { return 450; }

  /// Takes the window off the pop-up layer and disposes it. It reopens nothing.
  void close() override;
  /// Hands the line-up to the request's hook, and closes when the hook accepted it.
  void startMineral();

  // What the window holds, for screens that build on it and for tests.
  const std::vector<Ref<FormationDate>>& slots() const { return selectRoleList_; }
  const Ref<FormationDate>& mercenary() const { return guild_; }
  const Ref<GameList>& formationList() const { return formationList_; }
  const Ref<FormationRoleSprite>& roleSprite() const { return roleSprite_; }
  const Ref<CombatLable>& scoreLabel() const { return score_; }
  const Ref<GameList>& fateIcons() const { return fateIcons_; }
  const Ref<GameImageButton>& startButton() const { return start_; }
  const Ref<GameImageButton>& closeButton() const { return close_; }
  bool isSaving() const { return UpdateFormationQuad_ != nullptr; }

  /// Whether an entry stands on the stage.
  bool isOnStageEntry(const Ref<FormationDate>& entry) const;

 protected:
  static constexpr int GuildMercenaryType = 1;

  void initialize() override;
  /// Leaves the five first slots in `selectRoleList_`, empty ones as null. Called once, after the
  /// tabs have listed tab 0 and before the stage exists.
  virtual void getSelectRole();
  /// Reopens the window the player came from, and closes.
  virtual void closeHander();
  /// Puts the slots in stance order and shows them on the stage, with their fates and score.
  virtual void updataRoleMovie();
  void changeIndex(int oldIndex, int nowIndex) override;
  bool checkIndex(int oldIndex, int nowIndex) override;

  // Kind rules.

  /// The kind's line under the list, or "".
  virtual std::string promptLine() const;
  virtual bool hasCloseButton() const;
  /// Whether the guild's mercenaries have a tab.
  virtual bool hasMercenaryTab() const;
  /// Own heroes, for any tab but the mercenaries'.
  virtual void listOwnHeroes();
  /// Asks the server for the guild's mercenaries, and shows them unless the player has moved on.
  void requestMercenaries();
  /// Lists the mercenaries, in their order, as their cells.
  virtual void showMercenaries(const RecordList<GuildMercenaryDB>& mercenaries);
  virtual void setHeroRows(const std::vector<Ref<FormationDate>>& entries);
  virtual void setMercenaryRows(const std::vector<Ref<FormationDate>>& entries);
  /// Keeps only the heroes of the kind's faction, where it has one.
  void applyFactionFilter(std::vector<Ref<FormationDate>>& entries) const;

  // List helpers.

  static int mercenaryListSort(const Ref<FormationDate>& a, const Ref<FormationDate>& b);
  static std::vector<Ref<FormationDate>> roleToformationDateList(const RecordList<Role>& roles);
  static RecordList<Role> formationDateToRoleList(const std::vector<Ref<FormationDate>>& entries);
  static int roleListSort(const Ref<FormationDate>& a, const Ref<FormationDate>& b);

  void onDispose() override;

  Ref<EnterCombatBase> combatBase_;
  int combatType_;
  int configType_;
  Ref<GameList> formationList_;
  Ref<FormationRoleSprite> roleSprite_;
  /// Five slots in stance order, null for an empty one.
  std::vector<Ref<FormationDate>> selectRoleList_;
  /// -1 before the tabs are set.
  int typeSelectIndex_ = -1;

 private:
  void addCloseButton();
  void onEntryTapped(Event& event);
  void takeOff(const Ref<FormationDate>& entry);
  void onFigureTapped(const Ref<FormationDate>& entry);
  void refresh();
  void showFateChanges(const std::vector<RoleManager::FormationFate>& fates);

  // The start, in the order of its checks.
  void onStart();
  void confirmHire();
  void send(int price);
  void saveAndStart(int price);
  void afterSave(int result, const std::vector<int>& savedIds);
  void onStartResult(int result);
  /// Lets the player leave a kind without a close button once a start was refused.
  void onRefused();
  std::vector<int> roleIds() const;
  int filledCount() const;
  void cover(bool covered);
  /// Brings back the window of that id, with its way back if this window was opened over it.
  void reopenWindow(int id);

  Ref<GameLabel> prompt_;
  Ref<GameList> fateIcons_;
  Ref<CombatLable> score_;
  Ref<GameImageButton> start_;
  Ref<GameImageButton> close_;
  int haveMaxRole_ = 0;
  std::vector<int> lastOpenFateId_;
  bool isOpenFate_ = true;
  Ref<Quad> UpdateFormationQuad_;
  Ref<FormationDate> guild_;
  /// Counts the mercenary lists asked for, so that only the latest answer is shown.
  int mercenaryAsks_ = 0;
};

}  // namespace pelor::ui::formation
