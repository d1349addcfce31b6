// All reviews of a content, page by page.
#include "components/cards/review_card.h"
#include "components/paged_list.h"
#include "routes/content.h"
#include "scenes/screen.h"

namespace rovido {
namespace {

class ReviewList final : public Screen<routes::ContentReview> {
 public:
  using Screen::Screen;

 private:
  void create() override {
    auto& frame = newScreenFrame(*this, {.title = params.info.title, .wrapsTitle = true});
    const auto fetch = [this](const PageQuery& page, auto reply) {
      app.RVN.getContentReviewList(page.lastIndex, params.info.id, std::move(reply));
    };
    list_ = newPagedList<ReviewInfo>(
        frame, app,
        {.fetch = fetch,
         .cardHeight = PRV::reviewCardSize().height,
         .buildRow = [this](Group& row, const ReviewInfo& review) { PRV::newReview(row, app, review); },
         .rules = {.overlaid = PagingRules::Pages::all, .delay = 500ms}});
  }

  void afterShow() override {
    if (isFirstShow()) list_->loadNextPage();
  }

  Weak<Pager> list_;
};

}  // namespace

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::ContentReview route) {
  return stack.newScene<ReviewList>(app, std::move(route));
}

}  // namespace rovido
