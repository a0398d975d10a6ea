#pragma once

#include <string>

// What icons and name labels ask of the things they show, so that they need not know their classes.

namespace pelor {

/// Something with a name in the colour of its quality.
class IName {
 public:
  virtual ~IName() = default;

  virtual std::string name() const = 0;
  /// What `Common::ItemColor` takes.
  virtual int qualitycolor() const = 0;
  /// The step within that colour, shown as "+2".
  virtual int qualityLevel() const = 0;
};

/// Something that can be drawn as an icon. Pictures are named by their logical paths.
class IiconBaseData {
 public:
  virtual ~IiconBaseData() = default;

  /// The icon, or its grey variant.
  virtual std::string url(bool disabled) const = 0;
  virtual int qualitycolor() const = 0;
  /// The frame.
  virtual std::string qualityurl() const = 0;
  /// A picture laid over the icon; empty for none.
  virtual std::string maskurl() const = 0;
  virtual int countNum() const = 0;
};

/// Something whose icon also shows a level and stars.
class IRole {
 public:
  virtual ~IRole() = default;

  virtual int level() const = 0;
  virtual int star() const = 0;
};

}  // namespace pelor
