#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "tests/support/base/Folders.h"
#include "tools/content/animation/AnimationLibrary.h"
#include "tools/content/art/PictureLibrary.h"
#include "tools/content/art/Raster.h"
#include "tools/content/source/SourceFolder.h"

namespace pelor::content {
namespace {

/// A townsperson of the sample world's sheet: where its feet stand, and its pack.
struct Townsperson {
  int id = 0;
  int shape = 0;
  int type = 0;
  int city = 0;
  double x = 0;
  double y = 0;
};

std::vector<std::string> cellsOf(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, '|');) {
    const auto first = cell.find_first_not_of(' ');
    const auto last = cell.find_last_not_of(' ');
    cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
  }
  return cells;
}

std::vector<Townsperson> townsfolk() {
  std::ifstream in(test::sourcePath("sample/sheets/town.sheet"));
  std::vector<Townsperson> found;
  std::map<std::string, std::size_t> column;
  bool inSheet = false;
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("sheet ")) {
      inSheet = line == "sheet NPC";
      column.clear();
      continue;
    }
    if (!inSheet || line.empty() || line.starts_with('#')) continue;
    const auto cells = cellsOf(line);
    if (column.empty()) {
      for (std::size_t i = 0; i < cells.size(); ++i) column[cells[i]] = i;
      continue;
    }
    const auto number = [&](const char* name) { return std::stod(cells.at(column.at(name))); };
    found.push_back({static_cast<int>(number("ID")), static_cast<int>(number("Shape")),
                     static_cast<int>(number("Type")), static_cast<int>(number("SceneId")),
                     number("PosX"), number("PosY")});
  }
  return found;
}

/// Where the layers that show the picture `id` stand over all the frames of `clip`, in the
/// figure's units from its feet; none where no layer shows it.
std::optional<Rect> whereShown(const Clip& clip, const std::string& id) {
  std::optional<Rect> reach;
  for (int frame = 0; frame < clip.length; ++frame) {
    for (const Pose& pose : clip.posesAt(frame)) {
      if (!pose.picture || pose.picture->id != id || pose.alpha <= 0) continue;
      const Raster raster = rasterise(*pose.picture);
      const Rect drawn = pose.matrix.apply(Rect{raster.corner.x, raster.corner.y,
                                                raster.pixmap.width / pose.picture->resolution,
                                                raster.pixmap.height / pose.picture->resolution});
      reach = reach ? reach->united(drawn) : drawn;
    }
  }
  return reach;
}

/// The sample world's animations of the townsfolk, with the pictures that they show.
struct TownsfolkArt {
  TownsfolkArt() : pictures(sources()), library(AnimationLibrary::read(animations(), pictures)) {}

  static std::vector<SourceFile> sources() {
    std::vector<SourceFile> files;
    for (const std::string folder : {"shared", "role"}) {
      for (SourceFile file : readSources(test::sourcePath("sample/art/" + folder), ".svg")) {
        file.name = folder / file.name;
        files.push_back(std::move(file));
      }
    }
    return files;
  }

  static std::vector<SourceFile> animations() {
    std::vector<SourceFile> files;
    for (SourceFile file : readSources(test::sourcePath("sample/art/role"), ".anim")) {
      if (file.name != "npcs.anim") continue;
      file.name = "role" / file.name;
      files.push_back(std::move(file));
    }
    return files;
  }

  PictureLibrary pictures;
  AnimationLibrary library;
};

// The quest mark that bobs over Wayfarer Nell's head stood where Elder Maren's plate goes when it
// slides along its line out of the way of the player's name, and Nell, who stands before her, is
// drawn over it: the plate read "!lder Maren". Maren's own mark stood behind her plate, never
// seen. For every townsperson that carries a mark, the mark stands over its own plate, and
// wherever a plate of a figure drawn under it may go, sliding along its line as far as it still
// stands over its figure, rising over the player's name or dropping towards its figure's head, the
// mark stands beside that plate's letters.
TEST(SampleArt, NoQuestMarkStandsOverAPlatesLetters) {
  const TownsfolkArt art;
  const AnimationLibrary& library = art.library;
  // The plate hangs this far over its figure's feet, sways with its clip, and drops so far at
  // most; its letters stand within its inner band.
  constexpr double kPlateAt = -150;
  constexpr double kDrop = 12;
  constexpr double kBandX = 5;
  constexpr double kBandY = 6;

  struct Figure {
    Townsperson row;
    std::optional<Rect> mark;
    /// The plate's letters where its figure puts them, none for a figure that shows no plate.
    std::optional<Rect> letters;
  };
  std::vector<Figure> figures;
  for (const Townsperson& row : townsfolk()) {
    const auto pack = library.packs.find(fmt::format("role/combat/{}", row.shape));
    ASSERT_NE(pack, library.packs.end()) << row.id;
    Figure figure{row, {}, {}};
    if (const Clip* stand = pack->second.findClip("Stand")) {
      figure.mark = whereShown(*stand, "questMark");
    }
    const Clip* plate = pack->second.findClip("text");
    // Only the figures that open a feature or a shop show their plates.
    if (plate && (row.type == 2 || row.type == 5)) {
      for (const auto& layer : plate->layers) {
        if (const auto at = layer.pictures.begin()->second; at && !figure.letters) {
          if (const auto shown = whereShown(*plate, at->id)) {
            figure.letters =
                Rect::fromEdges(shown->x + kBandX, shown->y + kPlateAt + kBandY,
                                shown->right() - kBandX, shown->bottom() + kPlateAt - kBandY);
          }
        }
      }
    }
    figures.push_back(figure);
  }

  int marked = 0;
  for (const Figure& bearer : figures) {
    if (!bearer.mark) continue;
    ++marked;
    SCOPED_TRACE(bearer.row.id);
    const Rect mark{bearer.mark->x + bearer.row.x, bearer.mark->y + bearer.row.y,
                    bearer.mark->width, bearer.mark->height};
    if (bearer.letters) {
      EXPECT_LE(bearer.mark->bottom(), bearer.letters->y - kBandY)
          << "the mark stands over its own plate, where it is seen";
    }
    for (const Figure& other : figures) {
      if (&other == &bearer || !other.letters || other.row.city != bearer.row.city) continue;
      // A figure further back is drawn under it, the figures keeping their order.
      if (other.row.y > bearer.row.y) continue;
      SCOPED_TRACE(other.row.id);
      const Rect& letters = *other.letters;
      // Along its line the plate goes as far as its end stands over its figure.
      const double left = other.row.x - letters.width - kBandX;
      const double right = other.row.x + letters.width + kBandX;
      const double lowest = other.row.y + letters.bottom() + kDrop;
      const bool beside = mark.right() < left || mark.x > right;
      EXPECT_TRUE(beside || mark.y > lowest)
          << fmt::format("the mark at {:.0f} to {:.0f} meets the letters from {:.0f} to {:.0f}",
                         mark.x, mark.right(), left, right);
    }
  }
  EXPECT_EQ(marked, 2);
}

// The player's own name and title keep off a quest mark by the box that the town keeps on the
// anchor "QuestMark" of the standing clip: a mark that bobbed or swayed out of that box, or a
// figure that bears a mark without the anchor, would let the name stand over the mark again, and
// an anchor on a figure without a mark would keep the name off an empty place. In every frame of
// every townsperson's standing clip, of either city, the anchor's unit square covers the mark.
TEST(SampleArt, EveryQuestMarkLiesWithinItsFiguresAnchorInEveryFrame) {
  const TownsfolkArt art;
  int anchored = 0;
  for (const Townsperson& row : townsfolk()) {
    SCOPED_TRACE(row.id);
    const auto pack = art.library.packs.find(fmt::format("role/combat/{}", row.shape));
    ASSERT_NE(pack, art.library.packs.end());
    const Clip* stand = pack->second.findClip("Stand");
    if (!stand) continue;
    const Layer* anchor = stand->findLayer("QuestMark");
    const bool marked = whereShown(*stand, "questMark").has_value();
    EXPECT_EQ(anchor && anchor->isAnchor, marked) << "an anchor where, and only where, a mark is";
    if (!anchor || !marked) continue;
    ++anchored;
    for (int frame = 0; frame < stand->length; ++frame) {
      std::optional<Rect> box;
      std::optional<Rect> mark;
      for (const Pose& pose : stand->posesAt(frame)) {
        if (pose.layer == anchor) box = pose.matrix.apply(Rect{0, 0, 1, 1});
        if (!pose.picture || pose.picture->id != "questMark" || pose.alpha <= 0) continue;
        const Raster raster = rasterise(*pose.picture);
        const Rect drawn = pose.matrix.apply(Rect{raster.corner.x, raster.corner.y,
                                                  raster.pixmap.width / pose.picture->resolution,
                                                  raster.pixmap.height / pose.picture->resolution});
        mark = mark ? mark->united(drawn) : drawn;
      }
      ASSERT_TRUE(box && mark) << frame;
      EXPECT_TRUE(box->x <= mark->x && box->y <= mark->y && box->right() >= mark->right() &&
                  box->bottom() >= mark->bottom())
          << fmt::format(
                 "at frame {} the mark {:.1f},{:.1f} to {:.1f},{:.1f} leaves the box "
                 "{:.1f},{:.1f} to {:.1f},{:.1f}",
                 frame, mark->x, mark->y, mark->right(), mark->bottom(), box->x, box->y,
                 box->right(), box->bottom());
    }
  }
  EXPECT_EQ(anchored, 2);
}

}  // namespace
}  // namespace pelor::content
