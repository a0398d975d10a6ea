#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/base/Folders.h"
#include "tools/content/animation/Baker.h"
#include "tools/content/art/Atlas.h"
#include "tools/content/art/PixelWork.h"
#include "tools/content/art/Raster.h"
#include "tools/content/formats/AtfWriter.h"
#include "tools/content/pipeline/PictureJobs.h"
#include "tools/content/source/SourceFolder.h"

namespace pelor::content {
namespace {

PictureLibrary picturesOf(const std::string& elements) {
  return PictureLibrary({{"a.svg", "a.svg", "<svg>" + elements + "</svg>"}});
}

Raster rasterOf(const std::string& elements) {
  return rasterise(picturesOf(elements).files().at("a.svg").front());
}

fle::Pack packOf(const std::string& elements, const std::string& body) {
  const PictureLibrary pictures = picturesOf(elements);
  return bake(
      AnimationLibrary::read({{"a.anim", "a.anim", "pack p\n" + body}}, pictures).packs.at("p"));
}

const std::string kSquares = R"(<svg id="a" width="4" height="4"/>
                                <svg id="b" width="4" height="4" pivot="2 0"/>)";

TEST(Raster, CutsAGroupToWhatItPaintsAndLeavesNoDarkFringe) {
  const auto [pixmap, corner] =
      rasterOf(R"(<g id="a"><rect x="-10" y="-90" width="5" height="3" fill="#f80"/></g>)");
  EXPECT_EQ(pixmap.whole(), (Region{0, 0, 12, 8}));
  EXPECT_EQ(corner, (Point{-10.5, -90.5}));
  EXPECT_EQ(pixmap.at(1, 1), (Pixel{255, 136, 0, 255}));
  EXPECT_EQ(pixmap.at(0, 1), (Pixel{255, 136, 0, 0}));
}

TEST(Raster, KeepsDistantStrokesAndEmojiOfAGroup) {
  const auto [pixmap, corner] = rasterOf(R"(<g id="a">
      <rect width="4" height="4"/>
      <path d="M-300 0v-200" stroke="#000"/>
      <emoji x="400" y="300">💚</emoji></g>)");
  EXPECT_EQ(corner, (Point{-301, -200.5}));
  EXPECT_GT(corner.x + pixmap.width / kTextureScale, 410);
}

TEST(Raster, DrawsEmojiInColourThroughAFilter) {
  const Pixel heart = rasterOf(R"svg(
      <filter id="f"><feOffset/></filter>
      <svg id="a" width="32" height="32"><emoji x="16" y="16" filter="url(#f)">💚</emoji></svg>)svg")
                          .pixmap.at(32, 32);
  EXPECT_EQ(heart.alpha, 255);
  EXPECT_GT(heart.green, heart.blue + 50);
}

TEST(Atlas, KeepsCutoutsAndTheirGuttersApartOverSeveralPages) {
  std::vector<Pixmap> images;
  for (uint8_t i = 1; i <= 40; ++i) images.emplace_back(1 + i * 7 % 30, 1 + i * 11 % 25, Pixel{i});
  std::vector<Cutout> cutouts;
  for (const Pixmap& image : images) cutouts.push_back({&image, image.whole()});

  const Atlas atlas = Atlas::pack(cutouts, 64);
  EXPECT_GT(atlas.pages.size(), 1u);
  for (size_t i = 0; i < images.size(); ++i) {
    const auto& [page, region] = atlas.placements[i];
    for (int y = region.y - 1; y <= region.y + images[i].height; ++y) {
      for (int x = region.x - 1; x <= region.x + images[i].width; ++x) {
        ASSERT_EQ(atlas.pages[page].at(x, y).red, i + 1);
      }
    }
  }
}

// A screen loads each page of the images it shows whole: a family that fills a good part of a page
// keeps its pages to itself, small families share one, and a picture too large for a usual page
// takes one alone.
std::map<std::string, size_t> pagesOfImages(const std::string& elements) {
  const PictureLibrary pictures = picturesOf(elements);
  const std::vector<Job> jobs = pictureJobs(pictures);
  EXPECT_EQ(jobs.size(), 1u);
  std::map<std::string, size_t> pageOf;
  const Product product = jobs.front().make();
  for (size_t page = 0; page < product.pool.size(); ++page) {
    for (const Asset& asset : product.pool[page].assets) pageOf[asset.name] = page;
  }
  return pageOf;
}

TEST(ImagePages, KeepLargeFamiliesApartAndALargePictureAlone) {
  std::string elements;
  for (int i = 0; i < 12; ++i) {
    for (const std::string family : {"icon/", "icon/disabled/"}) {
      elements += fmt::format(R"(<svg id="{}{}" to="image:" width="60" height="60"/>)", family, i);
    }
  }
  elements += R"(<svg id="tiny/a" to="image:" width="10" height="10"/>
                 <svg id="other/b" to="image:" width="10" height="10"/>
                 <svg id="band" to="image:" width="520" height="8"/>)";
  const PictureLibrary pictures = picturesOf(elements);
  const std::vector<Job> jobs = pictureJobs(pictures);
  ASSERT_EQ(jobs.size(), 1u);

  std::map<std::string, size_t> pageOf;
  std::map<size_t, std::set<std::string>> familiesOn;
  const Product product = jobs.front().make();
  for (size_t page = 0; page < product.pool.size(); ++page) {
    for (const Asset& asset : product.pool[page].assets) {
      pageOf[asset.name] = page;
      familiesOn[page].insert(asset.name.substr(0, asset.name.rfind('/') + 1));
    }
  }
  ASSERT_EQ(pageOf.size(), 27u);
  EXPECT_NE(pageOf["icon/0"], pageOf["icon/disabled/0"]);
  EXPECT_EQ(familiesOn[pageOf["icon/0"]], std::set<std::string>{"icon/"});
  EXPECT_EQ(familiesOn[pageOf["icon/disabled/0"]], std::set<std::string>{"icon/disabled/"});
  EXPECT_EQ(pageOf["tiny/a"], pageOf["other/b"]);
  EXPECT_EQ(product.pool[pageOf["band"]].assets.size(), 1u);
}

// A screen that shows one hero's few spells of many loads only their page.
TEST(ImagePages, GiveThePicturesOfANamedPageTheirOwnPages) {
  std::string elements;
  for (int i = 0; i < 24; ++i) {
    const char* page = i < 3 ? R"(page="a")" : i < 5 ? R"(page="b")" : "";
    elements +=
        fmt::format(R"(<svg id="spell/{}" to="image:" {} width="60" height="60"/>)", i, page);
  }
  elements += R"(<svg id="tiny/a" to="image:" page="a" width="10" height="10"/>
                 <svg id="tiny/b" to="image:" width="10" height="10"/>
                 <svg id="other/c" to="image:" width="10" height="10"/>)";
  auto pageOf = pagesOfImages(elements);
  ASSERT_EQ(pageOf.size(), 27u);
  std::map<size_t, std::set<std::string>> namesOn;
  for (const auto& [name, page] : pageOf) namesOn[page].insert(name);
  EXPECT_EQ(namesOn[pageOf["spell/0"]], (std::set<std::string>{"spell/0", "spell/1", "spell/2"}));
  EXPECT_EQ(namesOn[pageOf["spell/3"]], (std::set<std::string>{"spell/3", "spell/4"}));
  // A small family's named page is its own too, and names no page of another family.
  EXPECT_EQ(namesOn[pageOf["tiny/a"]], std::set<std::string>{"tiny/a"});
  EXPECT_EQ(pageOf["tiny/b"], pageOf["other/c"]);
  EXPECT_EQ(namesOn[pageOf["spell/5"]].count("spell/23"), 1u);
}

TEST(ImagePages, ListWhereEachImagePaints) {
  // In texels, two to a unit: the blot from (20, 10) to (36, 18), its rim of one texel around it.
  const PictureLibrary pictures = picturesOf(R"(
      <svg id="blot" to="image:" width="40" height="20"><rect x="10" y="5" width="8" height="4"/></svg>
      <svg id="full" to="image:" width="10" height="10"><rect width="10" height="10"/></svg>
      <svg id="blank" to="image:" width="10" height="10"/>)");
  std::map<std::string, Asset> assets;
  for (const PoolFile& file : pictureJobs(pictures).front().make().pool) {
    for (const Asset& asset : file.assets) assets[asset.name] = asset;
  }
  EXPECT_EQ(assets["blot"].kind, AssetKind::PaintedAtlasRegion);
  EXPECT_EQ(assets["blot"].painted, (Region{19, 9, 18, 10}));
  EXPECT_EQ(assets["blot"].region.width, 80);
  EXPECT_EQ(assets["full"].kind, AssetKind::AtlasRegion);
  EXPECT_EQ(assets["blank"].kind, AssetKind::AtlasRegion);

  // Compression may leave some alpha where there was none.
  const PictureLibrary compressed = picturesOf(R"(
      <svg id="blot" to="image:" width="40" height="20" dxt="1"><rect x="10" y="5" width="8" height="4"/></svg>)");
  EXPECT_EQ(pictureJobs(compressed).front().make().pool.front().assets.front().kind,
            AssetKind::AtlasRegion);
}

TEST(Baker, GivesEveryChildAnOperationAndSkipsStillFrames) {
  const fle::Pack pack = packOf(kSquares, R"(
  clip c 9
    layer a
      show 3:- 6:b
    layer b)");
  std::vector<std::string> keyframes;
  for (const auto& [start, duration, operations] : pack.animations.at(0).keyframes) {
    std::string& text = keyframes.emplace_back(fmt::format("{}+{}", start, duration));
    for (const fle::Operation& operation : operations) {
      text += fmt::format(" {}{}", " ACTR"[static_cast<int>(operation.code)], operation.position);
    }
  }
  EXPECT_THAT(keyframes, testing::ElementsAre("0+3 A0 A1", "3+3 R0 T0", "6+3 A0 T1"));
}

TEST(Baker, TurnsChildrenAndAnchorsAboutTheParentsPivot) {
  const fle::Pack pack = packOf(kSquares, R"(
  clip c 4
    layer b x=100 alpha=0.5
      rot linear 0:0 4:180
    layer a parent=b
    anchor hand parent=b x=12)");
  const fle::Animation& clip = pack.animations.at(0);
  EXPECT_EQ(clip.keyframes.at(0).operations.at(1).alpha, 128);
  const Matrix& hand = clip.anchorFrames.at(2).anchors.at(0).matrix;
  EXPECT_NEAR(hand.tx, 102, 1e-9);
  EXPECT_NEAR(hand.ty, 10, 1e-9);
}

TEST(Baker, CutsAWideBackdropIntoTilesThatMeet) {
  const fle::Pack pack = packOf(
      R"(<svg id="a" width="2400" height="8" resolution="1"><rect width="2400" height="8"/></svg>)",
      "  clip c\n    layer a");
  double right = 0;
  for (const fle::Operation& tile : pack.animations.at(0).keyframes.at(0).operations) {
    EXPECT_EQ(tile.matrix->tx, right);
    right += pack.sprites.at(tile.source).region.width / kTextureScale * tile.matrix->a;
  }
  EXPECT_GT(pack.sprites.size(), 1u);
  EXPECT_EQ(right, 2400);
}

// A screen that shows a pack's picture apart from the rest loads only its page, which may take
// DXT1 by itself when all it shows is opaque, beyond its empty margin.
TEST(Baker, GivesThePicturesOfANamedPageTheirOwnPagesAndFormat) {
  const fle::Pack pack = packOf(
      R"(<svg id="a" width="40" height="20"><rect width="40" height="20" fill="#80808080"/></svg>
         <svg id="b" width="30" height="10" page="wall" dxt="1"><rect width="30" height="10"/></svg>
         <svg id="c" width="20" height="20" dxt="1"><rect width="20" height="20"/></svg>
         <svg id="d" width="10" height="10" page="wall"><rect width="10" height="10"/></svg>)",
      "  clip c\n    layer a\n    layer b\n    layer c\n    layer d");
  ASSERT_EQ(pack.sprites.size(), 4u);
  ASSERT_EQ(pack.textures.size(), 2u);
  const auto formatOf = [&](size_t sprite) {
    return static_cast<AtfFormat>(pack.textures.at(pack.sprites.at(sprite).texture).at(12));
  };
  EXPECT_EQ(pack.sprites[0].texture, pack.sprites[2].texture);
  EXPECT_EQ(pack.sprites[1].texture, pack.sprites[3].texture);
  EXPECT_NE(pack.sprites[0].texture, pack.sprites[1].texture);
  // The translucent picture keeps its page in DXT5; the opaque ones of the named page take DXT1.
  EXPECT_EQ(formatOf(0), AtfFormat::Dxt5);
  EXPECT_EQ(formatOf(1), AtfFormat::Dxt1);
}

// A page of JPEG XR is decoded whole by one process: a pack may keep its pages small, so that they
// decode side by side. DXT pages keep the usual size.
TEST(Baker, KeepsJpegXrPagesWithinThePageSideOfTheirPictures) {
  const auto sidesOf = [](const std::string& root) {
    std::string elements;
    std::string layers;
    for (int i = 0; i < 4; ++i) {
      elements += fmt::format(
          R"(<svg id="p{}" width="600" height="600" resolution="1"><rect width="600" height="600" fill="#80808080"/></svg>)",
          i);
      layers += fmt::format("\n    layer p{}", i);
    }
    const PictureLibrary pictures({{"a.svg", "a.svg", root + elements + "</svg>"}});
    const fle::Pack pack =
        bake(AnimationLibrary::read({{"a.anim", "a.anim", "pack p\n  clip c" + layers}}, pictures)
                 .packs.at("p"));
    std::vector<std::pair<int, int>> sides;
    for (const Bytes& texture : pack.textures)
      sides.emplace_back(1 << texture.at(13), 1 << texture.at(14));
    return sides;
  };
  using Sides = std::vector<std::pair<int, int>>;
  EXPECT_EQ(sidesOf("<svg>"), (Sides{{2048, 2048}}));
  EXPECT_EQ(sidesOf(R"(<svg page-side="1024">)"), (Sides(4, {1024, 1024})));
  EXPECT_EQ(sidesOf(R"(<svg page-side="1024" dxt="1">)"), (Sides{{2048, 2048}}));
  EXPECT_THROW(sidesOf(R"(<svg page-side="1000">)"), std::exception);
}

TEST(OpaqueRegion, IsTheLargestRectangleOfOpaquePixels) {
  // '#' is opaque, '+' nearly so, '.' transparent.
  const std::vector<std::pair<std::vector<std::string>, Region>> cases{
      {{"...", "..."}, {}},
      {{"+++", "+++"}, {}},
      {{"###", "###"}, {0, 0, 3, 2}},
      {{"#..#", "####", "##.#"}, {0, 1, 4, 1}},
      {{".##.", "####", "####", "#+##"}, {0, 1, 4, 2}},
      {{"#....", "#.###", "#.###", "#.###"}, {2, 1, 3, 3}},
      {{"##.", "##.", "##.", "###"}, {0, 0, 2, 4}},
  };
  for (const auto& [rows, expected] : cases) {
    Pixmap image(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const char pixel = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
        image.at(x, y).alpha = pixel == '#' ? 255 : pixel == '+' ? 254 : 0;
      }
    }
    EXPECT_EQ(opaqueRegion(image, image.whole()), expected) << fmt::format("{}", rows.front());
  }
  Pixmap opaque(6, 6, Pixel{0, 0, 0, 255});
  EXPECT_EQ(opaqueRegion(opaque, {1, 2, 3, 2}), (Region{1, 2, 3, 2}));
}

TEST(Baker, RecordsTheOpaquePartOfEachSprite) {
  const fle::Pack pack = packOf(
      R"(<svg id="a" width="40" height="20" resolution="1">)"
      R"(<rect y="5" width="40" height="15"/><rect x="10" width="5" height="5" fill="#00000080"/>)"
      "</svg>",
      "  clip c\n    layer a");
  ASSERT_EQ(pack.sprites.size(), 1u);
  const fle::Sprite& sprite = pack.sprites.front();
  EXPECT_EQ(sprite.region.width, 40);
  // Smoothing mixes the first opaque row with the one above; the edge repeats below.
  EXPECT_EQ(sprite.opaque, (Region{0, 6, 40, 14}));
}

// The town's buttons carry their captions under their rings: a caption wider than its picture was
// cut at both sides, as "Black Market" read "Black Marke". The band under the ring must leave the
// picture's two outer columns bare.
TEST(SampleArt, EveryTownButtonsCaptionStandsWithinItsPicture) {
  std::vector<SourceFile> files;
  for (const std::string folder : {"shared", "overlay"}) {
    for (SourceFile file : readSources(test::sourcePath("sample/art/" + folder), ".svg")) {
      file.name = folder / file.name;
      files.push_back(std::move(file));
    }
  }
  const PictureLibrary pictures(files);
  const auto& buttons = pictures.files().at("overlay/buttons.svg");
  int captions = 0;
  for (const Picture& picture : buttons) {
    // The medallions, named by their numbers.
    if (!picture.canvas || !std::isdigit(static_cast<unsigned char>(picture.id.front()))) continue;
    SCOPED_TRACE(picture.id);
    const Pixmap pixmap = rasterise(picture).pixmap;
    ++captions;
    // The caption's band: below the ring, which ends 10 units above the bottom.
    const int band = static_cast<int>(9 * kTextureScale);
    int touching = 0;
    for (int y = pixmap.height - band; y < pixmap.height; ++y) {
      for (const int x : {0, pixmap.width - 1}) touching += pixmap.at(x, y).alpha > 0 ? 1 : 0;
    }
    EXPECT_EQ(touching, 0) << "the caption runs into the picture's sides";
  }
  EXPECT_GT(captions, 20);
}

// The achievements' box that the points have filled waits for a tap: it opened only when tapped,
// and drawn shut and barely lit it looked like the one still filling. It stands ajar on a burst of
// light with the red mark of things to tap; the one still filling has neither.
TEST(SampleArt, TheBoxThatCanBeOpenedStandsLitWithTheRedMarkAndTheOneFillingHasNeither) {
  std::vector<SourceFile> files;
  for (const std::string folder : {"shared", "achievement"}) {
    for (SourceFile file : readSources(test::sourcePath("sample/art/" + folder), ".svg")) {
      file.name = folder / file.name;
      files.push_back(std::move(file));
    }
  }
  const PictureLibrary pictures(files);
  std::map<std::string, std::pair<int, int>> redAndLight;
  for (const Picture& picture : pictures.files().at("achievement/achievement.svg")) {
    if (picture.id != "achievement/canget" && picture.id != "achievement/cannotget") continue;
    const Pixmap pixmap = rasterise(picture).pixmap;
    auto& [red, light] = redAndLight[picture.id];
    for (int y = 0; y < pixmap.height; ++y) {
      for (int x = 0; x < pixmap.width; ++x) {
        const Pixel pixel = pixmap.at(x, y);
        if (pixel.alpha < 200) continue;
        if (pixel.red > 200 && pixel.green < 90 && pixel.blue < 90) ++red;
        if (pixel.red > 240 && pixel.green > 230 && pixel.blue > 150) ++light;
      }
    }
  }
  ASSERT_EQ(redAndLight.size(), 2u);
  const int scale = static_cast<int>(kTextureScale * kTextureScale);
  // The mark is a dot some 18 units across; the light, the lid's gap and the rays about it.
  EXPECT_GT(redAndLight["achievement/canget"].first, 100 * scale);
  EXPECT_GT(redAndLight["achievement/canget"].second, 150 * scale);
  EXPECT_EQ(redAndLight["achievement/cannotget"].first, 0);
  EXPECT_EQ(redAndLight["achievement/cannotget"].second, 0);
}

// The titles that the town shows over a name stand on a ribbon with a notch at each end and the
// title's sign at its left: "Hero of the Vale" ran into the right notch, the longer titles further.
// Each title's letters stand between its sign and the notch, with a little room at both.
TEST(SampleArt, EachTitlesLettersStandWithinItsRibbon) {
  std::vector<SourceFile> files;
  for (const std::string folder : {"shared", "role"}) {
    for (SourceFile file : readSources(test::sourcePath("sample/art/" + folder), ".svg")) {
      file.name = folder / file.name;
      files.push_back(std::move(file));
    }
  }
  const PictureLibrary pictures(files);
  int ribbons = 0;
  for (const Picture& picture : pictures.files().at("role/avatars.svg")) {
    if (!picture.id.starts_with("badge")) continue;
    SCOPED_TRACE(picture.id);
    ++ribbons;
    const Pixmap pixmap = rasterise(picture).pixmap;
    // The ribbon's inner notch at the right, where its edge is deepest, 22 units in from the right,
    // and the sign's right edge; the letters are pale gold between the two stripes along it.
    const int notch = pixmap.width - static_cast<int>(22 * kTextureScale);
    const int sign = static_cast<int>(27 * kTextureScale);
    const int room = static_cast<int>(2 * kTextureScale);
    int first = pixmap.width;
    int last = -1;
    for (int y = static_cast<int>(11 * kTextureScale); y < static_cast<int>(24 * kTextureScale);
         ++y) {
      for (int x = sign; x < pixmap.width; ++x) {
        const Pixel pixel = pixmap.at(x, y);
        if (pixel.alpha < 200 || pixel.red < 230 || pixel.green < 200 || pixel.blue < 120) continue;
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
    ASSERT_GE(last, 0) << "no letters";
    EXPECT_LE(last, notch - room) << "the title runs into the right notch";
    EXPECT_GE(first, sign + room) << "the title runs into its sign";
  }
  EXPECT_EQ(ribbons, 4);
}

// The countdown under the black market's button, "1h", stood in bare digits on whatever the town
// showed under the column, on the harbour gate's banner at the fountain. Each of its glyphs stands
// on a dark band of its whole width and height, so that a word of them stands on one band.
TEST(SampleArt, EachCountdownGlyphStandsOnADarkBandOfItsWholeBox) {
  std::vector<SourceFile> files;
  for (const std::string folder : {"shared", "overlay"}) {
    for (SourceFile file : readSources(test::sourcePath("sample/art/" + folder), ".svg")) {
      file.name = folder / file.name;
      files.push_back(std::move(file));
    }
  }
  const PictureLibrary pictures(files);
  int glyphs = 0;
  for (const Picture& picture : pictures.files().at("overlay/countdown.svg")) {
    if (!picture.canvas) continue;
    SCOPED_TRACE(picture.id);
    ++glyphs;
    const Pixmap pixmap = rasterise(picture).pixmap;
    int bare = 0;
    // Within a texel of the edges, where smoothing thins any picture.
    for (int y = 1; y + 1 < pixmap.height; ++y) {
      for (int x = 1; x + 1 < pixmap.width; ++x) bare += pixmap.at(x, y).alpha < 180 ? 1 : 0;
    }
    EXPECT_EQ(bare, 0) << "the ground shows through the countdown";
  }
  EXPECT_EQ(glyphs, 13);
}

}  // namespace
}  // namespace pelor::content
