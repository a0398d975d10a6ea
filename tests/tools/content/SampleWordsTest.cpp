#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/base/Folders.h"

namespace pelor::content {
namespace {

std::string readSample(const std::string& relative) {
  std::ifstream in(test::sourcePath(relative));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The English text of a key, as its line in the sample world's texts gives it.
std::string textOf(const std::string& file, const std::string& key) {
  std::smatch found;
  const std::string texts = readSample("sample/texts/" + file);
  const std::regex line("(^|\n)" + key + " = ([^\n]*)");
  return std::regex_search(texts, found, line) ? found[2].str() : "";
}

/// The words of a plaque, the title picture that a window without a title text shows.
std::string plaqueOf(const std::string& file, const std::string& id) {
  std::smatch found;
  const std::string art = readSample("sample/art/" + file);
  const std::regex plaque("<plaque id=\"" + id + "\" text=\"\\$\\{'([^']*)'\\}\"");
  return std::regex_search(art, found, plaque) ? found[1].str() : "";
}

// The player card's button opens a window that shows its name only on its title picture: the
// button said "Title" and the window "Designations", two names for one thing. The button names
// one of what the window lists.
TEST(SampleWords, TheCardsButtonNamesTheWindowOfDesignationsAsItsTitleDoes) {
  const std::string button = textOf("player.txt", "Designation");
  const std::string title = plaqueOf("achievement/achievement.svg", "designation/title");
  ASSERT_FALSE(button.empty());
  ASSERT_FALSE(title.empty());
  EXPECT_EQ(title.rfind(button, 0), 0u)
      << "the button \"" << button << "\" opens \"" << title << "\"";
}

/// The first whole number that a pattern captures in a sample file, or -1.
int numberIn(const std::string& relative, const std::string& pattern) {
  std::smatch found;
  const std::string text = readSample(relative);
  return std::regex_search(text, found, std::regex(pattern)) ? std::stoi(found[1].str()) : -1;
}

// The month card's gold comes a day at a time by its daily deed: the Buy gold window promised 100
// gold a day, and the deed then gave 30.
TEST(SampleWords, TheMonthCardPromisesTheGoldThatItsDailyDeedGives) {
  const int reward = numberIn("sample/sheets/daily-quests.sheet",
                              R"(\n *\d+ *\| *13 *\|(?:[^|\n]*\|){4} *(\d+) *\|)");
  ASSERT_GT(reward, 0);
  const int gold = numberIn("sample/sheets/daily-quests.sheet",
                            "\\n *" + std::to_string(reward) + R"( *\| *2 *\| *0 *\| *(\d+))");
  ASSERT_GT(gold, 0);
  const std::string promise = textOf("recharge.txt", "MonthCardDesc");
  EXPECT_EQ(promise.rfind(std::to_string(gold) + " gold a day", 0), 0u)
      << "the card promises \"" << promise << "\", its deed gives " << gold << " gold";
}

}  // namespace
}  // namespace pelor::content
