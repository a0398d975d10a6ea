#pragma once

#include <string>

#include "ui/toolkit/popups/ScaleDisplayObjectAnimatable.h"

namespace pelor {

class GameButton;

/// What the dialogs with one and with two buttons share: the panel, the message and the answer.
class ConfirmDialog : public ScaleDisplayObjectAnimatable {
 public:
  /// Whether OK closes the dialog.
  bool confirmColse = true;

 protected:
  ConfirmDialog(std::string message, StrongCallback<void(bool)> callback);

  /// Both take an empty label for the usual one.
  Ref<GameButton> addConfirmButton(double x, const std::string& label);
  void addCancelButton(double x, const std::string& label);

  void onCreate() override;
  void onAddedToStage() override;
  void onDispose() override;

 private:
  Ref<GameButton> addButton(double x, const std::string& label, bool confirms);
  void answer(bool confirmed);

  std::string message_;
  StrongCallback<void(bool)> callback_;
  Ref<GameButton> confirm_;
};

/// OK or Cancel.
class ConfirmPopupPane : public ConfirmDialog {
 public:
  ConfirmPopupPane(std::string message, StrongCallback<void(bool)> callback, std::string lable = "",
                   std::string cancle = "");

 protected:
  void onCreate() override;

 private:
  std::string lable_;
  std::string cancle_;
};

/// OK alone.
class ConfirmPane : public ConfirmDialog {
 public:
  ConfirmPane(std::string message, StrongCallback<void()> callback, std::string lable = "",
              bool isEnabled = true);

 protected:
  void onCreate() override;

 private:
  std::string lable_;
  bool isEnabled_;
};

}  // namespace pelor
