#pragma once

#include "engine/runtime/Json.h"
#include "ui/login/account/AccountForm.h"

namespace pelor::ui::login {

/// Takes over the account that is bound to an e-mail address. The next tap on enter signs in with
/// it.
class AccountLoginPane : public AccountPane {
 public:
  AccountLoginPane();

 protected:
  void onCreate() override;
  void send() override;

 private:
  template <class Pane>
  void addLink(double x, const std::string& text);
  void onResult(const Json& values);

  Ref<BoundInput> mail_;
  Ref<BoundInput> password_;
};

}  // namespace pelor::ui::login
