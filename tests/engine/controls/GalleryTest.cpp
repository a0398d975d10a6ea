/*
 * Draws the controls side by side on one stage, saves the picture and checks a few of its pixels.
 * The theme hands dress to plain Buttons, including the tabs of the bar, and the text rows call it
 * themselves. addButtons, addLists and addRules place their parts at fixed coordinates on which
 * the pixel checks rely, so moving a checked control means changing its check as well.
 */
#include "engine/controls/Label.h"
#include "engine/controls/Theme.h"
#include "engine/controls/button/TabBar.h"
#include "engine/controls/list/GroupedList.h"
#include "engine/controls/scroll/ScrollContainer.h"
#include "engine/display/Quad.h"
#include "tests/support/display/TestStage.h"

namespace pelor {
namespace {

constexpr Rgb backdrop = 0x202830;
constexpr Rgb plain = 0xC8B078;
constexpr Rgb pressed = 0x907040;
constexpr Rgb chosen = 0x78C890;
constexpr Rgb disabled = 0x888888;

// Each button gets quads of its own: a button disposes of its skins, so shared ones would go with
// the first.
void dress(Button& button) {
  button.setDefaultSkin(make<Quad>(60, 36, plain));
  button.setDefaultSelectedSkin(make<Quad>(60, 36, chosen));
  button.setSkin(ButtonState::Down, make<Quad>(60, 36, pressed));
  button.setSkin(ButtonState::Disabled, make<Quad>(60, 36, disabled));
  button.setPadding({.right = 12, .left = 12});
  button.setGap(6);
}

class TextRow : public RowOf<std::string> {
 protected:
  // The theme matches exact classes, so what it holds for Button does not reach a row.
  void initialize() override { dress(*this); }
  void commitData() override { setLabel(item()); }
};

class HeadingRow : public TextRow {
 protected:
  void initialize() override { setDefaultSkin(make<Quad>(60, 20, disabled)); }
};

void addButtons(Sprite& page) {
  const auto row = page.add<LayoutGroup>({.x = 20, .y = 20});
  row->setLayout(HorizontalLayout{.gap = 10});
  for (const char* label : {"Pressed", "Up", "Selected", "Disabled", "Icon"}) {
    row->add<Button>()->setLabel(label);
  }
  // The numbers are positions in the list of labels above, so a change in its order must be
  // followed here.
  refCast<Button>(row->childAt(2))->setSelected(true);
  refCast<Button>(row->childAt(3))->setEnabled(false);
  refCast<Button>(row->childAt(4))->setDefaultIcon(make<Quad>(16, 16, 0xC03030));

  const auto tabs = page.add<TabBar>({.x = 500, .y = 20});
  tabs->setGap(2);
  tabs->setDataProvider({"All", "Equipment", "Gems"});
}

void addLists(Sprite& page) {
  std::vector<std::string> names;
  for (int i = 10; i < 60; ++i) names.push_back(std::to_string(i));
  const VerticalLayout column{.gap = 3, .horizontalAlign = Align::Justify};
  const Layout layouts[] = {column, TiledRowsLayout{.gap = 3}, TiledColumnsLayout{.gap = 3}};
  // Steps of 155 leave 15 between lists 140 wide: 20, 175, 330, and 485 for the grouped one.
  double x = 20;
  for (const Layout& layout : layouts) {
    const auto list = page.add<List>({.x = x, .y = 80, .width = 140, .height = 200});
    list->setLayout(layout);
    list->setRows<TextRow>(names);
    list->setSelectedIndex(2);
    list->setVerticalScrollPosition(15);
    x += 155;
  }

  const auto grouped = page.add<GroupedList>({.x = x, .y = 80, .width = 140, .height = 200});
  grouped->setLayout(column);
  grouped->setGroups<HeadingRow, TextRow>(std::vector<ListGroup<std::string, std::string>>{
      {"Owned", {"Knight", "Archer"}}, {"Missing", {"Mage", "Priest", "Thief"}}});
}

void addRules(Sprite& page) {
  const auto rules = page.add<ScrollContainer>({.x = 640, .y = 80, .width = 140, .height = 200});
  rules->setLayout(VerticalLayout{.gap = 8, .horizontalAlign = Align::Justify});
  for (int i = 0; i < 4; ++i) {
    const auto label = rules->content()->add<Label>();
    label->setTextFormat({.size = 14, .color = plain});
    label->setWordWrap(true);
    label->setHtml(true);
    label->setText("A <font color='#ff00'>rule</font> that is far too long for a single line.");
  }
}

/// Leaves pictures/controls.png in the build folder, to be looked at.
TEST(Gallery, DrawsEveryControl) {
  test::TestStage stage(800, 300);
  stage->setColor(backdrop);
  // Has to exist before the buttons are added, since a control is styled as it joins the stage.
  const auto theme = make<Theme>(stage.get());
  theme->setInitializer<Button>({theme, &dress});
  addButtons(*stage.get());
  addLists(*stage.get());
  addRules(*stage.get());
  stage.advanceFrames();
  // Not released, so the first button still shows its pressed skin in the picture.
  stage.press({25, 25});
  stage.savePicture("controls");

  EXPECT_THAT(stage.pixelAt(22, 22), test::isColor(pressed));
  EXPECT_THAT(stage.pixelAt(502, 22), test::isColor(chosen));
  EXPECT_THAT(stage.pixelAt(22, 81), test::isColor(plain));
  // Scrolled by 15, the first row starts at 65 and would cover this pixel if it were not cut off
  // at 80.
  EXPECT_THAT(stage.pixelAt(22, 78), test::isColor(backdrop)) << "a list clips its rows";
  // 150 - 80 + 15 = 85 down the content, and rows 36 high with a gap of 3 put the selected row 2
  // at 78 to 114.
  EXPECT_THAT(stage.pixelAt(158, 150), test::isColor(chosen));
}

}  // namespace
}  // namespace pelor
