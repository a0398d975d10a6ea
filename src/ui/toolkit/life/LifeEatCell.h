#pragma once

#include "game/records/LifeDB.h"
#include "ui/toolkit/lists/DefaultListItemRenderer.h"

namespace pelor {

class GameLabel;
class Image;
class LifeIcon;

/// What the rows of a `LifeEatList` read from their list's argument: the mode and the stones
/// chosen, in the order chosen.
struct LifePick : public Object {
  int mode = 1;
  RecordList<LifeDB> chosen;

  bool isChosen(const Ref<LifeDB>& stone) const;
};

/// A stone of the picker: icon, name, what it gives as food (feeding) or its experience (putting
/// on), and a check mark while it is chosen.
class LifeEatCell : public CellOf<LifeDB> {
 public:
  static constexpr double Width = 240;
  static constexpr double Height = 75;

  LifeEatCell();
  ~LifeEatCell() override;

  bool isChecked() const;

 protected:
  void initialize() override;
  void commitData() override;

 private:
  Ref<LifePick> pick() const;

  Ref<LifeIcon> icon_;
  Ref<GameLabel> name_;
  Ref<GameLabel> line_;
  Ref<Image> check_;
};

}  // namespace pelor
