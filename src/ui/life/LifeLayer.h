#pragma once

#include <array>

#include "game/records/LifeDB.h"
#include "game/records/Role.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameList;
class LifeEatList;
class NamePane;
class RoelMovieClip;
class Star;
class GameLabel;
class TitleLabel;
}  // namespace pelor

namespace pelor::ui::life {

class LifeEquipIcon;
class LifeSuit;

/// The life window: the heroes by combat power on the left, and on the right the chosen hero with
/// its six life slots, its suit, the life score and the ways to the life bag, shop and gamble.
/// An empty slot that the bag can fill opens the picker; a worn stone opens its pop-up.
///
/// One putting on is asked at a time, with the player's other stone requests, also from a window
/// opened again; its reply is written for the hero and stone of its send.
class LifeLayer : public GameWindows {
 public:
  LifeLayer();
  ~LifeLayer() override;

  const Ref<GameList>& heroList() const { return list_; }
  Ref<Role> hero() const;
  const std::array<Ref<LifeEquipIcon>, Role::LifeSlots>& slots() const { return slots_; }
  const Ref<LifeSuit>& suit() const { return suit_; }
  /// Absent while no picker is open.
  const Ref<LifeEatList>& picker() const { return picker_; }

  /// Redraws the chosen hero and every cell.
  void listChangeHandler();

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void buildHero();
  void buildSlots();
  void buildButtons();
  void onSelect();
  void iconClickFun(int index, const Ref<LifeDB>& life);
  void eatListCallBack(const RecordList<LifeDB>& list);

  Ref<GameList> list_;
  Ref<Role> shown_;
  Ref<NamePane> name_;
  Ref<RoelMovieClip> figure_;
  Ref<GameLabel> level_;
  Ref<Star> stars_;
  Ref<TitleLabel> power_;
  Ref<LifeSuit> suit_;
  std::array<Ref<LifeEquipIcon>, Role::LifeSlots> slots_;
  Ref<LifeEatList> picker_;
};

}  // namespace pelor::ui::life
