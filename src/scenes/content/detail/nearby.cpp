// The nearest places, each with its distance from the content.
#include "components/cards/card_parts.h"
#include "components/cards/place_row.h"
#include "components/cards/title_box.h"
#include "routes/content.h"
#include "scenes/content/detail/sections.h"

namespace rovido {
namespace {

constexpr int placeCount = 6;

void addPlaces(ContentPage& page, const std::vector<ContentInfo>& places) {
  const std::optional<Position>& here = page.info.position;
  auto& box = PRV::newTitleBox(page.content(), page.app.getMessage("what_nealby"));
  for (const ContentInfo& place : places) {
    const auto distance = here ? PRV::distanceTo(page.app, place.position, here) : std::nullopt;
    box.add(PRV::newPlaceRow(box, page.app, place, {.distance = distance}), 1);
  }
  box.addMoreButton([&page] { page.app.go(routes::ContentNearby{.info = page.info}); });
  page.append(box, 5_h);  // 10h under a box of related items, less the 5h that that box keeps
  page.relatedIsLast = false;
}

}  // namespace

void addNearby(ContentPage& page, Action then) {
  const auto onOk = [&page, then = std::move(then)](const std::vector<ContentInfo>& places) {
    if (!places.empty()) addPlaces(page, places);
    then();
  };
  page.app.RVN.getNearContent(0, page.info.id, page.info.position, placeCount, {.owner = page, .onOk = onOk});
}

}  // namespace rovido
