#pragma once

#include <string>

#include "engine/base/EventDispatcher.h"
#include "game/records/GuildMemberDB.h"
#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor {
class GameButton;
}

namespace pelor::ui::guild {

/// The leaders' menu of the guild window: the applications, the notice and leaving. An edited
/// notice goes to the window as `Update`, with the text, and the menu closes.
class ManageTip : public ScaleDisplayObjectAnimatable {
 public:
  static constexpr EventType Update = "update";
  static constexpr double Width = 220;
  static constexpr double Height = 200;

  ManageTip(std::string notice, RecordList<GuildMemberDB> members);
  ~ManageTip() override;

 protected:
  void addToStageHandler() override;

 private:
  void refreshDot();
  void openApplications();
  void editNotice();
  void onNotice(const std::string& text);
  void leave();
  void close();

  std::string notice_;
  RecordList<GuildMemberDB> members_;
  Ref<GameButton> applications_;
  bool built_ = false;
};

}  // namespace pelor::ui::guild
