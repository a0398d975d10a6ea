#pragma once

#include <optional>

#include "game/records/ObjBase.h"
#include "game/records/RecordsFwd.h"
#include "ui/toolkit/requests/InFlight.h"
#include "ui/toolkit/windows/GameWindows.h"

namespace pelor {
class GameButton;
class GameLabel;
class TextInput;
}  // namespace pelor

namespace pelor::ui::accounts {

/// Redeems gift codes. A refusal shows its reason in the red line under the input, a success what
/// it gave as a green toast; the input keeps its text either way.
///
/// The operator's access code to the GM window, the setting GIFT_WINDOW_GM_CODE, opens that window
/// in place of this one. Without the setting no text does.
class GiftBagLayer : public GameWindows {
 public:
  const Ref<TextInput>& input() const { return input_; }
  const Ref<GameButton>& button() const { return button_; }
  const Ref<GameLabel>& errorLine() const { return error_; }

 protected:
  void initialize() override;
  void onDispose() override;

 private:
  void submit();
  void onSubmitted(int result, const std::optional<RecordList<ResourceDB>>& rewards);
  void enable();
  void showError(const std::string& text);

  Ref<TextInput> input_;
  Ref<GameLabel> error_;
  Ref<GameButton> button_;
  InFlight submitting_;
};

}  // namespace pelor::ui::accounts
