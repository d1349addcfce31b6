// All places near a content, page by page, each with its distance from that content.
#include "components/cards/content_cards.h"
#include "components/paged_list.h"
#include "routes/content.h"
#include "scenes/screen.h"

namespace rovido {
namespace {

constexpr int pageSize = 15;

class NearbyList final : public Screen<routes::ContentNearby> {
 public:
  using Screen::Screen;

 private:
  void create() override {
    auto& frame = newScreenFrame(*this, {.title = app.getMessage("what_nealby"), .wrapsTitle = true});
    const auto fetch = [this](const PageQuery& page, auto reply) {
      app.RVN.getNearContent(page.lastIndex, params.info.id, params.info.position, pageSize,
                             std::move(reply));
    };
    list_ = newPagedList<ContentInfo>(
        frame, app,
        {.fetch = fetch,
         .cardHeight = PRV::travelCardSize().height,
         .buildRow = [this](Group& row, const ContentInfo& place) { addCard(row, place); },
         .rules = {.overlaid = PagingRules::Pages::all, .delay = 500ms}});
  }

  void afterShow() override {
    if (isFirstShow()) list_->loadNextPage();
  }

  void addCard(Group& row, ContentInfo place) {
    // With nothing to measure from, the card would show the distance from the user instead.
    if (!params.info.position) place.position.reset();
    PRV::newTravel(row, app, place, {.target = params.info.position});
  }

  Weak<Pager> list_;
};

}  // namespace

template <>
SceneObject& load(SceneStack& stack, Services& app, routes::ContentNearby route) {
  return stack.newScene<NearbyList>(app, std::move(route));
}

}  // namespace rovido
