// The guest gate and the account screens.
#pragma once

#include <string_view>

#include "ui/transition.h"

namespace rovido::routes {

// The guest gate.
struct Login {
  // Compared whole and case by case with `isRoute`'s argument, so a change of spelling here makes
  // the former path an unknown one.
  static constexpr std::string_view path = "scenes.sc_login";
  static constexpr Transition tran = Transition::upOveray;
};

// Like the other routes of this header it has no data members and no `read`: opening it takes no
// params.
struct Signin {
  static constexpr std::string_view path = "scenes.sc_signin";
  static constexpr Transition tran = Transition::slideLeft;
};

struct Signup {
  static constexpr std::string_view path = "scenes.sc_signup";
  static constexpr Transition tran = Transition::slideLeft;
};

struct Nickname {
  static constexpr std::string_view path = "scenes.sc_nickname";
  static constexpr Transition tran = Transition::slideLeft;
};

// For a member whom the start-up finds without a nickname.
struct NicknameStart {
  static constexpr std::string_view path = "scenes.sc_nickname_start";
  static constexpr Transition tran = Transition::past;
};

struct FindPass {
  static constexpr std::string_view path = "scenes.sc_find_pass";
  static constexpr Transition tran = Transition::slideLeft;
};

struct ChangePass {
  // Unlike the other routes of this header, this one declares no `tran`, so generic code must
  // check that `Route::tran` exists before naming it.
  static constexpr std::string_view path = "scenes.sc_change_pass";
};

// Account removal.
struct Leave {
  static constexpr std::string_view path = "scenes.sc_leave";
  static constexpr Transition tran = Transition::upOveray;
};

}  // namespace rovido::routes
