/*
 * Keeps the guide's layout as a static table and turns it into plain strings and picture rows on
 * request. The table stores functions instead of texts, and strategySections calls them one after
 * another while it copies the structure. The order in the table is the order on the page, both for
 * sections and for the items within them.
 */
#include "ui/strategy/StrategyContent.h"

#include "game/data/Lang.h"

namespace pelor::ui::strategy {
namespace {

using Text = std::string (*)();
using P = PictureRow;

/// A section as the table holds it: its texts by their keys.
struct SectionKeys {
  // A pointer to the function that yields the text, so building the table fetches no text.
  Text title;
  std::vector<std::variant<Text, PictureRow>> items;
};

// The table is built on the first call and then shared by reference, since nothing in it changes.
// A new paragraph or picture row belongs at its place in this list, as no index or count is kept
// elsewhere.
const std::vector<SectionKeys>& sectionKeys() {
  static const std::vector<SectionKeys> sections = {
      {&Lang::Strategy1,
       {
           &Lang::Strategy1_1,
           P{"class/1", "class/2"},
           &Lang::Strategy1_2,
           &Lang::Strategy1_3,
       }},
      {&Lang::Strategy2,
       {
           &Lang::Strategy2_1,
           P{"class/3", "class/4", "class/5", "class/6"},
           &Lang::Strategy2_2,
       }},
      {&Lang::Strategy3,
       {
           &Lang::Strategy3_1,
           P{"class/7", "class/8"},
           &Lang::Strategy3_2,
       }},
      {&Lang::Strategy4,
       {
           &Lang::Strategy4_1,
           &Lang::Strategy4_2,
           &Lang::Strategy4_3,
           &Lang::Strategy4_4,
           &Lang::Strategy4_5,
           &Lang::Strategy4_6,
           &Lang::Strategy4_7,
           &Lang::Strategy4_8,
           &Lang::Strategy4_9,
           &Lang::Strategy4_10,
           &Lang::Strategy4_11,
           &Lang::Strategy4_12,
       }},
      {&Lang::Strategy5,
       {
           &Lang::Strategy5_1,
           &Lang::Strategy5_2,
           &Lang::Strategy5_3,
       }},
      {&Lang::Strategy6,
       {
           &Lang::Strategy6_1,
           &Lang::Strategy6_2,
           &Lang::Strategy6_3,
           &Lang::Strategy6_4,
           &Lang::Strategy6_5,
       }},
      {&Lang::Strategy7,
       {
           &Lang::Strategy7_1,
           &Lang::Strategy7_2,
           &Lang::Strategy7_3,
       }},
      {&Lang::Strategy8,
       {
           &Lang::Strategy8_1,
           &Lang::Strategy8_2,
           &Lang::Strategy8_3,
       }},
      {&Lang::Strategy9,
       {
           &Lang::Strategy9_1,
           &Lang::Strategy9_2,
           &Lang::Strategy9_3,
           &Lang::Strategy9_4,
       }},
      {&Lang::Strategy10,
       {
           &Lang::Strategy10_1,
           &Lang::Strategy10_2,
           &Lang::Strategy10_3,
           &Lang::Strategy10_4,
           &Lang::Strategy10_5,
           &Lang::Strategy10_6,
           &Lang::Strategy10_7,
           &Lang::Strategy10_8,
           &Lang::Strategy10_9,
       }},
      {&Lang::Strategy11,
       {
           &Lang::Strategy11_1,
           &Lang::Strategy11_2,
           &Lang::Strategy11_3,
           &Lang::Strategy11_4,
           &Lang::Strategy11_5,
       }},
  };
  return sections;
}

}  // namespace

std::string strategyHeading() {
  return Lang::Strategy_Heading();
}

// Each call builds a fresh list that the caller owns, with the texts as the functions give them at
// that moment.
std::vector<StrategySection> strategySections() {
  std::vector<StrategySection> sections;
  for (const auto& keys : sectionKeys()) {
    // The reference stays valid through the inner loop because sections grows only at the next
    // turn of the outer one.
    StrategySection& section = sections.emplace_back(StrategySection{keys.title(), {}});
    for (const auto& item : keys.items) {
      if (const auto* text = std::get_if<Text>(&item)) {
        section.items.emplace_back((*text)());
      } else {
        // Picture paths do not pass through a text function and are copied as they stand.
        section.items.emplace_back(std::get<PictureRow>(item));
      }
    }
  }
  return sections;
}

}  // namespace pelor::ui::strategy
