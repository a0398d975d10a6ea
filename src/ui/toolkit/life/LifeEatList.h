#pragma once

#include "engine/base/Callback.h"
#include "game/records/LifeDB.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {

class GameButton;
class GameList;
class LifeBussiness;
struct LifePick;

/// The picker of stones from the life bag: one to put on (`Equip`), or up to five to feed to
/// another stone (`Eat`). It rebuilds its rows whenever the bag changes, which empties the choice,
/// so what it hands to `callFun` are always records of the bag as it stands.
///
/// It does not close itself: its owner removes or rebuilds it.
class LifeEatList : public SpritePane {
 public:
  static constexpr int Equip = 1;
  static constexpr int Eat = 2;
  static constexpr double Width = 275;
  static constexpr double Height = 354;

  /// `life` is the stone fed, absent when putting on; `selecteType` the slot, -1 for every one.
  explicit LifeEatList(Ref<LifeDB> life = nullptr, int listType = Equip, int selecteType = -1);
  ~LifeEatList() override;

  /// Confirmed with a choice that is not empty.
  Callback<void(const RecordList<LifeDB>&)> callFun;
  /// Told the experience that the choice would give.
  Ref<LifeBussiness> dispather;

  /// Rebuilds the rows from the bag and empties the choice.
  void update();
  /// The stone fed, when the server has sent it as a new record.
  void setLife(Ref<LifeDB> life) { life_ = std::move(life); }

  const RecordList<LifeDB>& rows() const { return rows_; }
  const RecordList<LifeDB>& chosen() const;
  int limit() const;
  /// As a tap on the row of the stone.
  void choose(const Ref<LifeDB>& stone);
  void autoAdd();
  void confirm();

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  bool isFull() const;
  void announce();
  void redraw();

  Ref<LifeDB> life_;
  int mode_;
  int slot_;
  int most_;
  RecordList<LifeDB> rows_;
  Ref<LifePick> pick_;
  Ref<GameList> list_;
};

/// The experience that the stones give as food.
int eatExpOf(const RecordList<LifeDB>& stones);

}  // namespace pelor
