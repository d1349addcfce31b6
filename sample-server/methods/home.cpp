// The two tabs that editors arrange: home and experiences.
#include "sample-server/methods/methods.h"

namespace rovido::sample {
namespace {

constexpr std::size_t stripLength = 6;

const Item& itemNamed(const Json& id) {
  if (const Item* item = catalogue().find(id.get<std::string>())) return *item;
  throw std::logic_error("the catalogue has no item " + id.dump());
}

Json mostLikedReviews(const Store& store) {
  std::vector<const Review*> reviews;
  reviews.reserve(store.reviews.size());
  for (const Review& review : store.reviews) reviews.push_back(&review);
  std::ranges::stable_sort(reviews, std::greater(),
                           [](const Review* review) { return review->likedBy.size(); });
  return idsOf(slice(reviews, 0, 5));
}

// An entry is an item's id or a bundle.
Json elementsOf(const Call& call, const Json& entries) {
  Json elements = Json::array();
  for (const Json& entry : entries) {
    if (entry.is_string()) {
      elements.push_back(elementOf(call, itemNamed(entry)));
      continue;
    }
    Json& bundle = elements.emplace_back(expand(call, entry));
    bundle["element_type"] = "bundle";
    if (bundle.at("bundle_type") == "review") bundle["child"] = mostLikedReviews(call.store);
  }
  return elements;
}

Json getMainBanner(Call& call) {
  Json banners = expand(call, catalogue().section("banners"));
  for (Json& banner : banners) banner["element_type"] = itemNamed(banner.at("id")).elementType();
  return {{"main_banner_info", banners}};
}

Json getScreenMain(Call& call) { return {{"main_info", elementsOf(call, catalogue().section("home"))}}; }

Json getBestCourse(Call& call) {
  return {{"course_info", pageOf(call, byPopularity(call.store, catalogue().all(Kind::course)))}};
}

// The favourites of both categories in turn.
Json getRecommend(Call& call) {
  const Items favourites = byPopularity(call.store, catalogue().all(Kind::travel));
  Items picks;
  for (const char* field : {"recommend_1", "recommend_2", "recommend_1", "recommend_2", "recommend_1"}) {
    const auto next = std::ranges::find_if(favourites, [&](const Item* place) {
      return place->type == call[field] && std::ranges::count(picks, place) == 0;
    });
    if (next != favourites.end()) picks.push_back(*next);
  }
  return {{"content_info", recordsOf(call, picks)}};
}

Json getScreenExperience(Call& call) {
  return {{"experience_info", elementsOf(call, catalogue().section("experienceBanners"))}};
}

Json getPopularTravelGoods(Call& call) {
  return {{"popular_info",
           pageOf(call, byPopularity(call.store, catalogue().all(Kind::experience)), stripLength)}};
}

Json getLatestTravelGoods(Call& call) {
  return {{"latest_info", pageOf(call, catalogue().all(Kind::experience), stripLength)}};
}

}  // namespace

Methods homeMethods() {
  return {{"getMainBanner", Access::visitor, getMainBanner},
          {"getScreenMain", Access::visitor, getScreenMain},
          {"getBestCourse", Access::visitor, getBestCourse},
          {"getRecommend", Access::visitor, getRecommend},
          {"getScreenExperience", Access::visitor, getScreenExperience},
          {"getPopularTravelGoods", Access::visitor, getPopularTravelGoods},
          {"getLatestTravelGoods", Access::visitor, getLatestTravelGoods}};
}

}  // namespace rovido::sample
