#pragma once

#include <string>
#include <vector>

#include "assets/res/label/ShelfRectBinPack.h"
#include "assets/res/label/StaticLabel.h"

namespace pelor {

class DelayedCall;
class PixelTexture;

/// Draws many short texts, such as the names above avatars, into one texture, so that they share
/// one draw call. Labels made within 0.1 s on the main juggler are drawn together.
///
/// When the texture is full, it starts over with the labels that are still alive; any that find no
/// room even then show nothing. It survives the loss of a GPU context.
class TextAtlas : public Object {
 public:
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 256;

  struct Segment {
    std::string text;
    int formatId = 0;
  };

  TextAtlas();
  ~TextAtlas() override;

  /// Gives the format's id, counting from 1. Id 0 is the default format without filters.
  int registerFormat(TextFormat format, std::vector<TextFilter> filters = {});

  /// Both throw for an unknown id. The last segment with an id decides the filters.
  Ref<StaticLabel> createLabel(const std::string& text, int formatId = 0);
  Ref<StaticLabel> createMultiFormatLabel(const std::vector<Segment>& segments);

  /// Draws the waiting labels now.
  void flushRenderQueue();
  /// Forgets all labels: waiting ones are never drawn, and the others will be drawn over.
  void reset();

  Ref<Texture> texture() const;

 protected:
  void onDispose() override;

 private:
  struct TextFormatPlus {
    TextFormat textFormat;
    std::vector<TextFilter> filters;
  };

  bool place(const Ref<StaticLabel>& label);
  void startOver(const std::vector<Ref<StaticLabel>>& labels);

  std::vector<TextFormatPlus> formats_{1};
  ShelfRectBinPack packer_;
  Ref<PixelTexture> texture_;
  /// In the order of their making. Those from `drawnCount_` on are waiting.
  std::vector<Weak<StaticLabel>> labels_;
  std::size_t drawnCount_ = 0;
  Ref<DelayedCall> pendingFlush_;
};

}  // namespace pelor
