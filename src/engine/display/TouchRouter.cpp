/*
 * Keeps one track per pressed id: the touch's state and the chain of its target and ancestors,
 * which stays as it was at the press until `capture` replaces it. Later steps go along that chain,
 * and steps for an id without a track are ignored. A second, weakly held chain records what is
 * hovered. The records are updated before the matching event goes out, so a listener that calls
 * back into the router meets the new state.
 */
#include "engine/display/TouchRouter.h"

#include <algorithm>
#include <utility>

#include "engine/display/Sprite.h"
#include "engine/display/TouchEvent.h"

namespace pelor {

void TouchRouter::press(const Step& step, const Ref<DisplayObject>& target) {
  // A second press means that the release got lost.
  cancel(step.id);
  const Track track = startTrack(step, target);
  // Comes before the return below, so that a mouse press on nothing still ends the hover.
  if (step.id == PointerInput::MOUSE_ID) moveHoverTo(track);
  if (!target) return;
  pressed_[step.id] = track;
  send(track, TouchPhase::Began, step.modifiers);
}

void TouchRouter::hover(const Step& step, const Ref<DisplayObject>& target) {
  cancel(step.id);
  const Track track = startTrack(step, target);
  moveHoverTo(track);
  send(track, TouchPhase::Hover, step.modifiers);
}

void TouchRouter::move(const Step& step) {
  follow(step, TouchPhase::Moved);
}

void TouchRouter::release(const Step& step) {
  follow(step, TouchPhase::Ended);
}

void TouchRouter::cancel(int id) {
  // The track leaves the map before listeners run, so a nested cancel of the same id finds
  // nothing.
  if (auto node = pressed_.extract(id)) send(std::move(node.mapped()), TouchPhase::Cancelled);
}

void TouchRouter::cancelAll() {
  while (!pressed_.empty()) cancel(pressed_.begin()->first);
}

void TouchRouter::capture(int id, const Ref<DisplayObject>& target) {
  const auto found = pressed_.find(id);
  if (found == pressed_.end()) return;
  Track& track = found->second;
  // The copy keeps the old target for the `Cancelled` event. If a list captures a touch on its
  // button, only the button hears it, as the list and its ancestors are in both chains.
  Track before = track;
  track.touch.target = target;
  track.chain = startTrack({}, target).chain;
  sendToThoseLeft(std::move(before), track.chain, TouchPhase::Cancelled);
}

TouchRouter::Track TouchRouter::startTrack(const Step& step, const Ref<DisplayObject>& target) {
  Track track{.touch = {.id = step.id,
                        .position = step.position,
                        .previousPosition = step.position,
                        .startPosition = step.position,
                        .time = step.time,
                        .target = target}};
  for (Ref<DisplayObject> link = target; link; link = link->parent()) track.chain.push_back(link);
  return track;
}

void TouchRouter::send(Track track, TouchPhase phase, Modifiers modifiers) {
  if (track.chain.empty()) return;
  track.touch.phase = phase;
  TouchEvent event(std::move(track.touch), modifiers);
  // The track was taken by value, so its references keep the chain alive while listeners run.
  track.chain.front()->dispatchGuarded(event, track.chain);
}

void TouchRouter::sendToThoseLeft(Track track, const Chain& remaining, TouchPhase phase) {
  std::erase_if(track.chain, [&](const auto& link) {
    return std::find(remaining.begin(), remaining.end(), link) != remaining.end();
  });
  send(std::move(track), phase);
}

void TouchRouter::follow(const Step& step, TouchPhase phase) {
  const auto found = pressed_.find(step.id);
  if (found == pressed_.end()) return;
  Touch& touch = found->second.touch;
  touch.previousPosition = std::exchange(touch.position, step.position);
  touch.time = step.time;

  // Copied because a listener may erase or replace the entry in the map.
  Track track = found->second;
  if (phase == TouchPhase::Ended) pressed_.erase(found);
  send(std::move(track), phase, step.modifiers);
}

void TouchRouter::moveHoverTo(const Track& track) {
  Track before{.touch = track.touch};
  for (const auto& weak : hovered_) {
    // Objects that are gone by now are skipped; the first survivor becomes the event's target.
    if (auto link = weak.lock()) before.chain.push_back(link);
  }
  hovered_.assign(track.chain.begin(), track.chain.end());
  if (before.chain.empty()) return;
  before.touch.target = refCast<DisplayObject>(before.chain.front());
  sendToThoseLeft(std::move(before), track.chain, TouchPhase::HoverEnded);
}

}  // namespace pelor
