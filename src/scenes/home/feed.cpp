// The newest reviews of all users, page by page.
#include "components/cards/review_card.h"
#include "components/paged_list.h"
#include "routes/home.h"
#include "scenes/screen.h"

namespace rovido {
namespace {

constexpr int pageSize = 15;

class Feed final : public Screen<routes::Feed> {
 public:
  using Screen::Screen;

 private:
  void create() override {
    auto& frame =
        newScreenFrame(*this, {.title = app.getMessage("title_feed"), .tabBar = TabBarMode::enabled});
    list_ = newPagedList<ReviewInfo>(
        frame, app,
        {.fetch = [this](const PageQuery&,
                         auto reply) { app.RVN.getFeed(lastReviewId(), pageSize, std::move(reply)); },
         .cardHeight = PRV::reviewCardSize().height,
         .buildRow = [this](Group& row, const ReviewInfo& review) { PRV::newReview(row, app, review); },
         .rules = {.overlaid = PagingRules::Pages::all, .delay = 500ms, .survivesFailure = true}});
    tabBarList = list_->table();
  }

  void afterShow() override {
    if (isFirstShow()) list_->append(params.feed_info);
  }

  Id lastReviewId() const { return list_->records().empty() ? Id{"0"} : list_->records().back().id; }

  Weak<PagedList<ReviewInfo>> list_;
};

}  // namespace

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::Feed route) {
  return stack.newScene<Feed>(app, std::move(route));
}

}  // namespace rovido
