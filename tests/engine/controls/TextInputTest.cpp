/*
 * Drives a text input through a test stage with taps, keys, typed text and an in-memory clipboard,
 * then reads back its text, its events and whether the host was started. The buffer's filter and
 * length limit are checked alone first; the other cases share a fixture whose input starts without
 * the focus. A case therefore taps the input before it types, and text sent while nothing has the
 * focus is expected to vanish.
 */
#include <gmock/gmock.h>

#include "engine/controls/input/TextInput.h"
#include "engine/display/InputEvents.h"
#include "engine/display/Quad.h"
#include "engine/runtime/TextInputHost.h"
#include "tests/support/display/TestStage.h"

namespace pelor {
namespace {

constexpr Modifiers control{.control = true};
constexpr Modifiers shift{.shift = true};

struct Host : TextInputHost {
  void startTextInput(const TextInputArea&) override { isStarted = true; }
  void stopTextInput() override { isStarted = false; }
  std::string clipboardText() const override { return clipboard; }
  void setClipboardText(const std::string& text) override { clipboard = text; }

  bool isStarted = false;
  std::string clipboard;
};

class Typing : public testing::Test {
 protected:
  Ref<TextInput> addInput(double y, double height = 32) {
    auto added = stage->add<TextInput>({.x = 20, .y = y, .width = 200, .height = height});
    added->setBackgroundSkin(make<Quad>(10, 10, 0xE8D3A2));
    added->setTextFormat({.size = 18, .color = 0x4A2811});
    added->setPadding(Insets::all(4));
    return added;
  }

  // Members are destroyed in reverse order, so the host outlives the stage and the input.
  Host host;
  test::TestStage stage{240, 260, 2};
  Ref<TextInput> input = addInput(10);
};

TEST(TextBuffer, AdmitsOnlyAllowedCharactersUpToTheLimit) {
  struct Case {
    const char* allowed;
    std::size_t limit;
    const char* typed;
    const char* expected;
  };
  // A hyphen forms a range unless a backslash escapes it, and characters after ^ are shut out:
  // a-z^q takes a, but neither q nor Z. The limit counts the emoji as two: with 3, a and the emoji
  // fit (1 + 2), while with 2 the emoji is dropped whole rather than split.
  for (const Case& c : {Case{"0-9\\- ", 0, "-1a 2.", "-1 2"}, Case{"^<>", 0, "<b>я", "bя"},
                        Case{"a-z^q", 0, "aqZ", "a"}, Case{"", 3, "a😀b", "a😀"},
                        Case{"", 2, "a😀", "a"}, Case{"", 0, "a\r\n\tb", "ab"}}) {
    TextBuffer buffer;
    buffer.setAllowed(c.allowed);
    buffer.setMaxLength(c.limit);
    buffer.insert(c.typed);
    EXPECT_EQ(buffer.text(), c.expected) << c.typed;
  }
}

TEST_F(Typing, ReachesTheInputOnlyWhileItHasTheFocus) {
  std::string events;
  input->on(Event::Change, input, [&] { events += "change "; });
  input->on(TextInput::Enter, input, [&] { events += "enter "; });
  input->on(FocusEvent::FocusOut, input, [&] { events += "out "; });

  stage.type("lost");
  stage.tap(input);
  EXPECT_TRUE(host.isStarted);
  stage.type("Ann");
  stage.pressKey(Key::Enter);
  // The input spans x 20 to 220 and y 10 to 42, so this tap lands outside and takes the focus
  // away.
  stage.tap(Point{230, 250});
  stage.type("lost");

  EXPECT_EQ(input->text(), "Ann");
  EXPECT_EQ(events, "change enter out ");
  EXPECT_FALSE(host.isStarted);
}

TEST_F(Typing, EditsAtTheCaretAndThroughTheClipboard) {
  input->setText("меч of 剑");
  // The tap falls at the left edge, before the first letter. Cutting three letters leaves " of 剑",
  // Delete takes the space, End and Backspace take the ideograph, and pasting onto "of " gives "of
  // меч".
  stage.tap(Point{25, 25});
  for (int i = 0; i < 3; ++i) stage.pressKey(Key::Right, shift);
  stage.pressKey(Key::X, control);
  stage.pressKey(Key::Delete);
  stage.pressKey(Key::End);
  stage.pressKey(Key::Backspace);
  stage.pressKey(Key::V, control);
  EXPECT_EQ(input->text(), "of меч");

  // Copying from a password leaves the clipboard alone: it still holds the word cut above, not the
  // whole text.
  input->setDisplayAsPassword(true);
  stage.pressKey(Key::A, control);
  stage.pressKey(Key::C, control);
  EXPECT_EQ(host.clipboard, "меч");
}

TEST_F(Typing, AComposedTextCountsOnlyOnceItIsFinished) {
  stage.tap(input);
  stage->onComposition({"jian", 4});
  stage.pressKey(Key::Backspace);
  stage.advanceFrames();
  EXPECT_EQ(input->text(), "");
  stage.type("剑");
  EXPECT_EQ(input->text(), "剑");
}

TEST_F(Typing, AFullInputSaysSoWhenItCutsWhatThePlayerEnters) {
  input->setMaxChars(4);
  int full = 0;
  input->on(TextInput::Full, input, [&] { ++full; });
  stage.tap(input);
  stage.type("Ann");
  stage.type("a");
  EXPECT_EQ(full, 0) << "the last letter fits";
  stage.type("b");
  EXPECT_EQ(full, 1);
  host.clipboard = "xyz";
  // This frees one place, so of the pasted xyz only x fits and the input reports being full again.
  stage.pressKey(Key::Backspace);
  stage.pressKey(Key::V, control);
  EXPECT_EQ(input->text(), "Annx");
  EXPECT_EQ(full, 2);
  input->setText("a much longer text");
  EXPECT_EQ(full, 2) << "a text that code sets is not the player's";
}

TEST_F(Typing, AnInputMayBeDisposedByItsOwnChange) {
  stage.tap(input);
  // The input goes away while it is still handling the typed letter; the fixture's reference keeps
  // the object itself alive.
  input->on(Event::Change, input, [this] { input->dispose(); });
  stage.type("a");
  stage.advance(1);
  EXPECT_FALSE(host.isStarted);
}

TEST_F(Typing, SeveralLinesWrapAndAreWalkedByTheArrowKeys) {
  input->setPlaceholder("Your name");
  const auto password = addInput(50);
  password->setDisplayAsPassword(true);
  password->setText("secret");
  addInput(90)->setText("A line that is far too long for its box");

  const auto letter = addInput(130, 110);
  letter->setMultiline(true);
  stage.tap(letter);
  stage.type("one");
  stage.pressKey(Key::Enter);
  stage.type("two, and then some words that wrap");
  // The caret is on the second wrapped row of the long line. Up reaches the row that starts with
  // "two" and Home goes to the start of that row, so the plus sign lands right after the line
  // break.
  stage.pressKey(Key::Up);
  stage.pressKey(Key::Home);
  stage.type("+");
  EXPECT_EQ(letter->text(), "one\n+two, and then some words that wrap");

  stage.pressKey(Key::Down, shift);
  stage.savePicture("text-inputs");
}

}  // namespace
}  // namespace pelor
