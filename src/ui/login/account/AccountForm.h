#pragma once

#include <string>
#include <vector>

#include "ui/login/account/BoundInput.h"
#include "ui/toolkit/lists/SpritePane.h"

namespace pelor::ui::login {

/// The panel of the account screens: a title, a banner, and inputs one below the other.
class AccountForm : public SpritePane {
 public:
  static constexpr double formWidth = 440;

  AccountForm(double height, std::string title, std::string caption)
      : SpritePane(formWidth, height), title_(std::move(title)), caption_(std::move(caption)) {}

  /// One below the other, the first under the banner, or at `firstY`.
  Ref<BoundInput> addInput(const std::string& title, BoundInput::Kind kind);
  void setFirstInputY(double firstY) { firstInputY_ = firstY; }
  /// A green note in markup.
  void addNote(const Placement& placement, const std::string& text);

  /// Checks the inputs from the top, up to the first that is refused.
  bool checkInputs() const;

 protected:
  void onCreate() override;

 private:
  std::string title_;
  std::string caption_;
  std::vector<Ref<BoundInput>> inputs_;
  double firstInputY_ = 108;
};

/// An account form as a pop-up, with a close button and a gold button that sends it.
class AccountPane : public AccountForm {
 public:
  using AccountForm::AccountForm;

 protected:
  /// Runs once the inputs have passed their checks.
  virtual void send() = 0;

  void addSendButton(double y, const std::string& label);
  void refuse(const std::string& text);
  /// Shows a green toast and closes.
  void succeed(const std::string& text);
  void close();

  void onCreate() override;
};

}  // namespace pelor::ui::login
