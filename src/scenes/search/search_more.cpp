/*
 * Lists the hits of one group for a search text, fetching each page from the last index and the
 * current filter; the title joins both, as in "Food-sea".
 */
#include "scenes/search/search_more.h"

#include "components/hit_list.h"

namespace rovido::scenes {

void SearchMore::create() {
  auto& frame = newScreenFrame(
      *this, {.title = params.title + "-" + params.searchString, .background = COLOR::BACKGROUND_REVIEW});
  const auto fetch = [this](const PageQuery& page, auto reply) {
    app.RVN.getSearchList(page.lastIndex, params.searchType, params.searchString, page.filter,
                          std::move(reply));
  };
  addHitList(frame, app, {.kind = listKindOf(params.searchType), .fetch = fetch});
}

}  // namespace rovido::scenes
