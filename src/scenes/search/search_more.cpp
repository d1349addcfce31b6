// One group of a keyword search in full, page by page.
#include "components/hit_list.h"
#include "routes/search.h"
#include "scenes/screen.h"

namespace rovido {
namespace {

class SearchMore final : public Screen<routes::SearchMore> {
 public:
  using Screen::Screen;

 private:
  void create() override {
    auto& frame = newScreenFrame(
        *this, {.title = params.title + "-" + params.searchString, .background = COLOR::BACKGROUND_REVIEW});
    const auto fetch = [this](const PageQuery& page, auto reply) {
      app.RVN.getSearchList(page.lastIndex, params.searchType, params.searchString, page.filter,
                            std::move(reply));
    };
    addHitList(frame, app, {.kind = listKindOf(params.searchType), .fetch = fetch});
  }
};

}  // namespace

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::SearchMore route) {
  return stack.newScene<SearchMore>(app, std::move(route));
}

}  // namespace rovido
