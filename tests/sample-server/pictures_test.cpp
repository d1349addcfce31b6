// The catalogue's pictures: each item has its own, and every one that an answer names exists.
#include <map>
#include <set>

#include "sample-server/catalogue.h"
#include "tests/sample-server/phone.h"

namespace rovido::sample {
namespace {

constexpr Kind allKinds[] = {Kind::travel, Kind::experience, Kind::accommodation, Kind::course,
                             Kind::stamp,  Kind::featured,   Kind::weblink};

// A place, a lodging or an experience is told apart from the others by its first photo, on a card as in
// a list of search results; so is a course, a tour, a collection or an article from the others of those.
TEST(SamplePictures, NoTwoItemsShareAFirstPhoto) {
  std::map<std::string, std::string> contentCovers;
  std::map<std::string, std::string> collectionCovers;
  for (const Kind kind : allKinds) {
    for (const Item* item : catalogue().all(kind)) {
      if (item->photos.empty()) continue;
      auto& covers = item->isContent() ? contentCovers : collectionCovers;
      const auto [first, isNew] = covers.try_emplace(item->photos.front(), item->id);
      EXPECT_TRUE(isNew) << item->id << " has the first photo of " << first->second;
    }
  }
}

// Every address of this server's photos/ in an answer, at any depth.
void collectPictures(const Json& answer, std::set<std::string>& addresses) {
  const std::string photos = origin + std::string("/photos/");
  if (answer.is_string() && answer.get<std::string>().starts_with(photos)) addresses.insert(answer);
  if (answer.is_structured()) {
    for (const Json& value : answer) collectPictures(value, addresses);
  }
}

Json detailOf(Phone& phone, const Item& item) {
  const std::string type = item.elementType();
  const std::string method = type == "weblink" ? "WebLink" : char(std::toupper(type[0])) + type.substr(1);
  return phone.ask("get" + method + "Detail", {{type + "_id", item.id}});
}

TEST(SamplePictures, EveryPhotoThatAnAnswerNamesIsOneThatTheBuildMakes) {
  Server server{{.photoDir = ROVIDO_PHOTO_DIR}};
  Phone phone{server};
  std::set<std::string> addresses;
  for (const char* language : {"KR", "US", "JP", "CN"}) {
    phone.common["lang"] = language;
    collectPictures(phone.ask("getMainBanner"), addresses);
    collectPictures(phone.ask("getScreenMain"), addresses);
    for (const Kind kind : allKinds) {
      for (const Item* item : catalogue().all(kind)) collectPictures(detailOf(phone, *item), addresses);
    }
    for (const Json& review : catalogue().section("community").at("reviews")) {
      collectPictures(phone.ask("getReviewDetail", {{"review_id", review.at("id")}}), addresses);
    }
  }
  EXPECT_GT(addresses.size(), 100u);
  for (const std::string& address : addresses) EXPECT_EQ(phone.get(address).status, 200) << address;
}

}  // namespace
}  // namespace rovido::sample
