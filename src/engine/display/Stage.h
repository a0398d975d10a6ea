#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/render/RenderDevice.h"
#include "engine/runtime/Current.h"
#include "engine/runtime/Input.h"

namespace pelor {

class BackdropCache;
class DrawList;
class FrameDamage;
class Juggler;
class RenderDevice;
class TouchRouter;

/// The root of the display list. It knows no window: its owner hands it a size, time, input and a
/// device to draw with. Everything but the pixels works without a device.
///
/// The newest stage is `Stage::current()`. Dispose it when done: that ends its animations.
class Stage final : public Sprite, public InputSink, public Current<Stage> {
 public:
  /// Dispatched at the end of every `advanceTime` and before anything is drawn. Controls lay
  /// themselves out here.
  static constexpr EventType Validate = "validate";
  /// Dispatched for each new device. Textures that did not keep their pixels are refilled here.
  static constexpr EventType ContextCreated = "contextCreated";

  /// At first the surface has the same size, one pixel to a unit.
  Stage(double width, double height);
  ~Stage() override;

  /// The size in global units. A change dispatches `Event::Resize`.
  double width() const override { return width_; }
  double height() const override { return height_; }
  void setWidth(double width) override { resize(width, height_); }
  void setHeight(double height) override { resize(width_, height); }
  void resize(double width, double height);

  /// The size in pixels of what is drawn on. The stage is shown in its middle, as large as fits
  /// without distortion; the rest stays in the stage's colour and takes no touches.
  void setSurfaceSize(int width, int height);
  int surfaceWidth() const { return surfaceWidth_; }
  int surfaceHeight() const { return surfaceHeight_; }

  /// Where the stage lies on the surface, in pixels.
  Rect viewport() const;
  /// Pixels per global unit.
  double pixelScale() const;
  /// From global coordinates to pixels of the surface.
  Matrix toSurface() const;

  /// The background; black at first.
  Rgb color() const { return color_; }
  void setColor(Rgb color) { color_ = color; }

  // Time.

  /// The main juggler, also known as plain `juggler()`.
  Juggler& juggler() const { return *juggler_; }
  /// The sum of all the seconds advanced.
  double elapsedTime() const { return elapsedTime_; }

  /// One frame: `EnterFrame` to all objects, then the juggler, then `Validate`.
  void advanceTime(double seconds);
  void validate();

  // Drawing.

  /// Empty while there is no GPU context: before the first one, and after a loss.
  const Ref<RenderDevice>& device() const { return device_; }
  void setDevice(Ref<RenderDevice> device);

  /// Draws a frame. Without a device it only counts what it would draw. Only what changed since
  /// the frame that the surface holds is drawn again; false when nothing changed since the last
  /// frame, which the surface then still shows: it need not be shown again.
  bool render();
  /// The next frame is drawn whole, as after the window lost what it showed.
  void redrawAll();
  /// How many drawn frames ago the surface held what it holds before the next frame: 1 when it
  /// keeps the last one, 0 (as at first) when that is not known, and so every frame that changed
  /// is drawn whole.
  void setSurfaceAge(int age) { surfaceAge_ = age; }
  /// The counts of the last frame, as if it had been drawn whole.
  int drawCallCount() const { return drawCallCount_; }
  int quadCount() const { return quadCount_; }
  /// How many frames brought something new to the surface.
  int drawnFrameCount() const { return drawnFrameCount_; }
  /// The draw calls that the last frame drawn took, its parts drawn again each in calls of its own.
  int redrawnCallCount() const { return redrawnCallCount_; }
  /// The parts of the surface that the last frame drawn drew again, in pixels: all of it, or a few
  /// rectangles that do not overlap.
  const std::vector<PixelRect>& redrawnAreas() const { return redrawn_; }
  /// The part of the surface, 0 to 1, that the last frame drawn drew again.
  double redrawnShare() const { return redrawnShare_; }
  /// The pixels that the last frame drawn filled, as a part of the surface: every quad's share
  /// counted, the background's too, so that each layer of a picture adds its own.
  double filledShare() const { return filledShare_; }
  /// How many quads at the start of the frame are drawn from a picture kept of them, since they
  /// have stayed the same; 0 while none is kept.
  std::size_t keptQuadCount() const;

  // Input, in pixels of the surface. Events are dispatched at once.

  void onPointer(const PointerInput& input) override;
  void onWheel(const WheelInput& input) override;
  void onKey(const KeyInput& input) override;
  void onText(const std::string& text) override;
  void onComposition(const CompositionInput& input) override;

  /// Makes `target` the target of a touch under way. Those who no longer hear of the touch get it
  /// once more, as `Cancelled`.
  void captureTouch(int touchId, const Ref<DisplayObject>& target);
  /// Ends all touches under way as `Cancelled`.
  void cancelTouches();

  /// The object that gets keys and text. It loses the focus when it leaves the stage, or when a
  /// touch begins outside it.
  Ref<DisplayObject> focus() const { return focus_.lock(); }
  void setFocus(const Ref<DisplayObject>& object);

  Rect localBounds() const override { return {0, 0, width_, height_}; }
  /// Within its bounds, the stage itself takes what nothing else does.
  Ref<DisplayObject> hitTest(Point local) override;

 protected:
  void render(Painter& painter) override;
  void onDispose() override;

 private:
  void announce(EventType type);
  void collectFrameListeners(DisplayObject& object, std::vector<Ref<DisplayObject>>& listeners);
  void dispatchToFocus(Event& event);
  void dropFocusUnlessOn(const Ref<DisplayObject>& touched);
  void dropFocusOffStage();
  bool draw();

  double width_;
  double height_;
  int surfaceWidth_;
  int surfaceHeight_;
  Rgb color_ = kBlack;
  double elapsedTime_ = 0;
  int drawCallCount_ = 0;
  int quadCount_ = 0;
  int drawnFrameCount_ = 0;
  int redrawnCallCount_ = 0;
  int surfaceAge_ = 0;
  double redrawnShare_ = 0;
  double filledShare_ = 0;
  std::vector<PixelRect> redrawn_;
  Ref<Juggler> juggler_;
  Ref<RenderDevice> device_;
  Weak<DisplayObject> focus_;
  std::unique_ptr<TouchRouter> touches_;
  // These two are kept from frame to frame only for their memory.
  std::unique_ptr<DrawList> frame_;
  std::unique_ptr<DrawList> part_;
  /// The frame as it is drawn whole, of which the parts drawn again are cut.
  std::unique_ptr<DrawList> whole_;
  std::unique_ptr<FrameDamage> damage_;
  std::unique_ptr<BackdropCache> backdrop_;
  Weak<RenderDevice> drawnOn_;
  std::vector<Ref<DisplayObject>> frameListeners_;
};

}  // namespace pelor
