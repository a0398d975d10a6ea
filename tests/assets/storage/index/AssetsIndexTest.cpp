#include <gmock/gmock.h>

#include "assets/storage/index/AssetsIndex.h"
#include "engine/base/Error.h"

namespace pelor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// clang-format off
const Bytes kIndex = {
    111, 0, 0, 0,                         // length
    3, 0, 0, 0,                           // pool files
    0x1a, 0, 0, 0,           10, 1, 0, 0,
    0x78, 0x56, 0x34, 0x12,  20, 0, 0, 0,
    0xff, 0xff, 0xff, 0xff,  30, 0, 0, 0,
    5, 0, 0, 0,                           // assets
    3, 'd', '/', 'd',  0x1a, 0, 0, 0,           1,
    1, 'a',            0x78, 0x56, 0x34, 0x12,  2,  16, 0,  8, 0,  2, 1,  4, 0,
    2, 0xc3, 0xa9,     0x78, 0x56, 0x34, 0x12,  3,  5, 0,   6, 0,  7, 0,  0, 1,
    6, 's', '/', 't', 'i', 'c', 'k',  0xff, 0xff, 0xff, 0xff,  4,
    1, 'p',            0x78, 0x56, 0x34, 0x12,  5,  16, 0,  8, 0,  0, 0,  0, 0,  9, 0,  4, 0,  3, 0,  2, 0,
};
// clang-format on
constexpr std::size_t kFirstAssetHash = 40;
constexpr std::size_t kFirstAssetKind = 44;

TEST(AssetsIndexTest, ReadsEveryKindOfAsset) {
  EXPECT_TRUE(AssetsIndex::hasDeclaredLength(kIndex));
  const auto index = make<AssetsIndex>(kIndex);
  EXPECT_EQ(index->poolItems().size(), 3u);
  EXPECT_EQ(index->find("d"), nullptr);

  const AssetsPoolItemInfo& plain = *index->find("d/d")->poolItem;
  EXPECT_EQ(plain.hash, 26u);
  EXPECT_EQ(plain.size, 266u);
  EXPECT_FALSE(plain.isMp3 || plain.isTextureAtlas);

  AssetsItemInfo* upright = index->find("a");
  AssetsItemInfo* turned = index->find("é");
  EXPECT_EQ(upright->image->rect, (ImageAssetsItemInfo::PixelRect{258, 4, 16, 8}));
  EXPECT_EQ(turned->image->rect, (ImageAssetsItemInfo::PixelRect{7, 256, 5, 6}));
  EXPECT_FALSE(upright->image->rotated);
  EXPECT_TRUE(turned->image->rotated);
  EXPECT_FALSE(upright->image->painted || turned->image->painted);
  EXPECT_TRUE(upright->poolItem->isTextureAtlas);

  AssetsItemInfo* painted = index->find("p");
  EXPECT_EQ(painted->image->rect, (ImageAssetsItemInfo::PixelRect{0, 0, 16, 8}));
  EXPECT_FALSE(painted->image->rotated);
  EXPECT_EQ(painted->image->painted, (ImageAssetsItemInfo::PixelRect{3, 2, 9, 4}));
  EXPECT_THAT(upright->poolItem->items, ElementsAre(upright, turned, painted));

  EXPECT_TRUE(index->find("s/tick")->poolItem->isMp3);
}

TEST(AssetsIndexTest, LaterRowsAndEntriesDecide) {
  // clang-format off
  const auto index = make<AssetsIndex>(Bytes{
      0, 0, 0, 0,
      2, 0, 0, 0,  9, 0, 0, 0,  1, 0, 0, 0,  9, 0, 0, 0,  2, 0, 0, 0,
      2, 0, 0, 0,
      1, 'a',  9, 0, 0, 0,  2,  1, 0, 1, 0, 0, 0, 0, 0,
      1, 'a',  9, 0, 0, 0,  1});
  // clang-format on
  const AssetsPoolItemInfo& pool = index->poolItems().at(9);
  EXPECT_EQ(pool.size, 2u);
  EXPECT_FALSE(pool.isTextureAtlas);
  ASSERT_EQ(pool.items.size(), 2u);
  EXPECT_EQ(index->find("a"), pool.items[1]);
}

TEST(AssetsIndexTest, RefusesDamagedFiles) {
  for (std::size_t size = 0; size < kIndex.size(); ++size) {
    const ByteView cut = ByteView(kIndex).first(size);
    EXPECT_FALSE(AssetsIndex::hasDeclaredLength(cut));
    EXPECT_THROW(make<AssetsIndex>(cut), Error) << size;
  }
  const auto readWith = [](std::size_t position, std::uint8_t value) {
    Bytes changed = kIndex;
    changed[position] = value;
    return [changed] { make<AssetsIndex>(changed); };
  };
  EXPECT_THAT(readWith(kFirstAssetHash, 7), ThrowsMessage<Error>(HasSubstr("unlisted pool file")));
  EXPECT_THAT(readWith(kFirstAssetKind, 6), ThrowsMessage<Error>(HasSubstr("unknown kind 6")));
  EXPECT_THAT(readWith(7, 0xff), ThrowsMessage<Error>(HasSubstr("damaged assets index")));
}

TEST(AssetsIndexTest, NamesPoolFiles) {
  EXPECT_EQ(getPoolPath(26), "pool/0/0000001a");
  EXPECT_EQ(getPoolPath(0xffffffff), "pool/f/ffffffff");
  EXPECT_EQ(getServerPoolPath(26), "zpool/0/0000001a.lz");
}

}  // namespace
}  // namespace pelor::test
