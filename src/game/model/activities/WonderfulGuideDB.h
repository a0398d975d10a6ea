#pragma once

#include <string>
#include <utility>

#include "engine/base/Value.h"
#include "game/model/activities/WonderfulEntry.h"

namespace pelor {

/// A timed event that the server announces, and that leads to a window of its own. Times are Unix
/// seconds.
class WonderfulGuideDB : public WonderfulEntry {
 public:
  /// The server's text, or else that of the type's row, or else nothing.
  std::string title() const;
  std::string content() const;
  void setTitle(std::string title) { title_ = std::move(title); }
  void setContent(std::string content) { content_ = std::move(content); }

  double startTime = 0;
  double endTime = 0;
  /// How many seconds the entry stays listed after `endTime`.
  int delayTime = 0;
  /// For `Config::UrlActivity`, the address to open.
  Value data;

 private:
  std::string title_;
  std::string content_;
};

}  // namespace pelor
