#pragma once

namespace pelor {

class GameLabel;

/// Keeps a label that sizes itself to its text within `width`: a long text takes a smaller font,
/// down to `smallest`, and one still too long there is cut short, with "..." after it. Gives the
/// width that the text then takes. A text that fits keeps its size.
///
///     name_->setText(row->Name);
///     name_->setFontSize(16);
///     const double taken = fitToWidth(*name_, 120, 12);
double fitToWidth(GameLabel& label, double width, int smallest);

}  // namespace pelor
