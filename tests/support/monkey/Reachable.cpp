#include "tests/support/monkey/Reachable.h"

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Utf8.h"
#include "engine/controls/button/Button.h"
#include "engine/controls/input/TextInput.h"
#include "engine/display/text/TextField.h"
#include "engine/display/text/layout/TextLayout.h"
#include "ui/toolkit/buttons/GameImageButton.h"

namespace pelor::test {
namespace {

bool takesTaps(DisplayObject& object) {
  if (const auto* button = dynamic_cast<Button*>(&object)) return button->isEnabled();
  return dynamic_cast<TextInput*>(&object) || object.hasListener(Event::Touch);
}

bool isWithin(const DisplayObject* hit, const DisplayObject& object) {
  for (; hit; hit = hit->parent().get()) {
    if (hit == &object) return true;
  }
  return false;
}

/// Where a tap at the point arrives: a touch comes in the surface's coordinates, and the way back
/// from them may move it off a seam between two objects that meet there.
Point asReceived(const Stage& stage, Point at) {
  const Matrix toSurface = stage.toSurface();
  return toSurface.inverse().apply(toSurface.apply(at));
}

void collect(Stage& stage, const Ref<DisplayObject>& object, std::vector<Reachable>& found) {
  if (!object->visible() || !object->touchable()) return;
  if (object.get() != &stage && takesTaps(*object)) {
    const Rect bounds = object->globalBounds();
    const Rect shown = bounds.intersection({0, 0, stage.width(), stage.height()});
    // A control that measures nothing, such as a clip whose frames give it no extent, may still
    // take a tap where it stands.
    const bool standsOnStage =
        bounds.x >= 0 && bounds.y >= 0 && bounds.x < stage.width() && bounds.y < stage.height();
    if (!shown.isEmpty() || (bounds.isEmpty() && standsOnStage)) {
      const Point middle = shown.isEmpty() ? Point{bounds.x, bounds.y} : shown.center();
      if (isWithin(stage.hitTest(asReceived(stage, middle)).get(), *object))
        found.push_back({object, middle});
    }
  }
  if (const auto sprite = refCast<Sprite>(object)) {
    // A copy: nothing changes the tree while it is walked, but the list may move.
    const auto children = sprite->children();
    for (const auto& child : children) collect(stage, child, found);
  }
}

std::string shortKind(const DisplayObject& object) {
  const std::string name = typeName(typeid(object));
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace

std::vector<Reachable> reachableControls(Stage& stage) {
  stage.validate();
  std::vector<Reachable> found;
  collect(stage, &stage, found);
  return found;
}

std::string textWithin(const DisplayObject& object) {
  if (!object.visible()) return {};
  if (const auto* field = dynamic_cast<const TextField*>(&object))
    return utf8::encode(field->layout().text().characters());
  if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
    for (const auto& child : sprite->children()) {
      if (auto text = textWithin(*child); !text.empty()) return text;
    }
  }
  return {};
}

std::string describe(const DisplayObject& object) {
  std::string shown;
  if (const auto* image = dynamic_cast<const GameImageButton*>(&object)) {
    shown = !image->url().empty() ? image->url() : image->packPart();
  }
  if (shown.empty()) shown = textWithin(object);
  if (shown.size() > 40) {
    std::size_t cut = 40;
    while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
    shown = shown.substr(0, cut) + "…";
  }
  return shown.empty() ? shortKind(object) : fmt::format("{} \"{}\"", shortKind(object), shown);
}

}  // namespace pelor::test
