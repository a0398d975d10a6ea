#pragma once

#include "game/model/chat/DownMenuData.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor {
class TextInput;
}

namespace pelor::ui::chat {

/// Chooses the private-chat partner: one of the recent partners, or a player found by name. The
/// choice goes to the model, which announces it; the pane then closes. A name that the server
/// does not know leaves it open.
class FoundPlayerPane : public SpritePane {
 public:
  static constexpr std::size_t longestName = 15;

  explicit FoundPlayerPane(Ref<DownMenuData> menudata);

  const Ref<TextInput>& nameInput() const { return input_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  void find();
  void choose(const std::string& name, EntityId id);
  void close();

  Ref<DownMenuData> menudata_;
  Ref<TextInput> input_;
};

}  // namespace pelor::ui::chat
