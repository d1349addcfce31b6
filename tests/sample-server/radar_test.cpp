// The radar around a phone: the overview at each of its radii, and the list behind each of its groups.
#include <set>

#include "tests/sample-server/phone.h"

namespace rovido::sample {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int radii[] = {30, 50, 100};

// The places that the README names, with what the radar finds at the first radius that finds anything.
struct Spot {
  // The position is text because it goes into the form fields as it stands.
  const char* name;
  const char* lat;
  const char* lon;
  int firstHits;  // the radius in km; 0 for none within 100 km
  // Compared as a whole with what countsOf returns, so a group that the server sends with no hits
  // has to be listed with 0, as the tours at Hahoe are.
  std::map<std::string, int> counts;
};

// Tests below pick spots by index, 0, 1 and 3, so a new one belongs at the end.
const Spot spots[] = {
    {"Aewol, Jeju", "33.4636", "126.3317", 30, {{"travel", 4}, {"accommodation", 1}}},
    {"Hahoe Village", "36.539", "128.518", 30, {{"travel", 1}, {"accommodation", 1}, {"stamp", 0}}},
    {"Geoje", "34.8806", "128.6211", 50, {{"travel", 3}, {"accommodation", 1}}},
    {"Chujado",
     "33.9575",
     "126.2986",
     100,
     {{"travel", 5}, {"accommodation", 1}, {"course", 1}, {"stamp", 1}}},
    {"Ulleungdo", "37.4844", "130.9057", 0, {}},
};

// The place goes along as target_lat and target_lon, so the phone's own position does not have to
// be set first, as it does for the lists.
Json overviewAt(Phone& phone, const Spot& spot, int km) {
  return phone.ask("getRadarOverview",
                   {{"maxDistance", std::to_string(km)}, {"target_lat", spot.lat}, {"target_lon", spot.lon}});
}

// Every group of the three maps by its kind code.
std::map<std::string, Json> groupsOf(const Json& overview) {
  // The groups of all three maps end up in one, which works as long as no code occurs in two of
  // them: a later group would replace the earlier one.
  std::map<std::string, Json> groups;
  for (const char* map : {"result_course", "result_content", "result_stamp"}) {
    // A map without groups must still be an object, also where the radar finds nothing.
    EXPECT_TRUE(overview[map].is_object()) << map;
    for (const auto& [code, group] : overview[map].items()) groups[code] = group;
  }
  return groups;
}

std::map<std::string, int> countsOf(const Json& overview) {
  std::map<std::string, int> counts;
  for (const auto& [code, group] : groupsOf(overview)) counts[code] = group["count"];
  return counts;
}

// Adds up hits and not groups, so a group that is there with a count of 0 leaves the total at 0.
int totalOf(const Json& overview) {
  int total = 0;
  for (const auto& [code, count] : countsOf(overview)) total += count;
  return total;
}

TEST_F(SampleServer, EachNamedSpotHasItsFirstHitsAtItsOwnRadius) {
  for (const Spot& spot : spots) {
    for (const int km : radii) {
      const Json overview = overviewAt(phone, spot, km);
      // For Geoje, whose first hits come at 50 km, the radius of 30 must find nothing and 50
      // exactly three places and one lodging. At 100 nothing is checked, since a wider circle may
      // hold more. Ulleungdo has 0 and must stay empty at all three radii.
      if (spot.firstHits == 0 || km < spot.firstHits) {
        EXPECT_EQ(totalOf(overview), 0) << spot.name << " at " << km << " km";
      } else if (km == spot.firstHits) {
        EXPECT_EQ(countsOf(overview), spot.counts) << spot.name << " at " << km << " km";
      }
    }
  }
}

TEST_F(SampleServer, AGroupShowsThreeOfItsHitsAsTheCardsReadThem) {
  phone.common["lang"] = "KR";
  const Json aewol = overviewAt(phone, spots[0], 30)["result_content"];
  const Json& places = aewol["travel"];
  EXPECT_EQ(places["name"], "여행지");
  // The count is of hits alone, while the notice takes one of the three places in data: two of the
  // four hits are shown beside it.
  EXPECT_EQ(places["count"], 4) << "the notice is not a hit";
  EXPECT_THAT(column(places["data"], "element_type"), ElementsAre("content", "notice", "content"));
  EXPECT_THAT(column(places["data"]), ElementsAre("hyeopjae", "hyeopjae-jellyfish", "seogwang-tea"));
  for (const char* field : {"title", "image_thumbnail", "image_main_thumbnail", "category_main", "mapy"}) {
    EXPECT_TRUE(places["data"][0].contains(field)) << field;
  }
  EXPECT_EQ(aewol["accommodation"]["data"][0]["category_main"], "accommodation");

  // A tour without places lies in reach of Hahoe, but it is not a hit.
  const Json tours = overviewAt(phone, spots[1], 30)["result_stamp"];
  EXPECT_EQ(tours["stamp"]["count"], 0);
  // The group is sent with its element even though its count is 0. at() throws if the list is
  // empty, so the checks below cannot read an element that is not there.
  const Json& tour = tours["stamp"]["data"].at(0);
  EXPECT_EQ(tour["element_type"], "stamp");
  EXPECT_EQ(tour["id"], "hanok-stamps");
  for (const char* field : {"title", "title_sub", "image_thumbnail", "end_date", "is_complete"}) {
    EXPECT_TRUE(tour.contains(field)) << field;
  }
  EXPECT_TRUE(tour["child_travels"].is_array());

  // Five places are counted here, but data stops at three.
  const Json chujado = overviewAt(phone, spots[3], 100);
  EXPECT_EQ(chujado["result_course"]["course"]["data"][0]["element_type"], "course");
  EXPECT_THAT(chujado["result_content"]["travel"]["data"], SizeIs(3));
}

TEST_F(SampleServer, TheRadarNeedsADistanceAndAPlace) {
  const auto refused = [this](const char* km, const char* lat, const char* lon) {
    return phone.isRefused("getRadarOverview",
                           {{"maxDistance", km}, {"target_lat", lat}, {"target_lon", lon}});
  };
  // The valid call comes first, to show that the refusals below come from the one thing that each
  // of them changes: the distance, or the place.
  EXPECT_FALSE(refused("30", "37.5796", "126.977"));
  EXPECT_TRUE(refused("", "37.5796", "126.977"));
  EXPECT_TRUE(refused("thirty", "37.5796", "126.977"));
  EXPECT_TRUE(refused("-30", "37.5796", "126.977"));
  // The position 0, 0 is taken as no position at all.
  EXPECT_TRUE(refused("30", "0", "0"));
  EXPECT_TRUE(refused("30", "", "126.977"));
}

// All the pages of a list, as the list asks for them; the page after the last is empty.
Texts everyPage(Phone& phone, const std::string& kind, const std::string& filter) {
  Texts ids;
  // Twenty pages are far more than the sample needs. A list that still goes on then is reported as
  // a failure instead of running forever.
  for (int pages = 0; pages < 20; ++pages) {
    const Json page = phone.ask("getRadarList", {{"lastIndex", std::to_string(ids.size())},
                                                 {"search_type", kind},
                                                 {"filter_option", filter}})["search_info"];
    EXPECT_LE(page.size(), 6u);
    if (page.empty()) return ids;
    for (const Json& record : page) ids.push_back(record["id"]);
  }
  ADD_FAILURE() << "the list never ends";
  return ids;
}

// getRadarList is sent no target, so it takes its position from the phone's common fields. This
// has to come before everyPage, and it holds for later calls until it is set again.
void standAt(Phone& phone, const Spot& spot) {
  phone.common["lat"] = spot.lat;
  phone.common["lon"] = spot.lon;
}

// Without cities, a group's list holds what its group counted at the radius where the radar stopped.
TEST_F(SampleServer, AGroupsListHoldsWhatTheGroupCounted) {
  for (const Spot& spot : spots) {
    standAt(phone, spot);
    // Ulleungdo has no first radius, so no overview is asked for and the empty map makes every
    // list below expect nothing.
    const std::map<std::string, int> counted =
        spot.firstHits ? countsOf(overviewAt(phone, spot, spot.firstHits)) : std::map<std::string, int>();
    for (const char* kind : {"course", "travel", "experience", "accommodation", "stamp"}) {
      const auto found = counted.find(kind);
      // A kind that the overview did not send at all, such as courses at Geoje, must have an empty
      // list. The sizes come from everyPage, so they cover all pages and not just the first.
      EXPECT_EQ(everyPage(phone, kind, R"({"sort":"local","city":[]})").size(),
                found == counted.end() ? 0 : found->second)
          << spot.name << " " << kind;
    }
  }
}

TEST_F(SampleServer, TheRadarsListsSortAndFilter) {
  // The phone stands at the palace itself, which is why that one leads the list sorted by
  // distance.
  phone.moveTo("gyeongbokgung");
  const Texts nearest = everyPage(phone, "travel", R"({"sort":"local","type":[],"city":[]})");
  // An assertion that ends the test here, because the lines below read the first two entries.
  ASSERT_GT(nearest.size(), 6u) << "more than a page around Seoul";
  EXPECT_EQ(std::set(nearest.begin(), nearest.end()).size(), nearest.size()) << "no record twice";
  EXPECT_EQ(nearest.front(), "gyeongbokgung");
  EXPECT_EQ(nearest[1], "bukchon");

  const Texts latest = everyPage(phone, "travel", R"({"sort":"latest","type":[],"city":[]})");
  // Sorting may change the order but not the choice: as sets the two lists are equal, as sequences
  // they have to differ.
  EXPECT_EQ(std::set(latest.begin(), latest.end()), std::set(nearest.begin(), nearest.end()));
  EXPECT_EQ(latest.front(), "gyeongbokgung");
  EXPECT_EQ(latest[1], "bukchon") << "in the catalogue's order";
  EXPECT_NE(latest, nearest);

  const Texts history = everyPage(phone, "travel", R"({"sort":"local","type":["3"],"city":[]})");
  EXPECT_THAT(history, ElementsAre("gyeongbokgung", "changdeokgung", "jongmyo")) << "Hwaseong is 33 km off";

  // Cities, as the region search sends them, reach beyond the radar.
  EXPECT_THAT(everyPage(phone, "travel", R"({"sort":"latest","type":["3"],"city":["gyeongju"]})"),
              ElementsAre("bulguksa", "daereungwon", "cheomseongdae", "wolji", "seokguram"));
  EXPECT_THAT(everyPage(phone, "experience", R"({"sort":"price","type":["food","tour"],"city":[]})"),
              ElementsAre("palace-night-walk", "market-food-tour"));
  // The filter for tours has no type, which may be left out altogether.
  EXPECT_THAT(everyPage(phone, "stamp", R"({"sort":"local","city":[]})"),
              ElementsAre("seoul-stamps", "market-stamps", "peak-stamps"));
  EXPECT_TRUE(phone.isRefused("getRadarList", {{"lastIndex", "0"}, {"search_type", "weblink"}}));
}

// A withdrawn lodging still opens for whoever saved it, but nothing finds it any more.
TEST_F(SampleServer, AWithdrawnItemIsFoundNowhere) {
  // Only the name and the position are given; the radius becomes 0 and the counts stay empty, and
  // neither is read in this test.
  const Spot gyeongpo{"Gyeongpo", "37.7962", "128.9081"};
  for (const auto& [code, group] : groupsOf(overviewAt(phone, gyeongpo, 30))) {
    // Looks through every group and not just the lodgings, so the item cannot turn up under
    // another code.
    for (const Json& element : group["data"]) EXPECT_NE(element["id"], "lakeside-rooms") << code;
  }
  standAt(phone, gyeongpo);
  // A filter by city is not bound to the radar's reach, so distance cannot be what keeps the
  // lodging out of this list.
  EXPECT_THAT(everyPage(phone, "accommodation", R"({"city":["gangneung"]})"), IsEmpty());
  EXPECT_EQ(phone.ask("getContentDetail", {{"content_id", "lakeside-rooms"}})["content_info"]["id"],
            "lakeside-rooms");
}

}  // namespace
}  // namespace rovido::sample
