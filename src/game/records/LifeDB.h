#pragma once

#include "game/data/DisplayData.h"
#include "game/records/base/LifeDBBase.h"

namespace pelor {

struct SheetLifeExpData;

/// A life stone. Its accessors throw `Error` if it has no `Model`, or its quality has no levels.
class LifeDB : public LifeDBBase, public IiconBaseData, public IName {
 public:
  static constexpr int MaxLevel = 15;

  static Ref<LifeDB> create(int id, int exp = 0);

  /// Whether the stone has a row and its quality has levels: without, it has no level, and adds
  /// nothing to its hero.
  bool hasLevels() const;
  /// The row of the level that the stone has reached; the first row if it is below all of them.
  Row<SheetLifeExpData> sheetlifeExp() const;
  int level() const;
  /// The experience at which the next level begins; at the top, that of the last level.
  int maxExp() const;
  /// The experience at which `MaxLevel` begins.
  int topExp() const;
  /// The experience that the stone gives when it is fed to another.
  int eatExp() const;
  /// What the base value `prop` amounts to at the stone's level.
  int getlifePorpValue(double prop) const;

  std::string name() const override { return Model->Name; }
  /// 0, so no frame, for a quality that has no levels: one that the game does not know.
  int qualitycolor() const override;
  int qualityLevel() const override { return Model->Quality; }
  std::string url(bool disabled) const override;
  std::string qualityurl() const override;
  std::string maskurl() const override { return {}; }
  int countNum() const override { return 1; }
};

}  // namespace pelor
