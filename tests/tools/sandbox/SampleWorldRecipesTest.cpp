#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "game/data/sheets/SheetActivityItemComposeData.h"
#include "game/data/sheets/SheetItemComposeData.h"
#include "tests/tools/sandbox/SampleWorldTest.h"

namespace pelor::sandbox {
namespace {

// A recipe that named one material in two slots would show each slot green against the whole
// stock, though the craft takes the sum: a player short of it would see a recipe he cannot make
// as ready. Every recipe of the sample world names each of its materials once.
template <typename Sheet>
void expectEachMaterialOncePerRecipe() {
  std::set<std::pair<int, int>> seen;
  int rows = 0;
  for (const auto& row : Sheet::getDatas()) {
    ++rows;
    EXPECT_TRUE(seen.emplace(row->ItemId, row->NeedItemId).second)
        << Sheet::sheetName << ": item " << row->ItemId << " names material " << row->NeedItemId
        << " twice";
  }
  EXPECT_GT(rows, 0) << Sheet::sheetName;
}

TEST_F(SampleWorldTest, NoRecipeNamesOneMaterialTwice) {
  expectEachMaterialOncePerRecipe<SheetActivityItemComposeData>();
  expectEachMaterialOncePerRecipe<SheetItemComposeData>();
}

}  // namespace
}  // namespace pelor::sandbox
