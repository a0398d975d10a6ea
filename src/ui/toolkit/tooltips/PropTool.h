#pragma once

#include <string>

#include "game/data/Row.h"

namespace pelor {

struct SheetPropTypeData;

/// A property and an amount of it, for a line of text: `PropTool(id).porpName()`.
class PropTool {
 public:
  explicit PropTool(int id = 0, int value = 0) : id_(id), value_(value) {}

  void setProp(int id, int value) { *this = PropTool(id, value); }

  /// Both are empty for an id below 1 or without a row.
  Row<SheetPropTypeData> propSheet() const;
  std::string porpName() const;
  int porpValue() const { return value_; }

 private:
  int id_;
  int value_;
};

}  // namespace pelor
