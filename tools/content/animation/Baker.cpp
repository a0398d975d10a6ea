/*
 * Plays each clip of a pack frame by frame and records the differences as keyframes. The poses of
 * a frame become a flat list of children in drawing order. If the list equals the one before, the
 * last keyframe grows longer; otherwise a new one gets the operations that lead from the old list
 * to the new. Images and clips request their sprites from one shared sheet, which is written to
 * the pack at the end.
 */
#include "tools/content/animation/Baker.h"

#include <algorithm>
#include <cmath>

#include "tools/content/animation/SpriteSheet.h"

namespace pelor::content {
namespace {

constexpr uint8_t kOpaque = 255;

/// A child of the playing clip.
struct Child {
  /// Whether the two are one display object at different times.
  bool continues(const Child& other) const {
    // A layer that switches to another picture gets another source, so its old child is removed
    // and a new one added. Matrix and alpha do not count, as a Transform can change them.
    return layer == other.layer && source == other.source;
  }
  bool operator==(const Child&) const = default;

  const Layer* layer;
  /// A sprite, or an animation if the layer nests a clip.
  size_t source;
  Matrix matrix;
  uint8_t alpha;
};

using Children = std::vector<Child>;

fle::Operation addition(const Child& child, size_t position) {
  fle::Operation operation{child.layer->clip.empty() ? fle::Opcode::AddImage : fle::Opcode::AddClip,
                           position, child.source, child.matrix};
  if (child.alpha != kOpaque) operation.alpha = child.alpha;
  operation.blend = child.layer->blend;
  return operation;
}

// Carries the new values themselves, not differences, and leaves out those that stay the same.
fle::Operation change(const Child& before, const Child& after, size_t position) {
  fle::Operation operation{fle::Opcode::Transform, position};
  if (after.matrix != before.matrix) operation.matrix = after.matrix;
  if (after.alpha != before.alpha) operation.alpha = after.alpha;
  return operation;
}

/// A player keeps no more children than a keyframe has operations, so every child gets one, even
/// if it stays as it is. Children never change their order.
std::vector<fle::Operation> operationsBetween(Children before, const Children& after) {
  std::vector<fle::Operation> operations;
  // Going from the back keeps the positions still to be visited valid. From A, B, C to A, C, D
  // this removes position 1; the loop below then changes A at 0 and C at 1, and adds D at 2.
  for (size_t position = before.size(); position-- > 0;) {
    const auto isSame = [&](const Child& child) { return child.continues(before[position]); };
    if (std::ranges::any_of(after, isSame)) continue;
    operations.push_back({fle::Opcode::Remove, position});
    before.erase(before.begin() + static_cast<ptrdiff_t>(position));
  }
  // `kept` steps through the survivors alongside `after`. As their order is the same in both, a
  // child that does not match the next survivor is new.
  auto kept = before.begin();
  for (size_t position = 0; position < after.size(); ++position) {
    const Child& child = after[position];
    const bool stays = kept != before.end() && child.continues(*kept);
    operations.push_back(stays ? change(*kept++, child, position) : addition(child, position));
  }
  return operations;
}

void addAnchors(const std::vector<Pose>& poses, int frame, std::vector<fle::AnchorFrame>& frames) {
  std::vector<fle::Anchor> anchors;
  for (const Pose& pose : poses) {
    if (pose.layer->isAnchor) anchors.push_back({pose.layer->name, pose.matrix});
  }
  // Anchor frames last one frame each and are not merged, even if nothing moves.
  if (!anchors.empty()) frames.push_back({frame, 1, std::move(anchors)});
}

class Baker {
 public:
  explicit Baker(const PackSource& source) : source_(source) {}

  fle::Pack bake() {
    fle::Pack pack{.metadata = source_.metadata};
    for (const auto& [name, picture] : source_.images) pack.images.push_back(image(name, *picture));
    // Animations keep the order of the source's clips, because childrenFor() refers to a nested
    // clip by its index there.
    for (const Clip& clip : source_.clips) pack.animations.push_back(animation(clip));
    sprites_.writeTo(pack);
    return pack;
  }

 private:
  fle::NamedImage image(const std::string& name, const Picture& picture) {
    fle::NamedImage image{name, sprites_.wholeSprite(picture)};
    if (const std::optional<Rect>& grid = picture.grid) {
      image.grid = Rect{grid->x * kTextureScale, grid->y * kTextureScale,
                        grid->width * kTextureScale, grid->height * kTextureScale};
    }
    return image;
  }

  fle::Animation animation(const Clip& clip) {
    fle::Animation animation{.name = clip.name, .metadata = clip.metadata};
    Children shown;
    for (int frame = 0; frame < clip.length; ++frame) {
      const std::vector<Pose> poses = clip.posesAt(frame);
      addAnchors(poses, frame, animation.anchorFrames);
      Children next = childrenFor(poses);
      // Frame 0 always opens a keyframe, even an empty one, so back() exists from then on. A clip
      // of 10 frames that changes only at frame 4 gets keyframes at 0, lasting 4, and at 4,
      // lasting 6.
      if (frame > 0 && next == shown) {
        ++animation.keyframes.back().duration;
        continue;
      }
      animation.keyframes.push_back({frame, 1, operationsBetween(shown, next)});
      shown = std::move(next);
    }
    return animation;
  }

  Children childrenFor(const std::vector<Pose>& poses) {
    Children children;
    for (const Pose& pose : poses) {
      // An alpha of 0.5 becomes 128. One that rounds to 0 yields no child at all, so a layer that
      // fades out is removed and added anew when it returns.
      const auto alpha = static_cast<uint8_t>(std::lround(pose.alpha * kOpaque));
      if (alpha == 0) continue;
      if (!pose.layer->clip.empty()) {
        // The clip is known to exist, since AnimationLibrary::read() has checked the nesting.
        const size_t number = source_.findClip(pose.layer->clip) - source_.clips.data();
        children.push_back({pose.layer, number, pose.matrix, alpha});
      } else if (pose.picture) {
        // One picture may yield several children. Each tile is placed within the picture first,
        // then moved with the pose.
        for (const auto& [sprite, matrix] : sprites_.tiles(*pose.picture, pose.tint)) {
          children.push_back({pose.layer, sprite, matrix.then(pose.matrix), alpha});
        }
      }
    }
    return children;
  }

  const PackSource& source_;
  SpriteSheet sprites_;
};

}  // namespace

fle::Pack bake(const PackSource& source) {
  return Baker(source).bake();
}

}  // namespace pelor::content
