/*
 * Turns SDL events, one at a time, into calls on an `InputSink`. Mouse positions come in desktop
 * units and finger positions as fractions of the window, and both are passed on in surface pixels.
 * The last mouse input and the fingers that are down are remembered between calls, so that
 * `cancelPointers` can end presses without an event from SDL, and what arrives later for a
 * cancelled press can be dropped.
 */
#include "engine/runtime/window/InputTranslator.h"

#include <optional>

#include <SDL.h>

namespace pelor {

namespace {

Modifiers modifiersOf(unsigned state) {
  return {.shift = (state & KMOD_SHIFT) != 0,
          .control = (state & KMOD_CTRL) != 0,
          .alt = (state & KMOD_ALT) != 0};
}

std::optional<Key> keyOf(const SDL_Keysym& symbol) {
  static const std::map<SDL_Keycode, Key> keys{{SDLK_BACKSPACE, Key::Backspace},
                                               {SDLK_DELETE, Key::Delete},
                                               {SDLK_RETURN, Key::Enter},
                                               {SDLK_KP_ENTER, Key::Enter},
                                               {SDLK_TAB, Key::Tab},
                                               {SDLK_LEFT, Key::Left},
                                               {SDLK_RIGHT, Key::Right},
                                               {SDLK_UP, Key::Up},
                                               {SDLK_DOWN, Key::Down},
                                               {SDLK_HOME, Key::Home},
                                               {SDLK_END, Key::End},
                                               {SDLK_a, Key::A},
                                               {SDLK_c, Key::C},
                                               {SDLK_v, Key::V},
                                               {SDLK_x, Key::X}};
  constexpr SDL_Keycode lastAscii = 0x7f;

  // On a layout without Latin letters, the shortcuts keep their usual places.
  SDL_Keycode code = symbol.sym;
  // On a Russian layout the key in the place of C has a code of 0x441 and the scancode of C, which
  // gives SDLK_a + 2, or SDLK_c. Arrow keys also have codes above ASCII, but their scancodes lie
  // outside A to Z, so they keep them.
  if (code > lastAscii && symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z) {
    code = SDLK_a + (symbol.scancode - SDL_SCANCODE_A);
  }
  const auto found = keys.find(code);
  // Other keys give nothing here; what they type arrives as SDL_TEXTINPUT.
  return found != keys.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace

void InputTranslator::translate(const SDL_Event& event, const SurfaceMetrics& surface,
                                InputSink& sink) {
  const double scale = surface.pixelsPerUnit;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      // The button is tested first, so that other buttons leave `mouseDown_` alone. An unchanged
      // state is dropped: after `cancelPointers`, the release finds `mouseDown_` false already,
      // and the sink gets no Up after its Cancel.
      if (event.button.button != SDL_BUTTON_LEFT || std::exchange(mouseDown_, down) == down) return;
      translateMouse(down ? PointerPhase::Down : PointerPhase::Up, event.button.x * scale,
                     event.button.y * scale, sink);
      return;
    }
    case SDL_MOUSEMOTION:
      translateMouse(mouseDown_ ? PointerPhase::Move : PointerPhase::Hover, event.motion.x * scale,
                     event.motion.y * scale, sink);
      return;
    case SDL_MOUSEWHEEL:
      // The wheel acts where the mouse was last seen, in the pixels `mouse_` already holds.
      sink.onWheel({mouse_.x, mouse_.y, event.wheel.preciseX, event.wheel.preciseY});
      return;
    case SDL_FINGERDOWN:
      translateFinger(PointerPhase::Down, event, surface, sink);
      return;
    case SDL_FINGERMOTION:
      translateFinger(PointerPhase::Move, event, surface, sink);
      return;
    case SDL_FINGERUP:
      translateFinger(PointerPhase::Up, event, surface, sink);
      return;
    case SDL_KEYDOWN:
      // Repeats of a held key are passed on too, so holding Backspace reports it again and again.
      if (const auto key = keyOf(event.key.keysym)) {
        sink.onKey({*key, modifiersOf(event.key.keysym.mod)});
      }
      return;
    case SDL_TEXTINPUT:
      sink.onText(event.text.text);
      return;
    case SDL_TEXTEDITING:
      sink.onComposition({event.edit.text, event.edit.start});
      return;
    case SDL_TEXTEDITING_EXT:
      sink.onComposition({event.editExt.text, event.editExt.start});
      return;
    default:
      return;
  }
}

void InputTranslator::cancelPointers(InputSink& sink) {
  if (std::exchange(mouseDown_, false)) {
    translateMouse(PointerPhase::Cancel, mouse_.x, mouse_.y, sink);
  }
  // The map is emptied before the sink is called, so later motions or releases of these fingers
  // are unknown to `translateFinger` and ignored.
  for (auto& [finger, pointer] : std::exchange(fingers_, {})) {
    pointer.phase = PointerPhase::Cancel;
    sink.onPointer(pointer);
  }
}

void InputTranslator::translateMouse(PointerPhase phase, double x, double y, InputSink& sink) {
  // SDL's mouse events carry no modifiers, so the keyboard's present state is asked for.
  mouse_ = {.phase = phase, .x = x, .y = y, .modifiers = modifiersOf(SDL_GetModState())};
  sink.onPointer(mouse_);
}

void InputTranslator::translateFinger(PointerPhase phase, const SDL_Event& event,
                                      const SurfaceMetrics& surface, InputSink& sink) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  const Finger finger(touch.touchId, touch.fingerId);
  // Each touch gets a new id, even from a finger seen before, counting up from above the mouse's.
  if (phase == PointerPhase::Down) fingers_[finger].id = ++lastFingerId_;
  const auto known = fingers_.find(finger);
  if (known == fingers_.end()) return;

  // A touch at 0.5 on a surface 1280 wide lands at 640.
  const PointerInput pointer{.phase = phase,
                             .x = touch.x * surface.width,
                             .y = touch.y * surface.height,
                             .id = known->second.id};
  known->second = pointer;
  // `pointer` is a copy, so it outlives the entry erased here.
  if (phase == PointerPhase::Up) fingers_.erase(known);
  sink.onPointer(pointer);
}

}  // namespace pelor
