#pragma once

#include "engine/base/Callback.h"
#include "game/records/GuildDD.h"
#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor {
class TextInput;
}

namespace pelor::ui::guild {

/// Finds guilds by a part of their name, of 1 to 6 characters, and hands those found to the guild
/// list, closing itself; a search that the server refuses leaves it open.
class GuildFind : public DialogFrame {
 public:
  static constexpr double Width = 320;
  static constexpr double Height = 170;
  /// The field takes more than a search may hold.
  static constexpr std::size_t fieldLength = 12;
  static constexpr std::size_t longestSearch = 6;

  explicit GuildFind(Callback<void(const RecordList<GuildDD>&)> onFound);
  ~GuildFind() override;

  const Ref<TextInput>& input() const { return input_; }

 protected:
  void onCreate() override;

 private:
  void find();

  Callback<void(const RecordList<GuildDD>&)> onFound_;
  Ref<TextInput> input_;
};

}  // namespace pelor::ui::guild
