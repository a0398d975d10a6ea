#pragma once

#include <string>

#include "ui/toolkit/labels/GameLabel.h"

namespace pelor::ui::wonderful {

/// The description of a timed event: its sheet's or the server's text with its values filled in,
/// as markup that wraps at 650. Each backslash followed by "n" breaks the line.
class WonderfulDesc : public GameLabel {
 public:
  static constexpr double Width = 650;

  WonderfulDesc();

  void init(const Ref<Object>& entry);
  void setDescription(std::string text);

  /// The text of an entry, before its line breaks are made.
  static std::string describe(const Ref<Object>& entry);
};

}  // namespace pelor::ui::wonderful
