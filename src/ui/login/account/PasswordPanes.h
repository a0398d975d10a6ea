#pragma once

#include "ui/login/account/AccountForm.h"

namespace pelor::ui::login {

/// Has the passport send a forgotten password by e-mail.
class FindPassWordPane : public AccountPane {
 public:
  FindPassWordPane();

 protected:
  void onCreate() override;
  void send() override;

 private:
  Ref<BoundInput> mail_;
};

class EditPassWordPane : public AccountPane {
 public:
  EditPassWordPane();

 protected:
  void onCreate() override;
  void send() override;

 private:
  Ref<BoundInput> mail_;
  Ref<BoundInput> oldPassword_;
  Ref<BoundInput> newPassword_;
};

}  // namespace pelor::ui::login
