#pragma once

#include <string>

namespace pelor {

/// The sound of a control: an asset in "sound/ui/".
class ClickSound {
 public:
  void setSound(std::string name) { sound_ = std::move(name); }

 protected:
  void playClickSound() const;

 private:
  std::string sound_ = "button";
};

}  // namespace pelor
