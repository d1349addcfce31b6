// The web page and the text page, which show whatever their opener hands them.
#pragma once

#include "api/home.h"
#include "ui/transition.h"

namespace rovido::routes {

struct Webview {
  static constexpr std::string_view path = "scenes.sc_webview";
  static constexpr Transition tran = Transition::upOveray;
  static Webview read(const Json& params);

  std::string url;
  std::string title;
  bool is_vr = false;  // adds the button that opens the page in the browser
  Id id;               // of a web link whose views are counted
};

struct InfoDetail {
  static constexpr std::string_view path = "scenes.sc_info_detail";
  static InfoDetail read(const Json& params);

  std::string title = "DETAIL";
  std::string detail = "-";
};

struct WeblinkDetail {
  static constexpr std::string_view path = "scenes.sc_weblink_detail";
  static WeblinkDetail read(const Json& params);

  WeblinkInfo info;
};

}  // namespace rovido::routes
