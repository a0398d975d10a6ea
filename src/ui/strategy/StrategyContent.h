#pragma once

#include <string>
#include <variant>
#include <vector>

namespace pelor::ui::strategy {

/// A row of pictures, by their paths.
using PictureRow = std::vector<std::string>;
/// A paragraph of text, or a row of pictures.
using StrategyItem = std::variant<std::string, PictureRow>;

struct StrategySection {
  std::string title;
  std::vector<StrategyItem> items;
};

/// The guide's heading, in the game's language.
std::string strategyHeading();
/// The guide's sections, in order, with their texts in the game's language. Their shape is the same
/// in every edition.
std::vector<StrategySection> strategySections();

}  // namespace pelor::ui::strategy
