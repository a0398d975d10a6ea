#pragma once

#include <cstdint>

#include "game/data/DisplayData.h"
#include "game/records/base/PlayerEquipmentDBBase.h"

namespace pelor {

/// A piece of the equipment that strengthens every hero. An accessor that has to read a missing row
/// throws `Error`.
class PlayerEquipmentDB : public PlayerEquipmentDBBase, public IiconBaseData, public IName {
 public:
  static constexpr int MaxLevel = 5;

  /// Takes the outcome of an upgrade. The heroes' properties are then out of date.
  void refashInfo(int level, int exp);
  bool isMaxLevel() const { return Level >= MaxLevel; }
  /// The experience from the start of the current level to `MaxLevel`.
  std::uint32_t topExp() const;

  int quality() const { return Level; }
  std::string name() const override { return Model->Name; }
  int qualitycolor() const override { return Level; }
  int qualityLevel() const override { return 0; }
  std::string url(bool disabled) const override;
  std::string qualityurl() const override;
  std::string maskurl() const override { return {}; }
  int countNum() const override { return 1; }
};

}  // namespace pelor
