// The tabs that editors arrange: home, experiences and lodgings.
#include <array>

#include "sample-server/methods/methods.h"

namespace rovido::sample {
namespace {

// The last argument that the four popular and latest lists below give pageOf; getBestCourse leaves
// it out and takes the default.
constexpr std::size_t stripLength = 6;

// For ids that the catalogue itself holds, not ones that a caller sends: an unknown id is a fault
// in the data, hence a logic_error and not a Refusal. The id must be a JSON string, or get throws.
const Item& itemNamed(const Json& id) {
  if (const Item* item = catalogue().find(id.get<std::string>())) return *item;
  throw std::logic_error("the catalogue has no item " + id.dump());
}

// Sorts pointers, so the store keeps its own order. Ties stay as the store has them: with 2, 5 and
// 2 likes, the second review comes first, then the first and the third.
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
  // Starts as an array, so that no entries give an empty list and not null.
  Json elements = Json::array();
  for (const Json& entry : entries) {
    if (entry.is_string()) {
      elements.push_back(elementOf(call, itemNamed(entry)));
      continue;
    }
    // The reference holds only until the next element is added, so the bundle is finished within
    // this turn of the loop.
    Json& bundle = elements.emplace_back(expand(call, entry));
    bundle["element_type"] = "bundle";
    // A review bundle gets its children from the likes at the time of the call, in place of any
    // that expand gave.
    if (bundle.at("bundle_type") == "review") bundle["child"] = mostLikedReviews(call.store);
  }
  return elements;
}

Json getMainBanner(Call& call) {
  Json banners = expand(call, catalogue().section("banners"));
  // The banner's id must name an item of the catalogue, since the type is read from there;
  // otherwise the call throws.
  for (Json& banner : banners) banner["element_type"] = itemNamed(banner.at("id")).elementType();
  return {{"main_banner_info", banners}};
}

Json getScreenMain(Call& call) { return {{"main_info", elementsOf(call, catalogue().section("home"))}}; }

Json getBestCourse(Call& call) {
  return {{"course_info", pageOf(call, byPopularity(call.store, catalogue().all(Kind::course)))}};
}

// Every place of the two categories, the favourites of each in turn.
Json getRecommend(Call& call) {
  // Filled in order of popularity, so neither list needs a sort of its own. If both fields name
  // one category, the first list takes all its places and the second stays empty.
  std::array<Items, 2> categories;
  for (const Item* place : byPopularity(call.store, catalogue().all(Kind::travel))) {
    if (place->type == call["recommend_1"]) {
      categories[0].push_back(place);
    } else if (place->type == call["recommend_2"]) {
      categories[1].push_back(place);
    }
  }
  Items picks;
  // Runs to the length of the longer list; the shorter one drops out when used up. With a1, a2, a3
  // and b1, the picks are a1, b1, a2, a3.
  for (std::size_t rank = 0; rank < std::max(categories[0].size(), categories[1].size()); ++rank) {
    for (const Items& category : categories) {
      if (rank < category.size()) picks.push_back(category[rank]);
    }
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
  // Not sorted here: the catalogue's own order decides what counts as latest.
  return {{"latest_info", pageOf(call, catalogue().all(Kind::experience), stripLength)}};
}

Json getScreenAccommodation(Call& call) {
  return {{"accommodation_info", elementsOf(call, catalogue().section("accommodationBanners"))}};
}

Json getPopularAccommodation(Call& call) {
  return {{"popular_info",
           pageOf(call, byPopularity(call.store, catalogue().all(Kind::accommodation)), stripLength)}};
}

Json getLatestAccommodation(Call& call) {
  return {{"latest_info", pageOf(call, catalogue().all(Kind::accommodation), stripLength)}};
}

}  // namespace

Methods homeMethods() {
  return {{"getMainBanner", Access::visitor, getMainBanner},
          {"getScreenMain", Access::visitor, getScreenMain},
          {"getBestCourse", Access::visitor, getBestCourse},
          {"getRecommend", Access::visitor, getRecommend},
          {"getScreenExperience", Access::visitor, getScreenExperience},
          {"getPopularTravelGoods", Access::visitor, getPopularTravelGoods},
          {"getLatestTravelGoods", Access::visitor, getLatestTravelGoods},
          {"getScreenAccommodation", Access::visitor, getScreenAccommodation},
          {"getPopularAccommodation", Access::visitor, getPopularAccommodation},
          {"getLatestAccommodation", Access::visitor, getLatestAccommodation}};
}

}  // namespace rovido::sample
