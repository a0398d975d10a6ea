#pragma once

#include <optional>
#include <vector>

#include "game/services/passport/ServerEntry.h"
#include "ui/toolkit/popups/NoticeBox.h"

namespace pelor::ui::login {

/// The server picker: the last login above, and all servers below. Its only way out is to pick one.
class ServerList : public NoticeBox {
 public:
  ServerList(const std::vector<ServerEntry>& servers, Callback<void(const ServerEntry&)> picked);

  /// False if it would show no row. A new device of world 1 is not offered the whole list.
  bool hasRows() const { return lastLogin_ || !offered_.empty(); }

 protected:
  void onCreate() override;

 private:
  void addHeading(double y, const std::string& text);
  void pick(ServerEntry server);

  std::optional<ServerEntry> lastLogin_;
  /// A realm was played, even one that the list no longer holds.
  bool played_ = false;
  std::vector<ServerEntry> offered_;
  Callback<void(const ServerEntry&)> picked_;
};

}  // namespace pelor::ui::login
