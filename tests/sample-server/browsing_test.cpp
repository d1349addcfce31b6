/*
 * Checks what a phone can browse on the sample server: the home screen, details, lists, search,
 * regions, festivals and arrivals at places. Many tests follow the ids of one answer into the next
 * call, so that a record which is named but cannot be reached shows up. column picks one field out
 * of a list of records, with the id as the usual choice. Position, language and account stay with
 * the phone from call to call, and the clock is the fixture's now, which a test may move.
 */
#include <set>

#include "tests/sample-server/phone.h"

namespace rovido::sample {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(SampleServer, EverythingThatHomeNamesCanBeOpened) {
  // Builds the call from the type: "content" becomes getContentDetail with content_id and is read
  // from content_info. Only weblink has a second capital, so it is spelled out.
  const auto open = [this](const std::string& type, const Json& id) {
    const std::string method = type == "weblink" ? "WebLink" : char(std::toupper(type[0])) + type.substr(1);
    EXPECT_EQ(phone.ask("get" + method + "Detail", {{type + "_id", id}})[type + "_info"]["id"], id);
  };
  // The answer is held by a name in the loop head, because a range taken from inside a temporary
  // would outlive it.
  for (const Json banners = phone.ask("getMainBanner")["main_banner_info"]; const Json& banner : banners) {
    open(banner.at("element_type"), banner.at("id"));
  }
  std::set<std::string> forms;
  // The elements are not const on purpose: indexing a missing child then gives null, over which a
  // loop runs zero times.
  for (Json elements = phone.ask("getScreenMain")["main_info"]; Json & element : elements) {
    const std::string bundle = element.value("bundle_type", "");
    forms.insert(element["element_type"].get<std::string>() + bundle);
    // An element without a bundle_type is an item and has a page of its own; a bundle is opened
    // through its children.
    if (bundle.empty()) open(element["element_type"], element["id"]);
    // The children of a content_goods bundle are contents; for other bundles the bundle type is
    // also the type of the child.
    for (const Json& id : element["child"]) open(bundle == "content_goods" ? "content" : bundle, id);
    for (const Json& id : element["child_content"]) open("content", id);
  }
  EXPECT_EQ(forms.size(), 9u) << "five kinds of item and four of bundle";
}

TEST_F(SampleServer, TheRichestRecordReachesEverySection) {
  Json content = phone.ask("getContentDetail", {{"content_id", "moon-gate-house"}})["content_info"];
  for (const char* field : {"sale_option",
                            "pimlo_comment",
                            "use_step",
                            "check_list",
                            "sub_info",
                            "option",
                            "use_info",
                            "warning_info",
                            "refund_info",
                            "addr",
                            "tel",
                            "operation_time",
                            "price",
                            "overview",
                            "more_info_url",
                            "image_360",
                            "image_toon",
                            "reviews",
                            "relation_course_ids",
                            "relation_stamp_ids"}) {
    // empty() is true for null, [] and {} but false for any string, even "", which therefore needs
    // the second comparison. A missing field reads as null and fails here too.
    EXPECT_FALSE(content[field].empty() || content[field] == "") << field;
  }
  EXPECT_GT(content["count_review"], 5);
  // Codes in a record are of use only if they can be looked up, so the ones listed must lead to an
  // icon.
  for (const Json& code : content["option"]) {
    EXPECT_TRUE(phone.ask("getCodeInfo", {{"code_type", "common_option"}, {"code_value", code}})["code_info"]
                    .contains("image_icon"));
  }
}

TEST_F(SampleServer, ListsHaveASecondPageAndThenEnd) {
  for (const auto& [method, key] : {std::pair{"getCourseList", "course_info"},
                                    {"getStampList", "stamp_info"},
                                    {"getTravelGoodsList", "experience_info"},
                                    {"getContentReviewList", "review_info"}}) {
    std::set<std::string> seen;
    int pages = 0;
    // The bound of nine ends the loop if a list does not.
    for (Texts ids; pages < 9; ++pages) {
      // The number of ids seen so far serves as the offset of the next page.
      ids = column(phone.ask(
          method, {{"lastIndex", std::to_string(seen.size())}, {"content_id", "moon-gate-house"}})[key]);
      if (ids.empty()) break;
      // insert reports false for an id that is already there, which catches pages that overlap.
      for (const std::string& id : ids) EXPECT_TRUE(seen.insert(id).second) << id;
    }
    // The empty answer breaks off before the count goes up, so two filled pages and an empty one
    // give 2.
    EXPECT_EQ(pages, 2) << method;
  }
  // The feed goes on after a given id instead of an offset: after review-15 come 16 and 17.
  EXPECT_THAT(
      column(phone.ask("getFeed", {{"last_review_id", "review-15"}, {"page_size", "2"}})["feed_info"]),
      ElementsAre("review-16", "review-17"));
}

TEST_F(SampleServer, FiltersAndSorts) {
  // The position matters for the "local" sort below, which puts harbour-sail first from here.
  phone.moveTo("haeundae");
  // The first two cases hold the same pair in opposite orders, so neither sort can pass by leaving
  // the list alone. An empty type or city sets no limit, and a filter that nothing meets gives an
  // empty list.
  const std::pair<const char*, Texts> cases[] = {
      {R"({"sort":"latest","type":["sport"],"city":[]})", {"surf-lesson", "river-cycling"}},
      {R"({"sort":"price","type":["sport"],"city":[]})", {"river-cycling", "surf-lesson"}},
      {R"({"sort":"local","type":["tour"],"city":[]})", {"harbour-sail", "palace-night-walk"}},
      {R"({"sort":"hit","type":[],"city":["icheon","jongno"]})",
       {"market-food-tour", "palace-night-walk", "pottery-class"}},
      {R"({"type":["food"],"city":["jeju"]})", {}}};
  for (const auto& [filter, ids] : cases) {
    EXPECT_EQ(column(phone.ask("getTravelGoodsList", {{"filter_option", filter}})["experience_info"]), ids)
        << filter;
  }
  // The text is {} already percent-encoded; decoded once too few, it is not JSON and must be
  // refused.
  EXPECT_TRUE(phone.isRefused("getTravelGoodsList", {{"filter_option", "%7B%7D"}})) << "encoded twice";
}

TEST_F(SampleServer, SearchesInEveryLanguageAndAnswersInOne) {
  phone.common["lang"] = "JP";
  // Korean, English in mixed case and simplified Chinese all find the palace, whose title still
  // comes back in the phone's language.
  for (const char* words : {"경복궁", "GYEONGBOKGUNG palace", "景福宫"}) {
    Json found = phone.ask("search", {{"str", words}});
    EXPECT_THAT(column(found["result_content"]["travel"]["data"], "title"), ElementsAre("景福宮")) << words;
    EXPECT_THAT(column(found["result_course"]["course"]["data"]), ElementsAre("royal-seoul"));
  }
  // No match gives an empty object, not null or a missing field.
  EXPECT_EQ(phone.ask("search", {{"str", "zzz"}})["result_stamp"], Json::object());

  Json group =
      phone.ask("getRegionRadarOverview", {{"code_citys", R"(["gyeongju"])"}})["result_content"]["travel"];
  // The overview tells the full count but shows three records; the search list below gives all
  // five.
  EXPECT_EQ(group["count"], 5);
  EXPECT_EQ(group["data"].size(), 3u);
  EXPECT_EQ(
      phone.ask("getSearchList", {{"search_type", "travel"}, {"search_string", "gyeongju"}})["search_info"]
          .size(),
      5u);
}

TEST_F(SampleServer, TheRegionTreeReachesEveryPlace) {
  Json codes = Json::array();
  for (Json regions = phone.ask("getRegion"); Json & state : regions["new_region_info"][0]["child"]) {
    for (Json& bundle : state["bundle"])
      codes.insert(codes.end(), bundle["city_codes"].begin(), bundle["city_codes"].end());
  }
  // An empty list of codes sets no limit, so equal answers mean that the codes in the tree leave
  // no place out.
  EXPECT_EQ(phone.ask("getRegionRadarOverview", {{"code_citys", codes.dump()}}),
            phone.ask("getRegionRadarOverview", {{"code_citys", "[]"}}));
}

TEST_F(SampleServer, FestivalsNeverGoStale) {
  // Ten years of 365 days. The dates must move along with the clock: on 12 January 2037 a start on
  // the 24th is 12 days off.
  now += 3650 * 24 * 3600;
  Json lanterns = phone.ask("getContentDetail", {{"content_id", "jinju-lanterns"}})["content_info"];
  EXPECT_EQ(lanterns["d_day"], (Json{{"progress", "before"}, {"d_day", 12}}));
  EXPECT_EQ(lanterns["avail_date"], "2037.01.24 ~ 2037.02.06");
  Json courses = phone.ask("getCourseList", {{"filter_option", R"({"type":["festival"]})"}})["course_info"];
  EXPECT_THAT(column(courses, "progress"), ElementsAre("before", "ing", "end", "postponed"));
}

TEST_F(SampleServer, NearbyLeavesOutThePlaceItself) {
  // The place being viewed is left out of the answer, and count bounds what remains. Without a
  // target position, as in the last call, nothing is near.
  const Texts ids = column(phone.ask("getNearContent", {{"view_content_id", "gyeongbokgung"},
                                                        {"target_lat", "37.5796"},
                                                        {"target_lon", "126.977"},
                                                        {"count", "2"}})["near_content"]);
  EXPECT_THAT(ids, ElementsAre("bukchon", "changdeokgung"));
  EXPECT_THAT(column(phone.ask("getNearContent", {{"count", "6"}})["near_content"]), IsEmpty());
}

TEST_F(SampleServer, CentralSeoulHasPlacesNearbyButNoneThatAnnounceThemselves) {
  EXPECT_THAT(column(phone.become("signupGuest").ask("tracking")["near_content"]), IsEmpty());
  Json answer = phone.ask("tracking", {{"lat", "37.5665"}, {"lon", "126.978"}});
  EXPECT_EQ(answer["new_general_activate"], false);
  EXPECT_GE(answer["near_content"].size(), 3u);
  // The first and last entries are the ones checked, for a list that runs from near to far.
  EXPECT_GT(answer["near_content"][0]["distance"], 1000);
  EXPECT_LE(answer["near_content"].back()["distance"], 5000);
}

TEST_F(SampleServer, EveryPlaceChecksInOnce) {
  phone.become("signupGuest");
  for (const Place& place : places("US")) {
    // to_string keeps six decimals, about a tenth of a metre in latitude, which is close enough to
    // count as being there.
    const Fields there{{"lat", std::to_string(place.lat)}, {"lon", std::to_string(place.lon)}};
    EXPECT_EQ(phone.ask("tracking", there)["possibility_content"]["title"], place.title);
    // The second call from the same spot must not check in again.
    EXPECT_EQ(phone.ask("tracking", there)["new_general_activate"], false) << place.title;
  }
}

TEST_F(SampleServer, ArrivingStampsARunningTourAndOffersTheOthers) {
  phone.becomeMina().moveTo("bukchon");
  // Only the latitude is replaced; the longitude is still bukchon's. This comes before the real
  // arrival, after which a false would prove nothing.
  EXPECT_EQ(phone.ask("tracking", {{"lat", "37.5831"}})["new_general_activate"], false) << "55 m short";
  EXPECT_EQ(phone.ask("tracking")["new_stamp_activate"], "run-1");
  Json tour = phone.ask("getStampDetail", {{"stamp_id", "seoul-stamps"}})["stamp_info"];
  EXPECT_EQ(tour["count_checkin"], 3);
  EXPECT_EQ(tour["user_progress"], "in_progress");

  // The two places still open: with three check-ins behind it, the tour ends at five and moves
  // from running to finished.
  for (const char* rest : {"jongmyo", "moon-gate-house"}) {
    phone.moveTo(rest);
    phone.ask("tracking");
  }
  EXPECT_EQ(phone.ask("getStampHistory")["history_info"], (Json{{"ing", 1}, {"end", 9}}));

  phone.moveTo("haeundae");
  Json answer = phone.ask("tracking");
  EXPECT_EQ(answer["new_stamp_activate"], false);
  EXPECT_THAT(column(answer["can_start_stamp"]), ElementsAre("busan-stamps"));
}

TEST_F(SampleServer, TheSampleMemberHasAPageToShow) {
  Json page = phone.becomeMina().ask("getUserMypageInfo", {{"target_user_id", "mina"}})["mypage_info"];
  EXPECT_EQ(page["count_review"], 12);
  // The page shows ten reviews at most of the twelve it counts.
  EXPECT_EQ(page["review_info"].size(), 10u);
  EXPECT_EQ(page["count_follower"],
            phone.ask("getFollowerList", {{"target_user_id", "mina"}})["follower_info"].size());
  EXPECT_EQ(phone.ask("getUserDetail", {{"user_idd", "jun"}})["user_info"]["is_friends"], true);
  // This call takes the user in its path and is read as a raw body, so the envelope is opened by
  // hand.
  EXPECT_EQ(Json::parse(phone.get("/getUnconfirmed/mina").body)["response"]["unconfirm_info"]["alram"], 2);

  const Fields sale{{"sale_id", "sale00000001"}};
  EXPECT_EQ(phone.ask("getSaleDetail", sale)["sale_info"]["content_info"]["id"], "pottery-class");
  // The fields are the same as before, so the refusal comes from who is asking.
  EXPECT_TRUE(phone.become("signupGuest").isRefused("getSaleDetail", sale));
}

}  // namespace
}  // namespace rovido::sample
