#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

namespace pelor {
class Stage;
}  // namespace pelor

namespace pelor::test {

/// The windows and the modal pop-ups that play has had on the stage: each window by its id in the
/// window table, with its class, and each pop-up by its class.
class Reach {
 public:
  /// Notes what the stage shows now.
  void look(Stage& stage);
  /// Adds what another has seen.
  void add(const Reach& other);

  const std::map<int, std::string>& windows() const { return windows_; }
  const std::set<std::string>& popUps() const { return popUps_; }
  bool hasWindow(int id) const { return windows_.contains(id); }

  /// "2 windows: 91 ArenaLayer, 171 GuildLayer; 1 pop-up: ConfirmPopupPane".
  std::string describe() const;
  /// Adds a line for each window and pop-up to the file, each ending with the tag:
  /// "window 91 ArenaLayer TAG", "pop-up ConfirmPopupPane TAG".
  void appendTo(const std::string& path, std::string_view tag) const;

  /// The windows on the stage now, by id.
  static std::map<int, std::string> windowsShown(Stage& stage);

 private:
  std::map<int, std::string> windows_;
  std::set<std::string> popUps_;
};

}  // namespace pelor::test
