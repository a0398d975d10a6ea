/*
 * Builds tiny projects in a temporary folder and tests the substitution of Scope by itself.
 * Project holds one test's sources and outputs: write adds files below source, build hands that
 * folder to buildContent, and the tests compare the reports or match the error thrown. Builds to
 * the same output share a cache, so the order of writes and builds matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/runtime/Files.h"
#include "tests/support/runtime/TemporaryFolder.h"
#include "tools/content/pipeline/ContentBuilder.h"
#include "tools/content/source/Scope.h"
#include "tools/content/source/SourceFolder.h"

namespace pelor::content {
namespace {

class Project {
 public:
  void write(const std::string& name, std::string_view text) const {
    writeFile(folder_.path() / "source" / name, asBytes(text));
  }

  // The cache lies inside the output folder, so a second build to the same output can reuse
  // earlier work, while a new output name starts without any.
  BuildReport build(const std::string& output = "out", unsigned threads = 2) const {
    const std::filesystem::path to = folder_.path() / output;
    return buildContent({folder_.path() / "source", to, to / "cache", "id.os", "1.0.0", threads});
  }

  size_t poolFileCount() const { return filesBelow(folder_.path() / "out/server/zpool").size(); }

 private:
  test::TemporaryFolder folder_;
};

TEST(ContentBuilder, IsDeterministicAndRebuildsOnlyWhatAChangeTouches) {
  const Project project;
  project.write("art/shared/colors.svg", R"(<svg><let red="#f00" blue="#00f"/></svg>)");
  project.write("art/a.svg", R"(<svg>
    <g id="dot" to="image:icon/"><circle r="4" fill="$red"/></g>
    <g id="ball"><circle r="4" fill="$blue"/></g></svg>)");
  project.write("art/a.anim", "pack p\n  clip c\n    layer ball\nparticles e picture=ball");
  project.write("sounds/a.sound", "sound s\n  play noise length=0.1");
  const BuildReport first = project.build();
  const size_t poolFiles = project.poolFileCount();
  // One thread and no cache must give the same version as the first build, so neither the thread
  // count nor the output path may affect it.
  EXPECT_EQ(project.build("elsewhere", 1).resourceVersion, first.resourceVersion);

  const BuildReport again = project.build();
  EXPECT_EQ(again.jobsRun, 0u);
  EXPECT_EQ(again.resourceVersion, first.resourceVersion);

  // Only blue changes, which ball uses and dot does not. The pool count must still stay the same:
  // it would grow if outdated files were left beside their replacements.
  project.write("art/shared/colors.svg", R"(<svg><let red="#f00" blue="#0ff"/></svg>)");
  const BuildReport changed = project.build();
  EXPECT_EQ(changed.jobsRun, 2u);
  EXPECT_NE(changed.resourceVersion, first.resourceVersion);
  EXPECT_EQ(project.poolFileCount(), poolFiles);
}

TEST(ContentBuilder, NamesTheFileAndLineOfAMistake) {
  const struct {
    std::string file, text, message;
  } cases[] = {
      {"art/a.svg", "<svg>\n<g id='a' fill='url(#x)'/></svg>", "a.svg:2: nothing has the id 'x'"},
      {"art/a.svg", "<svg>\n<g id='a' fill='$x'/></svg>", "a.svg:2: unknown name 'x'"},
      {"art/a.svg", "<svg>\n\n<feDropShadow/></svg>", "a.svg:3: <feDropShadow> is no template"},
      {"art/a.svg",
       "<svg>\n<svg id='a' width='9' height='9'>\n<svg id='b' to='image:' width='4' "
       "height='4'/></svg></svg>",
       "a.svg:3: a picture inside another"},
      {"art/a.anim", "pack p\n clip c\n  layer x", "a.anim:3: there is no picture 'x'"},
      {"art/a.anim", "pack p\n clip c\n  layer l clip=c", "a.anim:3: the clip 'c' nests itself"},
      {"art/a.anim", "pack p\n clip c\n  bone b parent=b", "a.anim:3: the layer is its own"},
      {"art/a.anim", "define d\n include d\ninclude d", "a.anim:2: 'd' includes itself"},
      {"sheets/a.sheet", "row Item ID=1\nrow Item ID=1", "a.sheet:2: 'SheetItemData 1' is already"},
      {"sheets/a.sheet", "\nrow Item Colour=1", "a.sheet:2: SheetItemData has no column Colour"},
      {"sheets/a.sheet", "sheet ItemCompose\n ItemId\n 7", "a.sheet:3: ItemId is 7, but"},
      {"texts/a.txt", "OK = Fine\nNope = x", "a.txt:2: no text key 'Nope'"},
      {"sounds/a.sound", "sound s\n play sine\n  H4", "a.sound:3: 'H4' is neither"},
      {"raw/annulled.txt", "x", "annulled.txt:1: the client refuses"},
  };
  for (const auto& mistake : cases) {
    // A fresh project for each case, since a faulty a.svg left from an earlier one could raise its
    // own error first.
    const Project project;
    project.write(mistake.file, mistake.text);
    EXPECT_THAT([&] { project.build(); },
                testing::ThrowsMessage<SourceError>(testing::HasSubstr(mistake.message)));
  }
}

TEST(Scope, SubstitutesNamesAndExpressions) {
  Scope scope;
  scope.set("w", "10");
  scope.set("id", "007");
  // A bare $w replaces just the name, so "-4" stays text, while braces calculate: 10 - 4 - 2 * 2 =
  // 2. The index of pick counts from 0 and wraps: 4 mod 3 = 1, which is b. A faded colour has its
  // alpha in the last two digits.
  const std::pair<const char*, const char*> cases[] = {
      {"$w-4 $id $$w", "10-4 007 $w"},
      {"${w - 4 - 2 * (1 + 1)} ${-w / 3}", "2 -3.3333"},
      {"${w > 9} ${pick(4, 'a', 'b', 'c')}", "1 b"},
      {"${darker(#fff, 0.5)} ${fade(#f00, 0)}", "#808080 #ff000000"},
  };
  for (const auto& [text, result] : cases) EXPECT_EQ(scope.substitute(text, {}), result);
}

}  // namespace
}  // namespace pelor::content
