#pragma once

#include "engine/base/Callback.h"
#include "ui/toolkit/popups/DialogFrame.h"
#include "ui/toolkit/requests/InFlight.h"

namespace pelor {
class GameButton;
class TextInput;
}  // namespace pelor

namespace pelor::ui::guild {

/// Founds a guild for 1000 gold. The name is checked for forbidden characters and its width
/// before anything is asked; the server may still refuse it, and the pane then stays with the name.
/// On success it calls back and closes.
class CreatGuild : public DialogFrame {
 public:
  static constexpr double Width = 320;
  static constexpr double Height = 210;
  static constexpr int price = 1000;
  static constexpr std::size_t longestName = 12;

  explicit CreatGuild(Callback<void()> onCreated);
  ~CreatGuild() override;

  const Ref<TextInput>& input() const { return input_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void confirm();
  void close();

  Callback<void()> onCreated_;
  Ref<TextInput> input_;
  Ref<GameButton> confirm_;
  InFlight creating_;
};

}  // namespace pelor::ui::guild
