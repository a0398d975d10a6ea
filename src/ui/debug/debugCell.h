#pragma once

#include <string>
#include <vector>

#include "engine/controls/input/TextInput.h"
#include "engine/display/Sprite.h"

namespace pelor::ui::debug {

/// A row of the GM window: one or two number inputs, and a button that acts on them.
class debugCell : public Sprite {
 public:
  struct Command {
    std::string (*label)();
    Point position;
    /// Whether the inputs take a minus sign.
    bool isSigned;
    int inputCount;
    /// The second value is 0 for a row with one input.
    void (*action)(int first, int second);
  };

  explicit debugCell(const Command& command) : command_(command) {}

 protected:
  void onCreate() override;

 private:
  void send();

  Command command_;
  std::vector<Ref<TextInput>> inputs_;
};

}  // namespace pelor::ui::debug
