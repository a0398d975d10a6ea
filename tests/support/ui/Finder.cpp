/*
 * Searches the display tree for texts and close buttons, and judges from geometry, alpha and
 * drawing order whether an object can be seen. The text searches validate the stage first, then
 * read the characters from each field's layout. The sight check climbs from an object through its
 * parents and compares it with the pop-up stack, which runs from bottom to top. Results keep the
 * bottom-first order of `findAll`, and `findText` relies on it to pick the topmost match.
 */
#include "tests/support/ui/Finder.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "engine/display/Stage.h"
#include "engine/display/text/TextField.h"
#include "engine/display/text/layout/TextLayout.h"
#include "game/data/Global.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/labels/TitleLabel.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/popups/SendMail.h"
#include "ui/toolkit/popups/ServerReconnection.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor::test {
namespace {

std::vector<Ref<TextField>> textFields() {
  Stage::current().validate();
  return findAll<TextField>(&Stage::current());
}

std::string plainText(const Ref<TextField>& field) {
  return utf8::encode(field->layout().text().characters());
}

/// The pop-up that holds the object, or else the window, or else its topmost holder.
const DisplayObject& holderOf(const DisplayObject& object) {
  const auto stack = PopUpManager::popUps();
  const DisplayObject* window = nullptr;
  const DisplayObject* top = &object;
  for (const DisplayObject* holder = &object; holder; holder = holder->parent().get()) {
    // Asked at every step up and answered at once, so a pop-up wins even over a window found
    // further down.
    if (std::ranges::any_of(stack, [&](const auto& popUp) { return popUp.get() == holder; })) {
      return *holder;
    }
    if (!window && dynamic_cast<const GameWindows*>(holder)) window = holder;
    // The root has no parent and so is not taken: for a button in A in B on the stage, this ends
    // at B.
    if (holder->parent()) top = holder;
  }
  return window ? *window : *top;
}

/// Whether `object` is drawn before `cover`, beneath it: of the two children of their nearest
/// common holder, the one that leads to the object comes first.
bool isDrawnBeneath(const DisplayObject& object, const DisplayObject& cover) {
  for (const DisplayObject* holder = &object; holder; holder = holder->parent().get()) {
    const Ref<Sprite> parent = holder->parent();
    if (!parent) return false;
    // Climbs from the cover to the child of this same parent; null means that the parent does not
    // hold the cover, and the search goes one holder up.
    const DisplayObject* side = &cover;
    while (side && side->parent().get() != parent.get()) side = side->parent().get();
    if (!side) continue;
    // Both lead through the same child only when one holds the other or they are the same object,
    // and then neither lies beneath the other.
    if (side == holder) return false;
    for (const auto& child : parent->children()) {
      if (child.get() == holder) return true;
      if (child.get() == side) return false;
    }
    return false;
  }
  return false;
}

/// Whether one of the boxes that the root lays over every layer, the connection-lost box and the
/// support's topics, hides the object: each blacks out the whole screen.
bool isBlackedOut(const DisplayObject& object, const DisplayObject& stage) {
  const auto blacksOut = [&](const DisplayObject& box) {
    return box.visible() &&
           (dynamic_cast<const ServerReconnection*>(&box) || dynamic_cast<const SendMail*>(&box)) &&
           isDrawnBeneath(object, box);
  };
  const auto* top = dynamic_cast<const Sprite*>(&stage);
  if (!top) return false;
  // Looks two levels deep: at the stage's own children, and at the children of each visible one,
  // where the root keeps its boxes.
  for (const auto& child : top->children()) {
    if (blacksOut(*child)) return true;
    if (const auto root = refCast<Sprite>(child); root && root->visible()) {
      for (const auto& box : root->children()) {
        if (blacksOut(*box)) return true;
      }
    }
  }
  return false;
}

}  // namespace

// Goes by alpha and does not read the visible flags; `closesInSight` passes only buttons that
// `findAll` kept, which are visible all the way up.
bool isInSight(const DisplayObject& object, const DisplayObject& stage) {
  double alpha = 1;
  for (const DisplayObject* holder = &object; holder; holder = holder->parent().get()) {
    // Alphas multiply down the tree, so a single holder at 0 hides all that it holds.
    alpha *= holder->alpha();
  }
  const Rect bounds = object.boundsIn(stage);
  // Touching an edge is not enough: on a stage 800 wide, an object at x = 800 is out, and one at
  // 799 is still in.
  if (alpha <= 0 || bounds.right() <= 0 || bounds.bottom() <= 0 || bounds.x >= stage.width() ||
      bounds.y >= stage.height() || isBlackedOut(object, stage)) {
    return false;
  }
  // Nothing of the pop-up layer covers what is drawn over it.
  if (const auto layer = Global::propUpSp(); layer && isDrawnBeneath(*layer, object)) return true;
  const auto stack = PopUpManager::popUps();
  // Stays at the start if no pop-up holds the object, so that the whole stack may cover it. With
  // pop-ups A, B and C, an object in B is tested against C alone.
  auto above = stack.begin();
  for (auto popUp = stack.begin(); popUp != stack.end(); ++popUp) {
    for (const DisplayObject* holder = &object; holder; holder = holder->parent().get()) {
      if (holder == popUp->get()) above = std::next(popUp);
    }
  }
  // One pop-up must cover the bounds entirely by itself; two that hide half each leave the object
  // in sight.
  return std::none_of(above, stack.end(), [&](const Ref<DisplayObject>& popUp) {
    return popUp->boundsIn(stage).intersection(bounds) == bounds;
  });
}

std::vector<Ref<GameImageButton>> closesInSight(const Ref<DisplayObject>& stage) {
  std::vector<Ref<GameImageButton>> closes;
  for (auto& button : findAll<GameImageButton>(stage)) {
    if (button->packPart() == "close" && isInSight(*button, *stage)) {
      closes.push_back(std::move(button));
    }
  }
  return closes;
}

std::string secondCloseInSight(const Ref<DisplayObject>& stage) {
  const auto closes = closesInSight(stage);
  if (closes.size() < 2) return {};
  std::vector<std::string> holders;
  for (const auto& close : closes) {
    const DisplayObject& holder = holderOf(*close);
    holders.push_back("of " + typeName(typeid(holder)));
  }
  return fmt::format("{} closes in sight: {}", closes.size(), join(holders, ", "));
}

std::vector<std::string> visibleTexts() {
  std::vector<std::string> texts;
  for (const auto& field : textFields()) {
    if (auto text = plainText(field); !text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

std::vector<std::string> textsWithin(const Ref<DisplayObject>& root) {
  // Needed here because this search starts at `root` and does not pass through `textFields`.
  Stage::current().validate();
  std::vector<std::string> texts;
  for (const auto& field : findAll<TextField>(root)) {
    if (auto text = plainText(field); !text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

bool shows(std::string_view part) {
  // Each field is searched alone, so words split between two fields are not found as one.
  return std::ranges::any_of(visibleTexts(),
                             [&](const std::string& text) { return text.find(part) != text.npos; });
}

Ref<DisplayObject> findText(std::string_view text) {
  const auto fields = textFields();
  // Runs from the end of the bottom-first list to meet the topmost match first, and compares whole
  // texts: "OK" does not match "OK!".
  const auto found = std::ranges::find(fields.rbegin(), fields.rend(), text, plainText);
  if (found == fields.rend())
    throw Error("\"{}\" is not among: {}", text, join(visibleTexts(), " | "));
  return *found;
}

Point pointOnText(TextField& field, std::string_view part) {
  // Widens `part` byte by byte, which gives the right characters for ASCII alone. The index found
  // counts characters, as `charBounds` expects, not UTF-8 bytes.
  const std::size_t at =
      field.layout().text().characters().find(std::u32string(part.begin(), part.end()));
  if (at == std::u32string::npos) throw Error("the text does not show \"{}\"", part);
  const Rect box = field.charBounds(at);
  return field.localToGlobal({box.x + box.width / 2, box.y + box.height / 2});
}

double gapAfterCaption(const Ref<DisplayObject>& root) {
  Stage::current().validate();
  const auto labels = findAll<TitleLabel>(root);
  if (labels.empty()) throw Error("no title-and-value label shows there");
  // The first two labels in drawing order are taken as the caption and the value.
  const auto parts = findAll<GameLabel>(labels.front());
  if (parts.size() < 2) throw Error("the label \"{}\" shows no value", labels.front()->title());
  TextField& caption = parts[0]->textField();
  TextField& value = parts[1]->textField();
  const std::u32string& words = caption.layout().text().characters();
  // Blanks at the join are left out, so that they count towards the gap: "Level: " ends at the
  // colon, index 5, and " 12" starts at index 1.
  const std::size_t last = words.find_last_not_of(U' ');
  const std::size_t first = value.layout().text().characters().find_first_not_of(U' ');
  if (last == std::u32string::npos || first == std::u32string::npos)
    throw Error("the label \"{}\" shows a blank caption or value", labels.front()->title());
  const Rect end = caption.charBounds(last);
  const Rect start = value.charBounds(first);
  // Each field has its own coordinates, so both edges are brought to the stage before subtracting:
  // 126 - 120 gives 6, and an overlap comes out negative.
  return value.localToGlobal({start.x, start.y}).x - caption.localToGlobal({end.right(), end.y}).x;
}

}  // namespace pelor::test
