// Lodgings as their tab and list ask for them, and the guest-house listings with what their screen asks.
#include "sample-server/catalogue.h"
#include "sample-server/chat_relay.h"
#include "tests/sample-server/phone.h"

namespace rovido::sample {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Json::parse throws on empty text, which is what guestHouseJson gives for an id that is no
// listing, so a mistyped id fails the test here rather than in a later expectation.
Json listing(const std::string& id, const char* language = "US") {
  return Json::parse(guestHouseJson(id, language, origin));
}

class Lodgings : public SampleServer {
 protected:
  // Asks for the list as the app does, with the offset sent as text and the filter as JSON inside
  // a text, and reduces the reply to its ids in order. lastIndex is the number of rows already
  // held: 3 gives the fourth row onwards.
  Texts listed(const std::string& filter, std::size_t lastIndex = 0) {
    const Json found = phone.ask("getAccommodationList",
                                 {{"lastIndex", std::to_string(lastIndex)}, {"filter_option", filter}});
    // Checked on each call, so a row of another category fails whichever test asked for it. An
    // empty list passes, which is why the callers compare the ids as well.
    for (const Json& lodging : found["accommodation_info"])
      EXPECT_EQ(lodging["category_main"], "accommodation");
    return column(found["accommodation_info"]);
  }
};

TEST_F(Lodgings, TheListNarrowsByTypeAndCityAndPagesFromItsRowCount) {
  // One matcher for both the filter that names the types and the empty filter, so the two must
  // give the same rows in the same order.
  const auto all =
      ElementsAre("moon-gate-house", "stone-wall-pension", "pine-hill-hanok", "harbour-bunks", "snow-cabin");
  EXPECT_THAT(listed(R"({"type":["pension","guest_house","old_house","etc"],"city":[],"sort":"latest"})"),
              all)
      << "the withdrawn one is left out";
  EXPECT_THAT(listed(""), all);
  // With no "city" key the cities do not narrow the list, just as the empty city list above does
  // not.
  EXPECT_THAT(listed(R"({"type":["guest_house"],"sort":"latest"})"),
              ElementsAre("moon-gate-house", "harbour-bunks"));
  // Values within one list widen the choice, while the two lists narrow each other: two types and
  // three cities leave two rows, and jongno adds none.
  EXPECT_THAT(listed(R"({"type":["pension","old_house"],"city":["jeju","andong","jongno"]})"),
              ElementsAre("stone-wall-pension", "pine-hill-hanok"));
  // A filter that matches nothing is answered with an empty list; it is not refused.
  EXPECT_THAT(listed(R"({"type":["etc"],"city":["jeju"]})"), IsEmpty());
  EXPECT_THAT(listed(R"({"city":["busan-jung","pyeongchang"]})"), ElementsAre("harbour-bunks", "snow-cabin"));

  // Five rows match, so an offset of 3 leaves the last two, and an offset equal to the row count
  // gives an empty page.
  EXPECT_THAT(listed(R"({"sort":"latest"})", 3), ElementsAre("harbour-bunks", "snow-cabin"));
  EXPECT_THAT(listed(R"({"sort":"latest"})", 5), IsEmpty());
  // A bare word is not JSON and is refused, unlike the empty text above, which means no filter.
  EXPECT_TRUE(phone.isRefused("getAccommodationList", {{"lastIndex", "0"}, {"filter_option", "pension"}}));
}

TEST_F(Lodgings, TheListSortsByPopularityAndByDistance) {
  EXPECT_THAT(listed(R"({"sort":"hit"})"), ElementsAre("moon-gate-house", "stone-wall-pension",
                                                       "pine-hill-hanok", "harbour-bunks", "snow-cabin"));
  // The views have to outweigh the gap between the last and the first place in the sample data. If
  // that gap grows, this number must grow too, here and in the popular strip's test.
  for (int view = 0; view < 320; ++view)
    phone.ask("hit", {{"target_type", "content"}, {"target_id", "snow-cabin"}});
  EXPECT_THAT(listed(R"({"sort":"hit"})"), ElementsAre("snow-cabin", "moon-gate-house", "stone-wall-pension",
                                                       "pine-hill-hanok", "harbour-bunks"));
  // The views move the lodging in the popularity order alone; the latest order stays as it was.
  EXPECT_THAT(listed(R"({"sort":"latest"})"), ElementsAre("moon-gate-house", "stone-wall-pension",
                                                          "pine-hill-hanok", "harbour-bunks", "snow-cabin"));

  // Distances are measured from where the phone is, so the move has to come before the lists
  // sorted by "local".
  phone.moveTo("hahoe");
  EXPECT_THAT(listed(R"({"sort":"local"})"), ElementsAre("pine-hill-hanok", "snow-cabin", "harbour-bunks",
                                                         "moon-gate-house", "stone-wall-pension"));
  // Filter and sort work together: the two guest houses keep the order they have in the full list
  // by distance.
  EXPECT_THAT(listed(R"({"sort":"local","type":["guest_house"]})"),
              ElementsAre("harbour-bunks", "moon-gate-house"));
}

TEST_F(Lodgings, TheTabHasBannersOfLodgingsAndTwoStrips) {
  const Json banners = phone.ask("getScreenAccommodation")["accommodation_info"];
  EXPECT_THAT(column(banners), ElementsAre("old-house-nights", "sleep-by-the-sea", "winter-stays"));
  // Each also passes on an empty column; the ids compared above make sure that there are three
  // banners.
  EXPECT_THAT(column(banners, "element_type"), Each("featured"));
  EXPECT_THAT(column(banners, "title"),
              ElementsAre("A Night in an Old House", "Sleep by the Sea", "Winter Stays"));
  EXPECT_THAT(column(banners, "image_thumbnail"),
              ElementsAre(HasSubstr("/photos/manor_house"), HasSubstr("/photos/stone_cottage"), ""))
      << "the last has no picture, and the tab leaves it out";
  // A banner holds only the ids of its contents. Each is looked up by itself, so an id that leads
  // nowhere or to something other than a lodging fails here.
  for (const Json& banner : banners) {
    for (const Json& id : banner["child_content"]) {
      const Json content = phone.ask("getContentDetail", {{"content_id", id}})["content_info"];
      EXPECT_EQ(content["category_main"], "accommodation") << id;
    }
  }

  EXPECT_THAT(
      column(phone.ask("getPopularAccommodation")["popular_info"]),
      ElementsAre("moon-gate-house", "stone-wall-pension", "pine-hill-hanok", "harbour-bunks", "snow-cabin"));
  // The strip was already asked for once above, so this also shows that its order follows the
  // counts at the time of asking. becomeMina hands back the phone, which stays signed in as her
  // for the requests below.
  phone.becomeMina().ask("archiveContent", {{"content_id", "snow-cabin"}, {"state", "Y"}});
  for (int view = 0; view < 320; ++view)
    phone.ask("hit", {{"target_type", "content"}, {"target_id", "snow-cabin"}});
  EXPECT_EQ(column(phone.ask("getPopularAccommodation")["popular_info"]).front(), "snow-cabin");
  EXPECT_THAT(
      column(phone.ask("getLatestAccommodation")["latest_info"]),
      ElementsAre("moon-gate-house", "stone-wall-pension", "pine-hill-hanok", "harbour-bunks", "snow-cabin"));
}

// The three listings differ in how much they have: ichon-riverside is the fullest, moon-gate-annex
// lacks some parts, and aewol-surf-house has few. Together they fix how a missing part is written:
// as an empty text, an empty list, a false state or no key.
TEST(SampleGuestHouses, ComeWholeWithAndWithoutEachPart) {
  EXPECT_THAT(guestHouseIds(), ElementsAre("ichon-riverside", "moon-gate-annex", "aewol-surf-house"));
  for (const std::string& id : guestHouseIds()) {
    // The two sets of ids must stay apart: a listing's id finds no item in the catalogue, and an
    // item's id gives no listing.
    EXPECT_EQ(catalogue().find(id), nullptr) << id << " is the id of an item too";
    const Json record = listing(id);
    EXPECT_EQ(record["id"], id);
    EXPECT_FALSE(record.contains("channel")) << "the live chat's channel is asked for";
    EXPECT_TRUE(record["mapy"].is_number() && record["mapx"].is_number() && record["distance"].is_number());
    // These three are objects even in a listing that offers nothing, so a reader can look into
    // them without asking whether they are there.
    EXPECT_TRUE(record["room"].is_object() && record["image"].is_object() && record["options"].is_object());
  }
  EXPECT_EQ(guestHouseJson("moon-gate-house", "US", origin), "") << "a content is no listing";

  const Json ichon = listing("ichon-riverside");
  EXPECT_EQ(ichon["title"], "Ichon Riverside Guest House");
  EXPECT_EQ(ichon["booking_tel"], "02-795-0714");
  EXPECT_EQ(ichon["time_checkin"], "15:00");
  EXPECT_EQ(ichon["time_checkout"], "11:00");
  EXPECT_EQ(ichon["price_url"], std::string(origin) + "/etc_price/ichon-riverside");
  EXPECT_THAT(ichon["keyword"], ElementsAre("Museum", "Breakfast", "Cycling"));
  EXPECT_THAT(listing("ichon-riverside", "KR")["keyword"], ElementsAre("박물관", "조식", "자전거"));
  EXPECT_EQ(listing("ichon-riverside", "JP")["title"], "二村リバーサイドゲストハウス");
  EXPECT_EQ(ichon["image"]["etc"].size(), 3u);
  EXPECT_EQ(ichon["image"]["single"][0], std::string(origin) + "/photos/guest_room.jpg");
  EXPECT_THAT(ichon["image"]["family"], IsEmpty()) << "a room on offer without photos";
  const Json& rooms = ichon["room"];
  // A room that is not on offer keeps its entry with a false state; the key does not disappear.
  EXPECT_EQ(rooms["twin"]["state"], false);
  EXPECT_EQ(rooms["single"]["state"], true);
  EXPECT_EQ(rooms["single"]["etc"], "A desk");
  EXPECT_EQ(rooms["dormitory"]["etc"], "");
  // The first price is for weekdays and the second for weekends, as numbers. The price page makes
  // "주중 35,000원 · 주말 42,000원" of these two.
  EXPECT_EQ(rooms["single"]["price"], Json::parse("[35000, 42000]")) << "prices come unformatted";
  // The empty text keeps the weekday's place, so that the weekend price stays second. The price
  // page writes such a gap as "주중 문의", a price on enquiry.
  EXPECT_EQ(rooms["family"]["price"][0], "") << "a price list headed by an empty text";
  EXPECT_EQ(rooms["family"]["max_people"], "");
  EXPECT_EQ(rooms["single"]["locker"], true);
  EXPECT_EQ(rooms["single"]["solo_wash"], false);
  const Json& options = ichon["options"];
  EXPECT_EQ(options["breakfast"]["state"], true);
  EXPECT_EQ(options["breakfast"]["notes"], "Toast and coffee, from 8 to 10");
  EXPECT_EQ(options["wifi"]["notes"], "");
  EXPECT_EQ(options["parking"]["state"], false);
  EXPECT_EQ(options["rooftop"]["state"], true) << "a code that the app does not know";

  const Json annex = listing("moon-gate-annex");
  // A missing part takes two forms: this listing has an empty telephone number but no key at all
  // for its check-out time, while aewol-surf-house below has no key for either.
  EXPECT_EQ(annex["booking_tel"], "");
  EXPECT_EQ(annex["time_checkin"], "16:00");
  EXPECT_FALSE(annex.contains("time_checkout"));
  EXPECT_THAT(annex["image"]["etc"], IsEmpty());
  EXPECT_EQ(annex["image"]["floor"].size(), 2u) << "its first photo is a room's";
  EXPECT_EQ(annex["options"]["etc"]["notes"], "");

  const Json aewol = listing("aewol-surf-house", "CN");
  EXPECT_EQ(aewol["title"], "涯月冲浪屋");
  for (const char* absent :
       {"addr", "booking_tel", "time_checkin", "time_checkout", "price_url", "word_welcome", "keyword"}) {
    EXPECT_FALSE(aewol.contains(absent)) << absent;
  }
  // The codes are still walked one by one, since a listing without offers says so in each entry's
  // state.
  for (const auto& [code, room] : aewol["room"].items()) EXPECT_EQ(room["state"], false) << code;
  for (const auto& [code, option] : aewol["options"].items()) EXPECT_EQ(option["state"], false) << code;
}

TEST(SampleGuestHouses, EveryPhotoOfAListingIsServed) {
  // This test makes its own server, because the photos can be served only from the folder given
  // here.
  Server server{{.photoDir = ROVIDO_PHOTO_DIR}};
  Phone phone{server};
  for (const std::string& id : guestHouseIds()) {
    const Json record = listing(id);
    // items() refers to the object it is called on, so the record is kept in a variable; called on
    // a temporary, it could be left pointing at a destroyed object.
    for (const auto& [code, photos] : record["image"].items()) {
      for (const Json& photo : photos)
        EXPECT_EQ(phone.get(photo.get<std::string>()).status, 200) << id << " " << code << " " << photo;
    }
  }
}

TEST_F(SampleServer, APricePageServesTheListingsRoomsInKoreanWithALineOfEnglish) {
  // The page is the same in both languages: Korean for the listing's own rooms, with one English
  // line marked as such.
  for (const char* language : {"US", "KR"}) {
    phone.common["lang"] = language;
    const Response page = phone.get(listing("ichon-riverside")["price_url"].get<std::string>());
    EXPECT_EQ(page.status, 200);
    EXPECT_THAT(page.body,
                AllOf(HasSubstr("<html lang=ko>"), HasSubstr("이촌 강변 게스트하우스 요금표"),
                      HasSubstr("싱글룸<br><small>1명</small>"), HasSubstr("주중 35,000원 · 주말 42,000원"),
                      HasSubstr("주중 문의 · 주말 90,000원"), HasSubstr("lang=en>Prices are for one room")));
    EXPECT_THAT(page.body, Not(HasSubstr("트윈룸"))) << "a room not on offer";
  }
  // A room with a single price shows it without the weekday and weekend labels.
  EXPECT_THAT(phone.get(listing("moon-gate-annex")["price_url"].get<std::string>()).body,
              HasSubstr("온돌방<br><small>2~4명</small></span><b>80,000원</b>"));
  // This listing gives no price_url, yet its page is answered; the id of a content is not found.
  EXPECT_EQ(phone.get("/etc_price/aewol-surf-house").status, 200);
  EXPECT_EQ(phone.get("/etc_price/moon-gate-house").status, 404);
}

TEST_F(SampleServer, NearbyTravelIsNearestFirstInKilometres) {
  const Json ichon = listing("ichon-riverside");
  // mapy is the latitude and mapx the longitude; swapping them would ask about another place. The
  // return type is deduced without a reference, so the list is copied out of the reply and
  // outlives it.
  const auto nearby = [&](const Json& at, const std::string& count) {
    return phone.ask(
        "getNearbyTravel",
        {{"t_lat", at["mapy"].dump()}, {"t_lon", at["mapx"].dump()}, {"count", count}})["nearby_info"];
  };
  const Json five = nearby(ichon, "5");
  EXPECT_THAT(column(five), ElementsAre("national-museum", "namsan-tower", "yeouido-park", "dongdaemun",
                                        "gwangjang-market"));
  // Distances are in kilometres with one decimal, so 0.3 stands for some 300 metres.
  EXPECT_EQ(five[0]["distance"], 0.3);
  EXPECT_EQ(five[1]["distance"], 3.4);
  for (std::size_t index = 0; index < five.size(); ++index) {
    EXPECT_TRUE(five[index]["image_circle_thumbnail"].get<std::string>().ends_with("_round.png"));
    EXPECT_NE(five[index]["title"], "");
    EXPECT_NE(five[index]["addr"], "");
    if (index > 0) {
      EXPECT_LE(five[index - 1]["distance"], five[index]["distance"]);
    }
  }
  EXPECT_THAT(column(nearby(listing("moon-gate-annex"), "3")),
              ElementsAre("bukchon", "changdeokgung", "gyeongbokgung"));
  // A count of zero is a valid request with an empty answer, while missing or unreadable
  // coordinates are refused below.
  EXPECT_THAT(column(nearby(ichon, "0")), IsEmpty());

  EXPECT_TRUE(phone.isRefused("getNearbyTravel", {{"count", "5"}}));
  EXPECT_TRUE(phone.isRefused("getNearbyTravel", {{"t_lat", "north"}, {"t_lon", "126.9"}, {"count", "5"}}));
}

TEST_F(SampleServer, AListingIsSavedByEachMemberForThemselves) {
  const auto isSaved = [](Phone& who, const char* id) {
    return who.ask("isInterestEtc", {{"etc_id", id}})["is_interest"];
  };
  // A second phone on the same server, so that what one saves could show up for the other if saves
  // were not kept apart by member.
  Phone guest(server);
  guest.become("signupGuest");
  // A guest may ask whether a listing is saved, and hears no, but may not save one.
  EXPECT_EQ(isSaved(guest, "ichon-riverside"), false);
  EXPECT_TRUE(guest.isRefused("setEtcInterest", {{"etc_id", "ichon-riverside"}, {"state", "Y"}}));

  phone.becomeMina();
  EXPECT_EQ(isSaved(phone, "ichon-riverside"), false);
  const Json saved = phone.ask("setEtcInterest", {{"etc_id", "ichon-riverside"}, {"state", "Y"}});
  EXPECT_EQ(saved["interest_info"]["state"], true);
  EXPECT_EQ(isSaved(phone, "ichon-riverside"), true);
  EXPECT_EQ(isSaved(phone, "moon-gate-annex"), false);
  Phone newcomer(server);
  newcomer.become("signin", {{"email", "newcomer@example.com"}, {"pass", samplePassword}});
  EXPECT_EQ(isSaved(newcomer, "ichon-riverside"), false) << "another member's";
  EXPECT_EQ(isSaved(guest, "ichon-riverside"), false);

  // Taken while the listing is still saved. If the boxes counted it, the figures after its removal
  // would differ from these.
  const Json before = phone.ask("getArchiveInfo")["archive_info"];
  EXPECT_EQ(
      phone.ask("setEtcInterest", {{"etc_id", "ichon-riverside"}, {"state", "N"}})["interest_info"]["state"],
      false);
  EXPECT_EQ(isSaved(phone, "ichon-riverside"), false);
  EXPECT_EQ(phone.ask("getArchiveInfo")["archive_info"], before) << "no box of saved items counts a listing";

  // Only listings can be saved this way: the id of a content is refused, and an unknown id is
  // refused even when merely asked about.
  EXPECT_TRUE(phone.isRefused("setEtcInterest", {{"etc_id", "moon-gate-house"}, {"state", "Y"}}));
  EXPECT_TRUE(phone.isRefused("isInterestEtc", {{"etc_id", "nowhere"}}));
}

TEST(SampleGuestHouses, ASaveOutlivesTheServer) {
  // Declared before both servers, so the folder outlives them. The inner block ends the first
  // server before the second one opens the same folder, so the save can have come only from there.
  const TemporaryFolder folder;
  {
    Server first({.dataDir = folder.path});
    Phone mina(first);
    mina.becomeMina().ask("setEtcInterest", {{"etc_id", "moon-gate-annex"}, {"state", "Y"}});
  }
  Server second({.dataDir = folder.path});
  Phone mina(second);
  EXPECT_EQ(mina.becomeMina().ask("isInterestEtc", {{"etc_id", "moon-gate-annex"}})["is_interest"], true);
}

TEST_F(SampleServer, AListingsLiveChatIsAChannelOfTheRelay) {
  const Json channel = phone.ask("getLiveChannel", {{"etc_id", "moon-gate-annex"}});
  EXPECT_EQ(channel["channel_url"], "moon-gate-live");
  // The relay is made apart from the server, so the channel's name alone must be enough to find
  // its messages.
  EXPECT_THAT(Json::parse(ChatRelay().history(channel["channel_url"].get<std::string>())), Not(IsEmpty()));

  // post is used here because the error and its message are what is examined. The message follows
  // the phone's language, as the Korean one below shows.
  const Json none = phone.post("getLiveChannel", {{"etc_id", "ichon-riverside"}});
  EXPECT_EQ(none["error"], true);
  EXPECT_EQ(none["message"], "This lodging has no live chat.");
  phone.common["lang"] = "KR";
  EXPECT_EQ(phone.post("getLiveChannel", {{"etc_id", "nowhere"}})["message"], "찾을 수 없는 숙소입니다.");
  EXPECT_TRUE(phone.isRefused("getLiveChannel"));
}

TEST_F(SampleServer, TheFlatRegionsHoldEveryCityOfTheTreeAndOneRegionWithoutAny) {
  const Json regions = phone.ask("getRegion");
  Texts treeCodes;
  // The tree goes from state to bundle to city codes, and the codes are gathered in that order for
  // the comparison below.
  for (const Json& state : regions["new_region_info"][0]["child"]) {
    for (const Json& bundle : state["bundle"]) {
      for (const Json& code : bundle["city_codes"]) treeCodes.push_back(code);
    }
  }
  const Json& flat = regions["region_info"];
  Texts flatCodes;
  for (const Json& region : flat) {
    EXPECT_NE(region["title"], "");
    // On a const Json, at() throws for a missing key where operator[] must not be used with one,
    // so a region without an "area" list fails the test cleanly.
    for (const Json& area : region.at("area")) {
      EXPECT_NE(area["name"], "");
      flatCodes.push_back(area.at("code"));
    }
  }
  // Compared as sequences, so the order and any repeats must agree too, not just the set of codes.
  EXPECT_EQ(flatCodes, treeCodes);
  EXPECT_EQ(flat[0]["title"], "Seoul");
  // The extra parentheses keep the macro from taking the commas inside the braces as separators
  // between its arguments.
  EXPECT_EQ(flat[0]["area"][0], (Json{{"code", "jongno"}, {"name", "Jongno-gu, Seoul"}}));
  // The region without cities still has its "area" as an empty list, and so adds no code to the
  // comparison above.
  EXPECT_EQ(flat.back(), (Json{{"title", "Ulleungdo"}, {"area", Json::array()}}));
  phone.common["lang"] = "KR";
  EXPECT_EQ(phone.ask("getRegion")["region_info"].back()["title"], "울릉도");
}

TEST_F(SampleServer, FestivalCoursesTellTheirProgressAndOneAWordOfItsOwn) {
  const Json courses =
      phone.ask("getCourseList", {{"filter_option", R"({"type":["festival"]})"}})["course_info"];
  EXPECT_THAT(column(courses),
              ElementsAre("lantern-weekend", "reed-season", "blossom-road", "snow-festival"));
  EXPECT_THAT(column(courses, "progress"), ElementsAre("before", "ing", "end", "postponed"));
  EXPECT_EQ(courses[0]["d_day"], 12);
  // The postponed festival still has a count of days, 20, yet its progress is "postponed" and not
  // "before" as for the one 12 days away. The detail must say the same as the list.
  EXPECT_EQ(courses[3]["d_day"], 20);
  EXPECT_EQ(phone.ask("getCourseDetail", {{"course_id", "snow-festival"}})["course_info"]["progress"],
            "postponed");
}

}  // namespace
}  // namespace rovido::sample
