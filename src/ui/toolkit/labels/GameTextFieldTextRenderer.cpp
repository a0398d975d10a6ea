/*
 * Maps a filter type to the text filters that draw it, and replaces a label's filters when its
 * type changes.
 */
#include "ui/toolkit/labels/GameTextFieldTextRenderer.h"

#include "ui/toolkit/style/AssetsPack.h"

namespace pelor {

std::vector<TextFilter> filtersOf(FilterType type) {
  using namespace AssetsPack;
  switch (type) {
    case FilterType::ThickOutline:
      return {{.color = LABEL_BROWN, .blur = 2, .strength = 20, .quality = 3}};
    case FilterType::Outline:
      return {{.color = LABEL_BLACK, .blur = 1.5, .strength = 6, .quality = 3}};
    case FilterType::Shadow:
      return {{.color = LABEL_BLACK,
               .alpha = 0.5,
               .blur = 1,
               .strength = 3,
               .distance = 2,
               .angle = 90}};
    default:
      return {};
  }
}

void GameTextFieldTextRenderer::setFilterType(FilterType type) {
  // `exchange` stores the new type and gives back the old one, so repeating a type does not set
  // the filters again.
  if (std::exchange(filterType_, type) != type) setFilters(filtersOf(type));
}

}  // namespace pelor
