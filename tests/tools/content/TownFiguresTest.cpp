#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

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

/// A townsperson as the sheet has it, and whom its words speak of.
struct Townsperson {
  std::string shape;
  std::string name;
  /// 'f' where the words say she or her, 'm' where they say he, his or him, else 0.
  char speaksOf = 0;
};

char speaksOf(const std::string& words) {
  static const std::regex her(R"re(\b([Ss]he|[Hh]er|[Hh]erself)\b)re");
  static const std::regex him(R"re(\b([Hh]e|[Hh]is|[Hh]im|[Hh]imself)\b)re");
  const bool female = std::regex_search(words, her);
  const bool male = std::regex_search(words, him);
  return female == male ? 0 : female ? 'f' : 'm';
}

std::vector<Townsperson> townsfolk() {
  const std::string sheet = readSample("sample/sheets/town.sheet");
  const auto begin = sheet.find("sheet NPC\n");
  std::vector<Townsperson> found;
  if (begin == std::string::npos) return found;
  std::stringstream in(sheet.substr(begin));
  std::string line;
  std::getline(in, line);  // the sheet's name
  std::getline(in, line);  // its columns: ID | Shape | Type | SceneId | PosX | PosY | Name | ...
  static const std::regex row(
      R"re(^\s*\d+\s*\|\s*(\d+)\s*\|\s*\d+\s*\|\s*\d+\s*\|[^|]*\|[^|]*\|\s*([^|]*?)\s*\|[^|]*\|(.*)$)re");
  for (; std::getline(in, line) && !line.empty();) {
    std::smatch cells;
    if (std::regex_match(line, cells, row)) {
      found.push_back({cells[1].str(), cells[2].str(), speaksOf(cells[3].str())});
    }
  }
  return found;
}

/// The figure that each townsperson's pack draws, by its shape.
std::map<std::string, std::string> figures() {
  const std::string anim = readSample("sample/art/role/npcs.anim");
  static const std::regex folk(R"re(include folk shape=(\d+) who=(\w+))re");
  std::map<std::string, std::string> found;
  for (std::sregex_iterator it(anim.begin(), anim.end(), folk), end; it != end; ++it) {
    found[(*it)[1].str()] = (*it)[2].str();
  }
  return found;
}

/// The figures drawn with a beard or a moustache.
std::map<std::string, bool> bearded() {
  const std::string art = readSample("sample/art/role/npcs.svg");
  static const std::regex folk(R"re(<folk id="(\w+)"([^>]*)/>)re");
  static const std::regex beard(R"re(beard="(full|moustache)")re");
  std::map<std::string, bool> found;
  for (std::sregex_iterator it(art.begin(), art.end(), folk), end; it != end; ++it) {
    const std::string attributes = (*it)[2].str();
    found[(*it)[1].str()] = std::regex_search(attributes, beard);
  }
  return found;
}

// A townsperson's figure agrees with the words about it: a woman is drawn without a beard, and
// two townsfolk who share a figure are both women or both men. The goldsmith, "she" in her words,
// was drawn as the recruiter's bearded man with his mug of beer.
TEST(SampleArt, EachTownspersonsFigureAgreesWithTheWordsAboutIt) {
  const auto folk = townsfolk();
  const auto drawn = figures();
  const auto beards = bearded();
  ASSERT_GT(folk.size(), 20u);
  std::map<std::string, const Townsperson*> sharing;
  int figured = 0;
  for (const auto& person : folk) {
    const auto figure = drawn.find(person.shape);
    if (figure == drawn.end())
      continue;  // the elder, the gates and the map have packs of their own
    ++figured;
    ASSERT_TRUE(beards.count(figure->second)) << figure->second;
    if (person.speaksOf == 'f') {
      EXPECT_FALSE(beards.at(figure->second))
          << person.name << ", a woman, is drawn bearded as \"" << figure->second << "\"";
    }
    const auto [other, first] = sharing.emplace(figure->second, &person);
    if (!first && person.speaksOf && other->second->speaksOf) {
      EXPECT_EQ(person.speaksOf, other->second->speaksOf)
          << person.name << " and " << other->second->name << " share the figure \""
          << figure->second << "\"";
    }
  }
  EXPECT_GT(figured, 20);
}

}  // namespace
}  // namespace pelor::content
