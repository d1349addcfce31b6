/*
 * Builds the catalogue from its JSON texts and answers lookups by id, kind and distance. The
 * constructor merges the texts into one object, turns the records into items kind by kind, and
 * links collections to their children as it goes. Items point at each other and into the merged
 * JSON, so neither the map entries nor the JSON may be replaced afterwards. Lists are filtered
 * copies of one vector of pointers, which keeps the order of reading. A malformed record, an
 * unknown code or a repeated id throws during construction.
 */
#include "sample-server/catalogue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>
#include <span>

#include "sample-server/text.h"
#include "sample-server/wire.h"

namespace rovido {
std::span<const std::string_view> catalogueFiles();
}

namespace rovido::sample {
namespace {

// In the order of Kind: contents come before the collections that name them.
constexpr std::array kindNames{"travel", "experience", "accommodation", "course",
                               "stamp",  "featured",   "weblink"};

std::vector<std::string> wordsOf(const Json& entry, const char* key) {
  std::vector<std::string> words;
  const std::string text = entry.value(key, "");
  for (const std::string_view word : split(text, " ")) {
    if (!word.empty()) words.emplace_back(word);
  }
  return words;
}

// Needs the merged sections as well as the record, because cities and keywords are written as
// codes and looked up there; at() throws for a code that is not listed. Only id and title are
// required of a record.
Item readItem(Kind kind, const Json& entry, const Json& sections) {
  Item item{.kind = kind,
            .id = entry.at("id"),
            .type = entry.value("type", ""),
            .title = entry.at("title"),
            .subtitle = entry.value("sub", ""),
            .overview = entry.value("about", ""),
            .photos = wordsOf(entry, "photos"),
            .cities = wordsOf(entry, "city"),
            .price = entry.value("price", 0),
            .likes = entry.value("likes", 0)};
  if (entry.contains("at")) item.position = {entry["at"].at(0), entry["at"].at(1)};
  if (entry.contains("season")) item.season = {entry["season"].at("startsIn"), entry["season"].at("days")};
  // A pointer into the merged JSON, not a copy: entry must be a reference to the stored record,
  // never to a temporary.
  if (entry.contains("fields")) item.fields = &entry["fields"];
  for (const Json& tier : entry.value("gifts", Json::array())) item.gifts.push_back({tier.at(0), tier.at(1)});
  item.canRepeat = entry.value("again", false);
  item.hasOwnStamp = entry.value("ownStamp", false);
  item.isWithdrawn = entry.value("withdrawn", false);
  if (!item.cities.empty()) item.address = sections.at("cities").at(item.cities.front());

  item.searchText = item.title + "|" + item.subtitle + "|" + item.address;
  for (const std::string& key : wordsOf(entry, "keywords")) {
    // Stores the keyword's text in the item and appends that same text to the search words.
    item.searchText += "|" + item.keywords.emplace_back(sections.at("keywords").at(key));
  }
  item.searchText = lowerCase(item.searchText);
  return item;
}

// Takes the list by value, so that filtering inOrder_ leaves the catalogue's own list whole. The
// order of what remains is kept.
Items select(Items items, auto wanted) {
  std::erase_if(items, [&](const Item* item) { return !wanted(*item); });
  return items;
}

}  // namespace

// Great-circle distance by the haversine formula, on a sphere. One degree of latitude, from 37 to
// 38 on the same meridian, gives 6,367,000 * pi / 180, about 111,125 metres.
double metresBetween(Position from, Position to) {
  constexpr double earthRadius = 6'367'000;
  constexpr double radian = std::numbers::pi / 180;
  const double north = std::sin((to.lat - from.lat) * radian / 2);
  const double east = std::sin((to.lon - from.lon) * radian / 2);
  const double chord = north * north + std::cos(from.lat * radian) * std::cos(to.lat * radian) * east * east;
  // Rounding can push the value just past 1 for opposite points, where asin would give NaN.
  return 2 * earthRadius * std::asin(std::sqrt(std::clamp(chord, 0.0, 1.0)));
}

std::string nameOf(Kind kind) { return kindNames[static_cast<std::size_t>(kind)]; }

std::string_view headingOf(Kind kind) {
  switch (kind) {
    case Kind::travel: return "여행지|Places|スポット|景点";
    case Kind::experience: return "체험|Experiences|体験|体验";
    case Kind::accommodation: return "숙소|Places to stay|宿泊|住宿";
    case Kind::course: return "코스|Courses|コース|路线";
    case Kind::stamp: return "스탬프 투어|Stamp tours|スタンプツアー|集章之旅";
    case Kind::featured: return "기획전|Collections|特集|专题";
    case Kind::weblink: return "읽을거리|Articles|読みもの|文章";
  }
  return "";
}

Items Item::parentsOf(Kind wanted) const {
  return select(parents, [wanted](const Item& parent) { return parent.kind == wanted; });
}

Catalogue::Catalogue() : sections_(std::make_unique<Json>(Json::object())) {
  // A top-level key that occurs in two files keeps only the later value. All files are merged
  // before the first item is read, since a record may use cities and keywords from another file.
  for (const std::string_view file : catalogueFiles()) sections_->update(Json::parse(file));

  for (std::size_t kind = 0; kind < kindNames.size(); ++kind) {
    for (const Json& entry : section(kindNames[kind])) {
      Item read = readItem(static_cast<Kind>(kind), entry, *sections_);
      // When the id is taken, nothing is inserted and slot is the earlier item.
      const auto [slot, isNew] = byId_.try_emplace(entry.at("id").get<std::string>(), std::move(read));
      if (!isNew) throw std::logic_error("the catalogue names two items " + slot->first);
      // Entries of a std::map stay where they are as others are added, so this pointer and those
      // made by link remain valid.
      inOrder_.push_back(&slot->second);
      if (entry.contains("children")) link(slot->second, entry["children"]);
    }
  }
}

Catalogue::~Catalogue() = default;

// A collection lies where its first child lies, unless it has none yet, and is found by their words too.
void Catalogue::link(Item& collection, const Json& childIds) {
  for (const Json& id : childIds) {
    // Throws for an id not read yet, so a child must be of an earlier kind or stand earlier in its
    // own section.
    Item& child = byId_.at(id.get<std::string>());
    child.parents.push_back(&collection);
    collection.children.push_back(&child);
    // Only the child's first city is taken, so each child must have one. Children in the same city
    // add it repeatedly.
    collection.cities.push_back(child.cities.front());
    collection.searchText += "|" + lowerCase(child.title + "|" + child.address);
  }
  if (!collection.children.empty()) collection.position = collection.children.front()->position;
}

const Item* Catalogue::find(std::string_view id) const {
  const auto found = byId_.find(id);
  return found == byId_.end() ? nullptr : &found->second;
}

// The three content kinds share the element type "content", so asking for "travel" finds nothing
// even when the id exists. A mismatch gives null, just as an unknown id does.
const Item* Catalogue::find(std::string_view elementType, std::string_view id) const {
  const Item* item = find(id);
  return item && item->elementType() == elementType ? item : nullptr;
}

Items Catalogue::all(Kind kind) const {
  return select(inOrder_, [kind](const Item& item) { return item.kind == kind && !item.isWithdrawn; });
}

Items Catalogue::checkInSpots() const { return select(inOrder_, std::mem_fn(&Item::isCheckInSpot)); }

const Json& Catalogue::section(const char* key) const { return sections_->at(key); }

// The first call builds the catalogue, and other threads calling meanwhile wait for it. If
// building throws, the next call tries again.
const Catalogue& catalogue() {
  // Never destroyed: a listener's threads may still answer while the process exits.
  static const Catalogue& shared = *new Catalogue;
  return shared;
}

// Searches the listings one by one. The pointer leads into the shared catalogue, so it stays valid
// for the life of the process.
const Json* guestHouse(std::string_view id) {
  const Json& all = catalogue().section("guesthouses");
  const auto found = std::ranges::find_if(all, [id](const Json& listing) { return listing.at("id") == id; });
  return found == all.end() ? nullptr : &*found;
}

// The default radius of 1e9 metres drops nothing, as no two points are more than about 20,000 km
// apart here. Items at equal distance keep the order they came in.
Items nearest(Items items, Position from, double metres) {
  const auto distance = [from](const Item* item) { return metresBetween(from, item->position); };
  std::erase_if(items, [&](const Item* item) { return distance(item) > metres; });
  std::ranges::stable_sort(items, {}, distance);
  return items;
}

}  // namespace rovido::sample
