/*
 * Puts an older filter panel on a plain screen and prints what it hands over. create() turns the
 * route into the panel's parameters, and each apply comes back as options that describe() writes
 * into the label in the middle of the body. A single template serves the four kinds, with the
 * differences between routes settled at compile time.
 */
#include "scenes/filter/panel_hosts.h"

namespace rovido::scenes {
namespace {

std::string sortCode(Sort sort) {
  switch (sort) {
    case Sort::latest: return "latest";
    case Sort::local: return "local";
    case Sort::price: return "price";
    case Sort::hit: return "hit";
  }
  // Reached only when sort holds a value that none of the cases names.
  return {};
}

template <class T>
std::string joined(const std::vector<T>& codes) {
  std::string text;
  for (const T& code : codes) {
    if (!text.empty()) text += ",";
    // This has to be if constexpr, since code.text must compile for Id alone. Codes "1" and "2"
    // give "1,2", and an empty list gives an empty text.
    if constexpr (std::is_same_v<T, Id>) {
      text += code.text;
    } else {
      text += code;
    }
  }
  return text;
}

// The options as one line of codes, as a list would send them.
std::string describe(const OlderFilterOptions& options) {
  return "sort " + sortCode(options.sort) + " / type " + joined(options.type) + " / city " +
         joined(options.city);
}

// A route that lacks sort or isMain still compiles here, and that parameter keeps its default.
template <class Route>
OlderFilterParams paramsOf(const Route& route) {
  OlderFilterParams params{.code_citys = route.code_citys};
  if constexpr (requires { route.sort; }) params.sort = route.sort;
  if constexpr (requires { route.isMain; }) params.isMain = route.isMain;
  return params;
}

}  // namespace

template <class Route, OlderFilterKind kind>
void OlderFilterHost<Route, kind>::create() {
  auto& frame = newScreenFrame(*this, {.title = this->app.getMessage("filter")});
  const Rect body = frame.bodyArea();
  Text& applied = getFixWidthText(frame.body, {.text = "", .width = screen().w - 40_w, .fontSize = 13});
  applied.setPosition(body.center());
  filter_.create(frame.body, body.top, paramsOf(this->params),
                 [&applied](const OlderFilterOptions& options) { applied.setText(describe(options)); });
  frame.addBarButton(G_IMG_DIR + "course_detail/btn_filter", [this] {
    // Being visible is not enough to hide the panel: when stateTransition() equals false, the tap
    // shows it again.
    filter_.isVisible() && filter_.stateTransition() != false ? filter_.hide() : filter_.show();
  });
}

// The body of create() is in this .cpp and the header declares these instantiations extern, so a
// new route needs a line in both places to link.
template class OlderFilterHost<routes::OlderFilterAccommodation, OlderFilterKind::accommodation>;
template class OlderFilterHost<routes::OlderFilterCourse, OlderFilterKind::course>;
template class OlderFilterHost<routes::OlderFilterTravel, OlderFilterKind::travel>;
template class OlderFilterHost<routes::OlderFilterTravelGoods, OlderFilterKind::travel_goods>;

}  // namespace rovido::scenes
