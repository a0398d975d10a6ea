/*
 * Gathers the windows and modal pop-ups seen over repeated looks at the stage, and reports them as
 * one line of text or as lines appended to a file. Each look adds to what earlier ones found, and
 * the results of several collections can be joined before reporting.
 */
#include "tests/support/journey/Reach.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/display/Stage.h"
#include "game/data/WindowIds.h"
#include "tests/support/ui/Finder.h"
#include "ui/formation/FormationLayer.h"
#include "ui/recharge/VIPLayer.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/GameWindows.h"
#include "ui/toolkit/windows/WindowsPane.h"

namespace pelor::test {
namespace {

std::string classOf(const DisplayObject& object) {
  // The typeid of a reference gives the object's own class, not the base; "ui::recharge::VIPLayer"
  // is then cut to "VIPLayer".
  const std::string name = typeName(typeid(object));
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

/// The windows of the table that pop up over the others rather than take the window pane: 0 for
/// any other.
int poppedUpWindowId(const DisplayObject& popUp) {
  if (dynamic_cast<const ui::recharge::VIPLayer*>(&popUp)) return WindowIds::WINDOW_VIP_LAYER;
  if (dynamic_cast<const ui::formation::FormationLayer*>(&popUp))
    return WindowIds::WINDOW_FORMATION_LAYER;
  return 0;
}

std::string plural(std::size_t count, std::string_view one, std::string_view many) {
  return fmt::format("{} {}", count, count == 1 ? one : many);
}

}  // namespace

std::map<int, std::string> Reach::windowsShown(Stage& stage) {
  std::map<int, std::string> shown;
  for (const auto& pane : findAll<WindowsPane>(&stage)) {
    // A pane may hold no window, one without an id, or one that is off the stage; none of these
    // count as shown.
    if (pane->window() && pane->windowId() != 0 && pane->window()->isOnStage())
      shown.emplace(pane->windowId(), classOf(*pane->window()));
  }
  for (const auto& popUp : PopUpManager::popUps()) {
    // An id of 0 skips the pop-up, and emplace keeps the pane's entry if the id is already there.
    if (const int id = poppedUpWindowId(*popUp)) shown.emplace(id, classOf(*popUp));
  }
  return shown;
}

void Reach::look(Stage& stage) {
  // For an id already seen, merge keeps the name stored first.
  windows_.merge(windowsShown(stage));
  for (const auto& popUp : PopUpManager::popUps()) {
    // Pop-ups with a window id are left out here, since they were recorded as windows above; those
    // that are not modal are not recorded at all.
    if (PopUpManager::isModal(*popUp) && poppedUpWindowId(*popUp) == 0)
      popUps_.insert(classOf(*popUp));
  }
}

void Reach::add(const Reach& other) {
  windows_.insert(other.windows_.begin(), other.windows_.end());
  popUps_.insert(other.popUps_.begin(), other.popUps_.end());
}

std::string Reach::describe() const {
  std::vector<std::string> windows;
  for (const auto& [id, name] : windows_) windows.push_back(fmt::format("{} {}", id, name));
  const std::vector<std::string> popUps(popUps_.begin(), popUps_.end());
  // With windows 7 and 9 seen and no pop-up, this reads "2 windows: 7 Foo, 9 Bar; 0 pop-ups: ".
  return fmt::format("{}: {}; {}: {}", plural(windows.size(), "window", "windows"),
                     join(windows, ", "), plural(popUps.size(), "pop-up", "pop-ups"),
                     join(popUps, ", "));
}

// Creates the file if need be, even when nothing was seen.
void Reach::appendTo(const std::string& path, std::string_view tag) const {
  std::string lines;
  for (const auto& [id, name] : windows_) lines += fmt::format("window {} {} {}\n", id, name, tag);
  for (const auto& name : popUps_) lines += fmt::format("pop-up {} {}\n", name, tag);
  // One write to a file opened for appending, so that the lines of runs in other processes do not
  // mix with these.
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (file < 0) throw Error("cannot add to {}", path);
  const auto written = ::write(file, lines.data(), lines.size());
  ::close(file);
  // Checked after the close, so that the descriptor is released before a throw. A short write
  // counts as a failure too, though the part written stays in the file.
  if (written != static_cast<ssize_t>(lines.size())) throw Error("cannot add to {}", path);
}

}  // namespace pelor::test
