// Everything there is to browse: the files of catalogue/, read once for the process and never changed.
// Texts are in the form that text.h describes.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rovido::sample {

using Json = nlohmann::json;

struct Position {
  double lat = 0;
  double lon = 0;
};

double metresBetween(Position from, Position to);

enum class Kind { travel, experience, accommodation, course, stamp, featured, weblink };

// The kind's own name, which is also its search type and, for a content, its main category.
std::string nameOf(Kind kind);

// What a list of that kind is called.
std::string_view headingOf(Kind kind);

// A festival's dates, counted from whatever day it is, so that they never go stale.
struct Season {
  int startsIn = 0;
  int days = 0;
};

// A stamp tour's gift, and the stamps of a run that reach it.
struct GiftTier {
  std::string gift;
  int stamps = 0;
};

struct Item;
using Items = std::vector<const Item*>;

struct Item {
  Kind kind = Kind::travel;
  std::string id;
  std::string type;
  std::string title;
  std::string subtitle;
  std::string overview;
  std::string address;
  std::vector<std::string> keywords;
  std::vector<std::string> photos;  // names; the first is the cover
  std::vector<std::string> cities;  // codes
  Position position;                // of a collection, that of its first child
  std::optional<Season> season;
  int price = 0;  // in won; 0 when not on sale
  int likes = 0;
  Items children;
  Items parents;
  std::vector<GiftTier> gifts;   // of a tour
  bool canRepeat = false;        // a tour that may be run again once a run is over
  bool hasOwnStamp = false;      // a tour whose stamps have a picture of their own
  bool isWithdrawn = false;      // no list shows it any more, but it opens for those who saved it
  std::string searchText;        // every word that finds it, in all languages, in lower case
  const Json* fields = nullptr;  // further fields of its record, as the catalogue spells them

  bool isContent() const { return kind <= Kind::accommodation; }
  bool isCheckInSpot() const {
    return !isWithdrawn && (kind == Kind::travel || !parentsOf(Kind::stamp).empty());
  }
  // A tour that has no places yet: the radar shows it, but it is not a hit.
  bool isComingSoon() const { return kind == Kind::stamp && children.empty(); }
  std::string elementType() const { return isContent() ? "content" : nameOf(kind); }
  Items parentsOf(Kind wanted) const;
};

class Catalogue {
 public:
  Catalogue();
  ~Catalogue();

  // Ids are unique across kinds.
  const Item* find(std::string_view id) const;
  const Item* find(std::string_view elementType, std::string_view id) const;

  // In the catalogue's order, which counts as newest first; withdrawn items are left out.
  Items all(Kind kind) const;
  Items checkInSpots() const;

  // What is not an item, by its key in the files: "banners", "home", "regions", "codes" and so on.
  const Json& section(const char* key) const;

 private:
  void link(Item& collection, const Json& childIds);

  std::unique_ptr<Json> sections_;
  std::map<std::string, Item, std::less<>> byId_;
  Items inOrder_;
};

const Catalogue& catalogue();

// A guest-house listing, as "guesthouses" writes it: a lodging of its own kind, which is not an item and
// which no list holds. Nothing for an unknown id.
const Json* guestHouse(std::string_view id);

// Those of the items that lie within `metres`, nearest first.
Items nearest(Items items, Position from, double metres = 1e9);

}  // namespace rovido::sample
