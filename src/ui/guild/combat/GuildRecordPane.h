#pragma once

#include "ui/toolkit/popups/DialogFrame.h"

namespace pelor {
class GameLabel;
class GameList;
}  // namespace pelor

namespace pelor::ui::guild {

/// The guild's record of hand-outs from the storehouse, in the order that the server keeps it.
/// A refused request leaves it empty below its title.
class GuildRecordPane : public DialogFrame {
 public:
  static constexpr double Width = 565;
  static constexpr double Height = 414;

  GuildRecordPane();
  ~GuildRecordPane() override;

  /// Null until records have come.
  const Ref<GameList>& list() const { return list_; }
  /// Shown when the guild has no records.
  const Ref<GameLabel>& emptyText() const { return empty_; }

 protected:
  void onCreate() override;
  void onDispose() override;

 private:
  Ref<GameList> list_;
  Ref<GameLabel> empty_;
};

}  // namespace pelor::ui::guild
