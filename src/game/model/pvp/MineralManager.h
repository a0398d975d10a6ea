#pragma once

#include <vector>

#include "engine/base/Callback.h"
#include "game/model/common/ModelManager.h"
#include "game/records/ObjBase.h"

namespace pelor {

class MineralResDB;

/// The mines: the page being looked at, the mines that the player occupies or steals from, and the
/// requests of the mode apart from its fights. An area is also called a type. A refused request
/// changes nothing.
///
/// Announces `UPDATE_MYMINERALINFO`, `UPATE_MINERALINFO` (with the mine, if just one has changed),
/// `UPDATE_CURRENTPAGE` (with the page), `UPATE_MINERALINFOPAGE` and `UPDATE_CURRENTTYPE` (with the
/// area).
class MineralManager : public ModelManager {
 public:
  using Mines = RecordList<MineralResDB>;

  /// How long a steal and slavery last, in seconds.
  static constexpr int StealMineralTime = 1800;
  static constexpr int SlavelMineralTime = 3600;
  static constexpr int FreeStealsPerDay = 5;
  /// Mines on a page.
  static constexpr int PAGECOUNT = 5;
  static constexpr int EVERYPAGECOUNT = PAGECOUNT;

  // What the player is to a mine.
  static constexpr int MineralIdentityNoRelationship = 0;
  static constexpr int MineralIdentityOccupy = 1;
  static constexpr int MineralIdentityThief = 2;
  static constexpr int MineralIdentitySlave = 3;
  static constexpr int MineralIdentityHaveThief = 4;  ///< its occupier, while it has a thief

  /// Binds the pushes. Call it once.
  void init();

  // The player's mines

  /// Fetches the two lists below.
  void getSelfMineralInfo();
  const Mines& selfMineralInfo() const { return occupied_; }
  /// Where the player is thief or slave.
  const Mines& selfThiefInfo() const { return raided_; }
  /// The ids of the heroes that are busy in any of them.
  const std::vector<int>& isInCombatRoleList() const { return engagedRoles_; }
  int getIdentityByMindralInfo(const Ref<MineralResDB>& mine) const;

  void OccupyMineral(int id, const std::vector<int>& roleList);
  void stealMineral(int id, const std::vector<int>& roleList);
  void extendedOccupy(int id);
  void cancelOccupyMineral(int id);

  // Browsing. Pages count from 0.

  /// Fetches a page and makes it the current one. The area -1 stands for the current area.
  /// `refused` runs when the server declines, which leaves page and area as they were.
  void getMineralInfoByIndex(int page, int type = -1, Callback<void()> refused = {});
  /// Lets the server search the current area, and turns to the page that it finds.
  void foundMineral();
  /// The mines of the current page.
  const Mines& mineralList() const { return page_; }
  Ref<MineralResDB> getMindealById(int id) const;
  int getTotalPage() const { return totalPage_; }
  /// -1 until the first page has come.
  int getCurrentPage() const { return currentPage_; }
  /// The position of a mine in its area; 0 for an unknown one.
  int getIndexById(int id) const;
  int getPageById(int id) const { return getIndexById(id) / PAGECOUNT; }
  /// Both tell whether anything has changed.
  bool updateCurrentPage(int page);
  bool updateCurrentType(int type);

 private:
  void setOwnMines(const Mines& occupied, const Mines& raided);
  void onOccupied(int result, const Mines& occupied);
  void onStealStarted(int result, const Mines& raided);
  void onFound(int result, int id, int page, const Mines& mines);
  void updateMine(const Ref<MineralResDB>& mine);
  void clearExtensions();
  void setBusy(bool busy);

  Mines occupied_;
  bool hasOwnMines_ = false;
  Mines raided_;
  std::vector<int> engagedRoles_;
  Mines page_;
  bool hasPage_ = false;
  int totalPage_ = 0;
  int currentType_ = -1;
  int currentPage_ = -1;
  bool isBusy_ = false;
};

}  // namespace pelor
