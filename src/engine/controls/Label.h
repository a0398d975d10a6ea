#pragma once

#include <string>
#include <vector>

#include "engine/controls/Control.h"
#include "engine/display/text/TextFilter.h"
#include "engine/display/text/TextFormat.h"

namespace pelor {

class TextField;

/// The control that shows text. A side that is not set is that of the text, once validated.
class Label : public Control {
 public:
  const std::string& text() const { return text_; }
  virtual void setText(std::string text);

  /// Whether the text is markup.
  bool isHtml() const { return html_; }
  void setHtml(bool html) { change(html_, html, Invalid::Data); }

  /// Breaks lines at the width that was set.
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool wrap) { change(wordWrap_, wrap, Invalid::Layout); }

  const TextFormat& textFormat() const { return format_; }
  void setTextFormat(const TextFormat& format);

  const std::vector<TextFilter>& filters() const { return filters_; }
  void setFilters(std::vector<TextFilter> filters);

  /// The field that draws the text, brought up to date: for character boxes, links and indents.
  TextField& textField();

 protected:
  void onCreate() override;
  /// A subclass that keeps style settings of its own hands them over before it calls this.
  void draw() override;
  /// For a subclass that lays the field out otherwise after `draw`.
  TextField& field() { return *field_; }

 private:
  Ref<TextField> field_;
  std::string text_;
  TextFormat format_;
  std::vector<TextFilter> filters_;
  bool html_ = false;
  bool wordWrap_ = false;
};

}  // namespace pelor
