#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Sprite.h"

namespace pelor {
class GameImageButton;
class TextField;
}  // namespace pelor

namespace pelor::test {

// Finds things as a player would: by what is visible on the current stage.

/// Everything of the type that is shown at or below `root`, bottom first.
template <class T>
std::vector<Ref<T>> findAll(const Ref<DisplayObject>& root) {
  std::vector<Ref<T>> found;
  if (!root->visible()) return found;
  if (auto match = refCast<T>(root)) found.push_back(match);
  if (const auto sprite = refCast<Sprite>(root)) {
    for (const auto& child : sprite->children()) {
      for (auto& match : findAll<T>(child)) found.push_back(std::move(match));
    }
  }
  return found;
}

/// Whether the picture of `stage` shows the object: within the screen, drawn, and not wholly under
/// a pop-up above the one that holds it, nor under the connection-lost box or the support's topics.
bool isInSight(const DisplayObject& object, const DisplayObject& stage);

/// The close pictures that the stage shows, bottom first. A pop-up's close beside one that it
/// dims reads as a second close of the pop-up: more than one is a fault.
std::vector<Ref<GameImageButton>> closesInSight(const Ref<DisplayObject>& stage);

/// "2 closes in sight: of RulesPane, of OpenCakeConfirmPane", naming the pop-up, or else the
/// window, that holds each; empty while at most one is in sight.
std::string secondCloseInSight(const Ref<DisplayObject>& stage);

/// The texts that are shown, without their markup, bottom first.
std::vector<std::string> visibleTexts();

/// The texts shown at or below `root`, without their markup, bottom first.
std::vector<std::string> textsWithin(const Ref<DisplayObject>& root);

/// Whether some text holds `part`.
bool shows(std::string_view part);

/// The topmost text that reads exactly so. Throws, listing those shown, if there is none.
Ref<DisplayObject> findText(std::string_view text);

/// From the last letter of the caption of the first title-and-value label at or below `root` to
/// the first letter of its value, on the stage: about a blank's width reads as one word after
/// another. Throws unless the label shows both.
double gapAfterCaption(const Ref<DisplayObject>& root);

/// The middle of the first character of `part`, which is ASCII, within the field, on the stage:
/// for tapping a link. Throws if the field does not show it.
Point pointOnText(TextField& field, std::string_view part);

}  // namespace pelor::test
