#pragma once

#include "engine/base/Callback.h"
#include "game/records/LifeDB.h"
#include "ui/toolkit/popups/SidePanePopUp.h"

namespace pelor {

class LifeBussiness;
class LifeEatList;
class LifeToopTipBase;
class Role;

/// The pop-up of one life stone: worn by a hero (feed it, take it off) or in the bag (feed it,
/// with the picker of food open from the start). The picker slides out beside the stone.
///
/// A worn stone whose quality has no levels shows without one, and can only be taken off.
///
/// One feeding or taking off is asked at a time, with the player's other stone requests
/// (`stoneRequest`), across all these pop-ups and windows. A feeding's reply is
/// written for the stones that were chosen when it was sent; when the server has sent the bag anew
/// meanwhile, the fed stone is followed to its new record. `callFun` runs on opening, after each
/// feeding and after taking off, with the stone as it now is.
class EquipLife : public SidePanePopUp {
 public:
  EquipLife(Ref<LifeDB> life, Ref<Role> role = nullptr,
            Callback<void(const Ref<LifeDB>&)> callFun = nullptr);
  ~EquipLife() override;

  const Ref<LifeDB>& life() const { return life_; }
  /// Absent until opened, and after the stone has been taken off.
  Ref<LifeEatList> picker() const;

  /// As the buttons do.
  void openPicker();
  void feed(const RecordList<LifeDB>& food);
  void takeOff();

 protected:
  void addToStageHandler() override;
  void onDispose() override;

 private:
  void onButton(const Event& event);
  /// In the bag, follows the stone to its record in a bag the server has sent, or closes when
  /// the stone has gone.
  void onBag();
  void onFed(const Ref<LifeDB>& fed, int bagPlace, const std::vector<int>& eaten,
             const RecordList<LifeDB>& food, int experience);
  void refresh();

  Ref<LifeDB> life_;
  Ref<Role> role_;
  Callback<void(const Ref<LifeDB>&)> callFun_;
  Ref<LifeBussiness> business_;
  Ref<LifeToopTipBase> tooltip_;
  /// In the bag: where the stone stood when last shown.
  int bagPlace_ = -1;
};

}  // namespace pelor
