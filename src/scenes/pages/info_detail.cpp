// One long text under a title bar.
#include "routes/pages.h"
#include "scenes/screen.h"
#include "ui/list_view.h"
#include "ui/text_layout.h"

namespace rovido {
namespace {

class TextPage final : public Screen<routes::InfoDetail> {
 public:
  using Screen::Screen;

 private:
  void create() override {
    auto& frame = newScreenFrame(*this, {.title = params.title, .background = white});
    auto& list =
        getScrollView(frame.body, {.frame = frame.bodyArea(), .bottomPadding = SCALE::SCROLL_BOTTOM_PADDING});
    const double margin = 40_h;
    myText::newText(list.content(), params.detail,
                    {.width = screen().w - 2 * margin,
                     .lineSpace = 5,
                     .color = COLOR::TRAVEL_GENERAL_DETAIL_OVERVIEW,
                     .size = 14})
        .place(Anchor::topLeft, {margin, margin});
  }
};

}  // namespace

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::InfoDetail route) {
  return stack.newScene<TextPage>(app, std::move(route));
}

}  // namespace rovido
