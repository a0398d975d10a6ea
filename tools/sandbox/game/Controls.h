#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace pelor::sandbox {

/// The actions by which a test, a journey or the sandbox's operator moves the world on from
/// outside, as time and the world's other players would: each feature names its own, as
/// "feature.verb". An action changes the world and pushes to the connected clients what a real
/// server would. It runs on the game loop.
class Controls {
 public:
  using Arguments = std::vector<std::string>;
  /// Throws `Error` for arguments that it cannot take.
  using Action = std::function<void(const Arguments&)>;

  /// `arguments` names them, as "TITLE [COUNT]", and `what` says what the action does. Throws if
  /// the name is taken.
  void add(std::string name, std::string arguments, std::string what, Action action);
  /// Throws `Error` for a name that no feature has, or arguments that its action refuses.
  void act(const std::string& name, const Arguments& arguments = {}) const;
  /// The same from one line: the name, then the arguments, apart by spaces; an argument in double
  /// quotes may hold spaces.
  void actLine(const std::string& line) const;
  /// A line for each action, in order of name: its name, arguments and what it does.
  std::string usage() const;

 private:
  struct Entry {
    std::string arguments;
    std::string what;
    Action action;
  };
  std::map<std::string, Entry, std::less<>> actions_;
};

/// The argument at `index` as an integer. Throws `Error` if it is absent or no integer.
int integerArgument(const Controls::Arguments& arguments, std::size_t index);
/// A span such as "90s", "10m", "25h" or "2d", or milliseconds without a unit. Throws `Error` for
/// anything else.
std::int64_t parseSpan(const std::string& text);

}  // namespace pelor::sandbox
