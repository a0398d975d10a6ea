#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor {
class TextInput;
}

namespace pelor::ui::guild {

/// Edits the guild's notice, of at most 50 characters and no carriage return. Saving hands the
/// text to the caller and closes; the caller sends it.
class EditorGuildMsg : public DialogFrame {
 public:
  static constexpr double Width = 400;
  static constexpr double Height = 260;
  static constexpr std::size_t longestNotice = 50;

  EditorGuildMsg(std::string text, Callback<void(const std::string&)> onSave);
  ~EditorGuildMsg() override;

  const Ref<TextInput>& input() const { return input_; }

 protected:
  void onCreate() override;

 private:
  void save();

  std::string text_;
  Callback<void(const std::string&)> onSave_;
  Ref<TextInput> input_;
};

}  // namespace pelor::ui::guild
