#pragma once

#include <string>

#include "engine/display/Sprite.h"

namespace pelor {

class TextInput;

namespace ui::login {

/// A caption and an input of one line, which shows a hint until something is typed.
class BoundInput : public Sprite {
 public:
  enum class Kind { Mail, Password };

  BoundInput(std::string title, Kind kind);
  ~BoundInput() override;

  /// As typed.
  std::string InputText() const;
  /// Whether the text can be an address or a password. If not, a red toast says so.
  bool check() const;

 protected:
  void onCreate() override;

 private:
  void darken();

  std::string title_;
  Kind kind_;
  Ref<TextInput> input_;
};

}  // namespace ui::login

}  // namespace pelor
