#include "tests/support/ui/Finder.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/base/Utf8.h"
#include "engine/display/Stage.h"
#include "engine/display/text/TextField.h"
#include "engine/display/text/layout/TextLayout.h"

namespace pelor::test {
namespace {

std::vector<Ref<TextField>> textFields() {
  Stage::current().validate();
  return findAll<TextField>(&Stage::current());
}

std::string plainText(const Ref<TextField>& field) {
  return utf8::encode(field->layout().text().characters());
}

}  // namespace

std::vector<std::string> visibleTexts() {
  std::vector<std::string> texts;
  for (const auto& field : textFields()) {
    if (auto text = plainText(field); !text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

std::vector<std::string> textsWithin(const Ref<DisplayObject>& root) {
  Stage::current().validate();
  std::vector<std::string> texts;
  for (const auto& field : findAll<TextField>(root)) {
    if (auto text = plainText(field); !text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

bool shows(std::string_view part) {
  return std::ranges::any_of(visibleTexts(),
                             [&](const std::string& text) { return text.find(part) != text.npos; });
}

Ref<DisplayObject> findText(std::string_view text) {
  const auto fields = textFields();
  const auto found = std::ranges::find(fields.rbegin(), fields.rend(), text, plainText);
  if (found == fields.rend())
    throw Error("\"{}\" is not among: {}", text, join(visibleTexts(), " | "));
  return *found;
}

Point pointOnText(TextField& field, std::string_view part) {
  const std::size_t at =
      field.layout().text().characters().find(std::u32string(part.begin(), part.end()));
  if (at == std::u32string::npos) throw Error("the text does not show \"{}\"", part);
  const Rect box = field.charBounds(at);
  return field.localToGlobal({box.x + box.width / 2, box.y + box.height / 2});
}

}  // namespace pelor::test
