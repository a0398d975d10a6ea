/*
 * Reveals a text by showing a longer beginning of it on each tick. The text is held decoded, so a
 * cut never falls inside a character's UTF-8 bytes.
 */
#include "ui/toolkit/counters/TypingEffects.h"

#include <algorithm>

#include "engine/base/Utf8.h"

namespace pelor {

void TypingEffects::onCreate() {
  GameLabel::onCreate();
  // Creation sets the empty text, which is nothing to reveal.
  ticker_.stop();
}

void TypingEffects::setText(std::string text) {
  showText_ = utf8::decode(text);
  // An offset beyond a short text is held to its length.
  helpIndex_ = std::min(offIndex_, showText_.size());
  GameLabel::setText("");
  if (!ticker_.isRunning()) ticker_.start(delayTime_, {this, &TypingEffects::step});
}

std::string TypingEffects::wholeText() const {
  return utf8::encode(showText_);
}

void TypingEffects::stop() {
  if (text() == wholeText()) return;
  ticker_.stop();
  helpIndex_ = showText_.size();
  GameLabel::setText(wholeText());
}

void TypingEffects::step() {
  // The end is included: "abc" from offset 0 shows 0, 1, 2, then 3 characters, and the step after
  // that finishes.
  if (helpIndex_ <= showText_.size()) {
    return GameLabel::setText(utf8::encode(showText_.substr(0, helpIndex_++)));
  }
  // Stopped before the callback, as a text set there starts the ticker only if it is not running.
  ticker_.stop();
  mCompletedFn();
}

void TypingEffects::onDispose() {
  mCompletedFn.reset();
  GameLabel::onDispose();
}

}  // namespace pelor
