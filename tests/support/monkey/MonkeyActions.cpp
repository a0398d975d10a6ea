#include <array>

#include "app/ClientDescriptor.h"
#include "engine/controls/input/TextInput.h"
#include "engine/controls/scroll/Scroller.h"
#include "tests/support/monkey/Monkey.h"
#include "tests/support/monkey/Reachable.h"

// What the monkey does, one action at a time. Each takes a little time after it, as a hand does.

namespace pelor::test {
namespace {

using namespace std::string_literals;

/// What a player might type: plain, long, markup, emoji, other scripts, and stray controls: a tab,
/// newlines, a backspace, an escape, a NUL, a DEL, and the bytes of a lone surrogate, which are no
/// UTF-8, as a broken keyboard's driver might send.
const std::array<std::string, 14> typedTexts = {
    "Wenna",
    "",
    "a",
    std::string(120, 'w'),
    "<b>bold</b> <font color='#ff0000'>red</font> &amp; &lt;",
    "[color=#ff0000]red[/color] [url=x]link[/url]",
    "\U0001F642\U0001F409\U0001F525 \U0001F468\u200D\U0001F469\u200D\U0001F467",
    "\u4F60\u597D\u4E16\u754C\u3001\u3053\u3093\u306B\u3061\u306F",
    "\u0645\u0631\u062D\u0628\u0627 \u05E9\u05DC\u05D5\u05DD \u202Eevil",
    "\u041F\u0440\u0438\u0432\u0435\u0442 e\u0301 \u0928\u092E\u0938\u094D\u0924\u0947",
    "tab\there\nnew line \\n back\\slash \"quoted\"",
    "back\bspace \x1b[2J escape \x7f"
    " del \r\n"s +
        '\0' + "after nul",
    "lone \xed\xa0\x80 surrogate \xed\xbf\xbf and \xc3 cut",
    "Ashgrove Ashgrove Ashgrove Ashgrove Ashgrove Ashgrove Ashgrove Ashgrove Ashgrove",
};

/// The text with its control characters written out, so that the log stays plain text.
std::string shownInLog(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    shown += byte < 0x20 || byte == 0x7f ? fmt::format("\\x{:02x}", byte) : std::string(1, c);
  }
  return shown;
}

}  // namespace

void Monkey::act() {
  // Out of 100, so that play goes somewhere: 50 taps on what takes them, 10 taps anywhere, 9
  // drags, 5 typing (a tap on what takes taps where there is no input), 4 the back key, 3
  // minimising, 2 cut links, a quarter of one quitting and starting again, and the other 16.75
  // letting time pass.
  const int roll = below(100);
  if (roll < 50) {
    tapControl();
  } else if (roll < 60) {
    tapAnywhere();
  } else if (roll < 69) {
    drag();
  } else if (roll < 74) {
    type();
  } else if (roll < 78) {
    pressBack();
  } else if (roll < 81) {
    minimise();
  } else if (roll < 83) {
    cutLink();
  } else if (roll < 84 && below(4) == 0) {
    relaunch();
  } else {
    letTimePass();
  }
  // Mostly a few frames, now and then long enough for a reply or a pop-up's slide.
  journey_.wait(below(4) == 0 ? between(0.2, 0.6) : between(0.02, 0.1));
}

void Monkey::tapControl() {
  const auto controls = reachableControls(*journey_.stage.get());
  if (controls.empty()) return tapAnywhere();
  const auto& chosen = controls[static_cast<std::size_t>(below(static_cast<int>(controls.size())))];
  note(fmt::format("tap {} at ({:.0f}, {:.0f})", describe(*chosen.object), chosen.at.x,
                   chosen.at.y));
  journey_.stage.tap(chosen.at);
}

void Monkey::tapAnywhere() {
  const Point at = anywhere();
  note(fmt::format("tap at ({:.0f}, {:.0f})", at.x, at.y));
  journey_.stage.tap(at);
}

void Monkey::drag() {
  Point from = anywhere();
  const auto scrollers = findAll<Scroller>(journey_.stage.get());
  if (!scrollers.empty() && below(2) == 0) {
    const auto& scroller =
        scrollers[static_cast<std::size_t>(below(static_cast<int>(scrollers.size())))];
    from = scroller->globalBounds().center();
  }
  const Point to{from.x + between(-400, 400), from.y + between(-250, 250)};
  const double seconds = between(0.05, 0.8);
  note(fmt::format("drag from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) in {:.2f} s", from.x, from.y,
                   to.x, to.y, seconds));
  journey_.stage.drag(from, to, seconds);
}

void Monkey::type() {
  const auto inputs = findAll<TextInput>(journey_.stage.get());
  if (inputs.empty()) return tapControl();
  const auto& input = inputs[static_cast<std::size_t>(below(static_cast<int>(inputs.size())))];
  const auto& text = typedTexts[static_cast<std::size_t>(below(typedTexts.size()))];
  const bool enters = below(3) == 0;
  note(fmt::format("type \"{}\"{} into {}", shownInLog(text.substr(0, 20)),
                   enters ? " and Enter" : "", describe(*input)));
  journey_.stage.tap(input);
  journey_.stage.pressKey(Key::A, {.control = true});
  journey_.stage.pressKey(Key::Backspace);
  journey_.stage.type(text);
  if (enters) journey_.stage.pressKey(Key::Enter);
}

void Monkey::pressBack() {
  note("the back key");
  Application::current().pressBackKey();
}

void Monkey::minimise() {
  // A while in the background, now and then a device asleep for long enough that the client signs
  // in anew on its return, and now and then a client quit and started again while it is there.
  const double seconds = between(0.2, 3);
  const double asleep = below(4) == 0 ? between(60, 400) : 0;
  const bool startsAgain = below(8) == 0;
  note(fmt::format("minimise for {:.1f} s, asleep for {:.0f} s{}", seconds, asleep,
                   startsAgain ? ", and quit and start again meanwhile" : ""));
  auto& application = Application::current();
  application.setActive(false);
  if (startsAgain) {
    journey_.quit();
    journey_.launch();
  }
  journey_.wait(seconds);
  journey_.runtime.clock().skip(static_cast<std::int64_t>(asleep * 1000));
  application.setActive(true);
  if (startsAgain) journey_.reachLogin();
}

void Monkey::cutLink() {
  note("cut the link");
  journey_.sandbox.game->dropConnections();
}

void Monkey::relaunch() {
  // Now and then the client goes to the background again before its start has passed its gates.
  const bool leaves = below(4) == 0;
  const double seconds = leaves ? between(0.2, 3) : 0;
  note(leaves ? fmt::format("quit and start again, and minimise for {:.1f} s at once", seconds)
              : std::string("quit and start again"));
  journey_.quit();
  if (leaves) {
    journey_.launch();
    auto& application = Application::current();
    application.setActive(false);
    journey_.wait(seconds);
    application.setActive(true);
  }
  journey_.reachLogin();
}

void Monkey::startAfterExit() {
  note("start again after leaving");
  journey_.quit();
  // The application that has exited stays so; the next one takes over as the current one, on the
  // same device: taken first, since the next is the current one as soon as it exists.
  const Device device = Application::current().device();
  const auto next = make<TestApplication>(clientDescriptor());
  next->setDevice(device);
  applications_.push_back(next);
  journey_.reachLogin();
}

void Monkey::letTimePass() {
  const double seconds = below(8) == 0 ? between(3, 10) : between(0.1, 1.5);
  note(fmt::format("wait {:.1f} s", seconds));
  journey_.wait(seconds);
}

}  // namespace pelor::test
