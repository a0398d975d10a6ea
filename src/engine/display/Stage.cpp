/*
 * Runs the frame, the drawing and the input of a display list. `advanceTime` moves objects and
 * animations on; `render` then records the tree into `frame_`, and `draw` compares that with
 * earlier frames and submits only the areas that changed. Pointer and wheel positions go through
 * the inverse of `toSurface`, the same matrix that drawing uses, so both agree on where things
 * are. Listeners can run almost anywhere here, which is why several methods hold a reference to
 * the stage while they work.
 */
#include "engine/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Numbers.h"
#include "engine/display/InputEvents.h"
#include "engine/display/Juggler.h"
#include "engine/display/TouchRouter.h"
#include "engine/render/BackdropCache.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/Painter.h"

namespace pelor {

Juggler& juggler() {
  return Stage::current().juggler();
}

// A fractional size is rounded up to whole pixels: a width of 100.5 gets a surface of 101.
Stage::Stage(double width, double height)
    : width_(width),
      height_(height),
      surfaceWidth_(toInt32(std::ceil(width))),
      surfaceHeight_(toInt32(std::ceil(height))),
      juggler_(make<Juggler>()),
      touches_(std::make_unique<TouchRouter>()),
      frame_(std::make_unique<DrawList>()),
      part_(std::make_unique<DrawList>()),
      whole_(std::make_unique<DrawList>()),
      damage_(std::make_unique<FrameDamage>()),
      backdrop_(std::make_unique<BackdropCache>()) {
  // The stage has no parent through which to enter. Without this, `advanceTime` would skip the
  // stage's own `EnterFrame` listeners.
  hasEnteredStage_ = true;
}

// Defined here because the header only declares the classes that the `unique_ptr` members own, and
// deleting them needs the full types.
Stage::~Stage() = default;

void Stage::resize(double width, double height) {
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  announce(Event::Resize);
}

void Stage::setSurfaceSize(int width, int height) {
  surfaceWidth_ = std::max(width, 0);
  surfaceHeight_ = std::max(height, 0);
}

Rect Stage::viewport() const {
  return toSurface().apply(localBounds());
}

double Stage::pixelScale() const {
  // An empty stage would lead to a division by zero.
  if (localBounds().isEmpty()) return 1;
  return std::min(surfaceWidth_ / width_, surfaceHeight_ / height_);
}

Matrix Stage::toSurface() const {
  // A stage of 800 by 600 on a surface of 1920 by 1080 gets the smaller of 2.4 and 1.8. It is then
  // 1440 pixels wide, with a margin of 240 on the left and none above.
  const double scale = pixelScale();
  // A margin of whole pixels keeps pictures and text sharp.
  const auto margin = [](double spare) { return std::floor(std::max(spare, 0.0) / 2); };
  return Matrix::scaling(scale, scale)
      .then(Matrix::translation(margin(surfaceWidth_ - width_ * scale),
                                margin(surfaceHeight_ - height_ * scale)));
}

void Stage::advanceTime(double seconds) {
  const Ref<Stage> self = this;
  elapsedTime_ += seconds;

  // The list is taken out of the member to reuse its memory, while a nested `advanceTime` gets a
  // list of its own. Collecting everyone before the first dispatch lets listeners change the tree
  // freely.
  auto listeners = std::move(frameListeners_);
  collectFrameListeners(*this, listeners);
  Event event(Event::EnterFrame, seconds, false);
  for (const auto& listener : listeners) {
    // An earlier listener may have taken this object off the stage.
    if (listener->hasEnteredStage_) listener->dispatchGuarded(event);
  }
  // Emptied before it is put back, so that no object is kept alive until the next frame.
  listeners.clear();
  frameListeners_ = std::move(listeners);

  juggler_->advanceTime(seconds);
  validate();
}

// Goes depth first, so a parent hears of the frame before its children, and lower children before
// higher ones.
void Stage::collectFrameListeners(DisplayObject& object,
                                  std::vector<Ref<DisplayObject>>& listeners) {
  if (object.hasListener(Event::EnterFrame)) listeners.emplace_back(&object);
  if (const Sprite* sprite = object.asSprite()) {
    for (const auto& child : sprite->children()) collectFrameListeners(*child, listeners);
  }
}

void Stage::validate() {
  announce(Validate);
}

void Stage::setDevice(Ref<RenderDevice> device) {
  if (isDisposed() || device == device_) return;
  device_ = std::move(device);
  if (device_) announce(ContextCreated);
}

bool Stage::render() {
  const Ref<Stage> self = this;
  validate();
  if (surfaceWidth_ == 0 || surfaceHeight_ == 0) return false;

  // Painting only fills `frame_`, in surface pixels. That is why the counts below are right
  // without a device too.
  Painter painter(*frame_, surfaceWidth_, surfaceHeight_);
  painter.transform(toSurface());
  paint(painter);
  drawCallCount_ = frame_->drawCallCount();
  quadCount_ = frame_->quadCount();
  bool drawn = false;
  if (device_ && !guarded("drawing a frame", [&] { drawn = draw(); })) {
    // What the surface holds is in doubt.
    damage_->reset();
    backdrop_->reset();
    // `draw` clears these only when it gets through. What a failure left in them would be added to
    // the parts of the next frame.
    part_->clear();
    whole_->clear();
  }
  frame_->clear();
  if (drawn) ++drawnFrameCount_;
  return drawn;
}

bool Stage::draw() {
  // What was learned about the surface holds for one device only. `drawnOn_` is weak, so
  // remembering the old device does not keep it alive.
  if (drawnOn_.lock() != device_) {
    drawnOn_ = device_;
    damage_->reset();
    backdrop_->reset();
  }
  const RenderTarget surface{kNoTexture, surfaceWidth_, surfaceHeight_};
  const Rgba background = Rgba::from(color_);
  // This has to come before `follow`, which uses the `sharedLead` found by this comparison.
  const std::vector<PixelRect>& areas =
      damage_->compare(*frame_, surfaceWidth_, surfaceHeight_, background, surfaceAge_);
  // Followed in every frame, those not drawn too, to see how long its start has stayed the same.
  const bool wasKept = backdrop_->keptQuads() > 0;
  const DrawList& shown = backdrop_->follow(*frame_, damage_->sharedLead(), surfaceWidth_,
                                            surfaceHeight_, background, device_->copiesToWindow());
  // The parts drawn before the start was kept drew it quad by quad, which a software renderer may
  // round otherwise than the kept picture; drawn whole once, the surface holds only the latter.
  if (!wasKept && backdrop_->keptQuads() > 0) damage_->reset();
  if (areas.empty()) return false;
  redrawn_ = areas;
  const double surfaceArea = static_cast<double>(surface.width) * surface.height;
  const PixelRect whole{0, 0, surfaceWidth_, surfaceHeight_};
  const bool isWhole = areas.size() == 1 && areas.front() == whole;
  // Drawn whole, a frame in which no quad hides another is drawn as it was recorded.
  if (const auto filled = isWhole ? shown.filledAsIs(whole) : std::nullopt) {
    redrawnShare_ = 1;
    // The background counts as one full layer, so the share can exceed 1: a single quad over the
    // whole surface gives 2.
    filledShare_ = static_cast<double>(whole.area() + *filled) / surfaceArea;
    redrawnCallCount_ = shown.drawCallCount();
    shown.submit(*device_, surface, background, whole, backdrop_->copiedPicture());
    return true;
  }
  std::int64_t redrawn = 0;
  if (isWhole) {
    part_->addQuadsWithin(shown, whole);
    redrawn = whole.area();
  } else {
    // Each part is drawn with the calls of the frame drawn whole, cut to it: a software renderer
    // may round a quad otherwise in a call of other quads, and the surface would then hold what
    // no frame drawn whole shows.
    const PixelRect backgroundShows = whole_->addQuadsWithin(shown, whole);
    // `part_` gathers the cuts for all areas and is submitted once, after the loop.
    for (const PixelRect& area : areas) {
      part_->addCallsWithin(*whole_, area, background, backgroundShows);
      redrawn += area.area();
    }
    whole_->clear();
  }
  redrawnShare_ = std::min(static_cast<double>(redrawn) / surfaceArea, 1.0);
  // Drawn whole, the background is added here as a layer of its own. For parts, the count comes
  // solely from the quads in `part_`.
  std::int64_t filled = isWhole ? redrawn : 0;
  part_->forEachQuad(
      [&](const DrawList::Quad& quad) { filled += DrawList::boundsOf(quad).area(); });
  filledShare_ = static_cast<double>(filled) / surfaceArea;
  redrawnCallCount_ = part_->drawCallCount();
  part_->submit(*device_, surface, background, isWhole ? areas.front() : PixelRect{},
                backdrop_->copiedPicture());
  // Keeps the memory but not the quads, since the next frame adds to the same list.
  part_->clear();
  return true;
}

std::size_t Stage::keptQuadCount() const {
  return backdrop_->keptQuads();
}

void Stage::redrawAll() {
  damage_->reset();
}

void Stage::render(Painter& painter) {
  // Keeps objects that reach beyond the stage out of the margins around it.
  painter.clipTo(localBounds());
  Sprite::render(painter);
}

void Stage::onPointer(const PointerInput& input) {
  if (isDisposed()) return;
  const Ref<Stage> self = this;
  // On the 1920 by 1080 surface of an 800 by 600 stage, pixel (1140, 540) becomes (500, 300): the
  // margin of 240 is taken off, then the scale of 1.8.
  const Point position = toSurface().inverse().apply(Point{input.x, input.y});
  const TouchRouter::Step step{input.id, position, elapsedTime_, input.modifiers};
  switch (input.phase) {
    case PointerPhase::Down:
      // Losing the focus runs listeners that may change the tree, so the target of the press is
      // looked up afresh afterwards.
      dropFocusUnlessOn(hitTest(position));
      return touches_->press(step, hitTest(position));
    case PointerPhase::Move:
      return touches_->move(step);
    case PointerPhase::Up:
      return touches_->release(step);
    case PointerPhase::Hover:
      return touches_->hover(step, hitTest(position));
    case PointerPhase::Cancel:
      return touches_->cancel(input.id);
  }
}

void Stage::onWheel(const WheelInput& input) {
  WheelEvent event(toSurface().inverse().apply(Point{input.x, input.y}),
                   {input.deltaX, input.deltaY});
  // Over the margins nothing is hit, and the event is dropped.
  if (const auto target = hitTest(event.position())) target->dispatchGuarded(event);
}

void Stage::onKey(const KeyInput& input) {
  KeyEvent event(input);
  dispatchToFocus(event);
}

void Stage::onText(const std::string& text) {
  TextEvent event(TextEvent::Typed, text);
  dispatchToFocus(event);
}

void Stage::onComposition(const CompositionInput& input) {
  TextEvent event(TextEvent::Composing, input.text, input.cursor);
  dispatchToFocus(event);
}

void Stage::captureTouch(int touchId, const Ref<DisplayObject>& target) {
  touches_->capture(touchId, target);
}

void Stage::cancelTouches() {
  const Ref<Stage> self = this;
  touches_->cancelAll();
}

void Stage::setFocus(const Ref<DisplayObject>& object) {
  // Whatever is not on this stage counts as no object, so passing it clears the focus.
  const Ref<DisplayObject> next = contains(object) ? object : nullptr;
  const Ref<DisplayObject> previous = focus();
  if (next == previous) return;
  const Ref<Stage> self = this;
  // Set before any event goes out, so that listeners to `FocusOut` already see the new focus.
  focus_ = next;

  if (previous) {
    previous->off(Event::RemovedFromStage, this, &Stage::dropFocusOffStage);
    Event event(FocusEvent::FocusOut);
    previous->dispatchGuarded(event);
  }
  // A listener to `FocusOut` may have moved the focus again. Then `next` was passed over and must
  // not hear `FocusIn`.
  if (next && next == focus()) {
    next->on(Event::RemovedFromStage, this, &Stage::dropFocusOffStage);
    Event event(FocusEvent::FocusIn);
    next->dispatchGuarded(event);
  }
}

void Stage::dispatchToFocus(Event& event) {
  // Without a focused object, the stage itself gets the keys and text.
  const Ref<DisplayObject> focused = focus();
  (focused ? *focused : *this).dispatchGuarded(event);
}

// Walks up from the touched object, so a touch on a descendant of the focused object keeps the
// focus. A touch that hit nothing drops it.
void Stage::dropFocusUnlessOn(const Ref<DisplayObject>& touched) {
  Ref<DisplayObject> link = touched;
  while (link && link != focus()) link = link->parent();
  if (!link) setFocus(nullptr);
}

void Stage::dropFocusOffStage() {
  setFocus(nullptr);
}

Ref<DisplayObject> Stage::hitTest(Point local) {
  if (!visible() || !touchable() || !localBounds().contains(local)) return nullptr;
  if (auto hit = Sprite::hitTest(local)) return hit;
  return this;
}

void Stage::onDispose() {
  // Touches and focus end first, while their objects are still on the stage to hear of it;
  // `Sprite::onDispose` then disposes the children.
  touches_->cancelAll();
  setFocus(nullptr);
  Sprite::onDispose();
  juggler_->dispose();
  part_->clear();
  whole_->clear();
  backdrop_->reset();
  device_.reset();
}

void Stage::announce(EventType type) {
  Event event(type);
  dispatchGuarded(event);
}

}  // namespace pelor
