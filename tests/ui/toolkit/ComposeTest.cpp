#include <gmock/gmock.h>

#include "game/records/ItemDB.h"
#include "tests/support/ui/TestUi.h"
#include "ui/toolkit/compose/MaterialIcon.h"
#include "ui/toolkit/labels/GameLabel.h"
#include "ui/toolkit/style/AssetsPack.h"

namespace pelor::test {
namespace {

constexpr int axe = 1011;
constexpr int axeFragment = 2011;

class Compose : public testing::Test, public TestUi {
 protected:
  Compose() { enter(); }

  void give(int id, int count) {
    server.push().UpdateOneBagItem(ItemDB::Item(id, count), 0);
    settle();
  }
};

TEST_F(Compose, AMaterialShowsWhatTheBagHoldsAgainstWhatIsNeeded) {
  const std::vector<std::tuple<int, int, std::string, Rgb>> cases{
      {0, 5, "0/5", AssetsPack::LABEL_ORANGE},
      {5, 5, "5/5", AssetsPack::LABEL_GREEN},
      {999, 1000, "999/1k", AssetsPack::LABEL_ORANGE},
      {1999, 2500, "1k/2k", AssetsPack::LABEL_ORANGE},
      {2000, 1, "2k/1", AssetsPack::LABEL_GREEN},
  };
  const auto icon = screen->add<MaterialIcon>({.x = 20, .y = 20});
  for (const auto& [held, needed, text, color] : cases) {
    give(axeFragment, held);
    icon->setData(ItemDB::Item(axeFragment, 1, needed));
    EXPECT_EQ(icon->countText(), text);
    EXPECT_TRUE(shows(text)) << text;
    EXPECT_EQ(findAll<GameLabel>(icon).at(0)->color(), color) << text;
  }
  // The record's own count is never shown.
  EXPECT_EQ(icon->itemIcon()->minShowCount(), 2147483647);
  icon->setData(nullptr);
  EXPECT_EQ(icon->countText(), "");
}

TEST_F(Compose, AMaterialWithoutItsLabelIsAPlainIcon) {
  const auto icon = screen->add<MaterialIcon>({.x = 20, .y = 20}, false);
  icon->setData(ItemDB::Item(axe, 1, 3));
  icon->setData(nullptr);
  EXPECT_EQ(icon->countText(), "");
  EXPECT_FALSE(shows("/"));
}

}  // namespace
}  // namespace pelor::test
