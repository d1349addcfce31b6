// What a member keeps: the tendency test's result and its recommendations, the runs of stamp tours, and the
// saved items with their pages.
#include <set>

#include "tests/sample-server/phone.h"

namespace rovido::sample {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Sends a login as the user that the phone already is. It does not go through become, so the phone
// keeps its token, and the answer shows what the server holds for that member now.
Json loginOf(Phone& phone) { return phone.ask("login"); }

TEST_F(SampleServer, ATestResultIsKeptAndComesBackAtTheNextLogin) {
  // The sample member Mina has a result before anything is written. becomeMina returns the phone
  // itself, which lets the login follow in the same expression.
  EXPECT_EQ(loginOf(phone.becomeMina())["analysis_info"], Json::parse("[4, 3, 6, 1, 2, 5]"));

  // A second phone on the same server shares the server's state but has a token of its own, so the
  // last check below can tell the two members apart.
  Phone newcomer(server);
  newcomer.become("signin", {{"email", "newcomer@example.com"}, {"pass", samplePassword}});
  // Without a result the field is an empty array, not null or absent.
  EXPECT_EQ(loginOf(newcomer)["analysis_info"], Json::array());
  // The phone hands over the JSON text, which the form carries once encoded.
  const Json saved = newcomer.ask("writeAnalysis", {{"analysis_result", "[8,0,3,5,2,4]"}});
  EXPECT_EQ(saved["result_save"]["result"], Json::parse("[8, 0, 3, 5, 2, 4]"));
  EXPECT_EQ(loginOf(newcomer)["analysis_info"], Json::parse("[8, 0, 3, 5, 2, 4]"));

  // Spaces around the array and inside it are allowed, since the comparison is of parsed numbers
  // and not of text.
  newcomer.ask("writeAnalysis", {{"analysis_result", " [1, 2, 3, 4, 5, 6] "}});
  EXPECT_EQ(loginOf(newcomer)["analysis_info"], Json::parse("[1, 2, 3, 4, 5, 6]")) << "the last result holds";
  EXPECT_EQ(loginOf(phone)["analysis_info"], Json::parse("[4, 3, 6, 1, 2, 5]")) << "each member their own";
}

TEST_F(SampleServer, AResultThatIsNotSixCountsIsRefusedAndChangesNothing) {
  phone.becomeMina();
  // Each text breaks the form in its own way: nothing at all, five or seven counts, a string, a
  // fraction, a negative, a 9 where 8 passed above, an object, no brackets, an unclosed array. The
  // one with %5B is encoded twice, because post encodes its percent signs again, so one decoding
  // still leaves no bracket.
  for (const char* result :
       {"", "[4,3,6,1,2]", "[4,3,6,1,2,5,0]", "[4,3,6,1,2,\"5\"]", "[4,3,6,1,2,5.5]", "[4,3,6,1,2,-1]",
        "[4,3,6,1,2,9]", "{\"1\":4}", "4,3,6,1,2,5", "%5B4%2C3%2C6%2C1%2C2%2C5%5D", "[4,3,6,1,2,5"}) {
    EXPECT_TRUE(phone.isRefused("writeAnalysis", {{"analysis_result", result}})) << result;
  }
  EXPECT_EQ(loginOf(phone)["analysis_info"], Json::parse("[4, 3, 6, 1, 2, 5]"));
  // The text is a valid one, so the refusal can only come from who sends it. This has to follow
  // the check of Mina's result, because become turns the same phone into the guest.
  EXPECT_TRUE(phone.become("signupGuest").isRefused("writeAnalysis", {{"analysis_result", "[4,3,6,1,2,5]"}}))
      << "a guest has no result to keep";
}

Json recommended(Phone& phone, const char* first, const char* second) {
  return phone.ask("getRecommend", {{"recommend_1", first}, {"recommend_2", second}})["content_info"];
}

// Every place of the two categories, the favourites of each in turn; more than a screen shows for some.
TEST_F(SampleServer, RecommendsEveryPlaceOfThePairInTurn) {
  // Each size is the sum of two categories. Category 3 has ten places and 6 has five, which makes
  // 15; with the nine of category 1 the pair 1 and 3 makes 19. A place added to one category
  // changes each pair that names it.
  const std::tuple<const char*, const char*, std::size_t> pairs[] = {
      {"1", "3", 19}, {"2", "3", 16}, {"3", "4", 16}, {"3", "6", 15}, {"1", "2", 15}, {"5", "6", 9}};
  for (const auto& [first, second, size] : pairs) {
    const Json places = recommended(phone, first, second);
    const Texts ids = column(places);
    EXPECT_EQ(ids.size(), size) << first << second;
    // The set drops repeated ids, so it is as large as the list only if none comes twice.
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), size) << "no place twice";
    for (const Json& place : places) EXPECT_TRUE(place["type"] == first || place["type"] == second);
  }
  // The two alternate until the shorter runs out: after five places of category 6, the five that
  // are left of category 3 follow one another.
  EXPECT_THAT(column(recommended(phone, "3", "6"), "type"),
              ElementsAre("3", "6", "3", "6", "3", "6", "3", "6", "3", "6", "3", "3", "3", "3", "3"));
  EXPECT_EQ(recommended(phone, "3", "6")[0]["id"], "gyeongbokgung") << "the favourite first";
  // Categories without places are no error: ask expects the status ok, and the list is empty.
  EXPECT_THAT(recommended(phone, "7", "8"), IsEmpty());
}

// Reads a list to its end. lastIndex is the number of ids gathered so far, so each request goes on
// where the last page stopped; eight runs in full pages are asked for at 0, 6 and 8, and the last
// answer is empty. Five requests are the limit, so a list that never ends cannot hang the test.
Texts runsOf(Phone& phone, const char* completed) {
  Texts ids;
  for (int pages = 0; pages < 5; ++pages) {
    const Json page = phone.ask("getStampHistoryList", {{"lastIndex", std::to_string(ids.size())},
                                                        {"is_complete", completed}})["stamp_history_info"];
    EXPECT_LE(page.size(), 6u);
    if (page.empty()) break;
    for (const Json& run : page) ids.push_back(run["id"]);
  }
  return ids;
}

TEST_F(SampleServer, ARunListsPagesAndEachRunOpensAsItStands) {
  phone.becomeMina();
  // The two totals have to agree with the lengths of the two lists below, two ongoing runs and
  // eight completed ones.
  EXPECT_EQ(phone.ask("getStampHistory")["history_info"], (Json{{"ing", 2}, {"end", 8}}));
  EXPECT_THAT(runsOf(phone, "N"), ElementsAre("run-1", "run-5"));
  EXPECT_THAT(runsOf(phone, "Y"),
              ElementsAre("run-2", "run-3", "run-4", "run-6", "run-7", "run-8", "run-9", "run-10"));

  const Json ongoing = phone.ask("getStampHistoryList", {{"lastIndex", "0"}, {"is_complete", "N"}});
  // A reference into the answer, which therefore has to stay in a named value as long as the run
  // is read.
  const Json& run = ongoing["stamp_history_info"][1];
  EXPECT_EQ(run["id"], "run-5");
  EXPECT_EQ(run["stamp_id"], "gyeongju-stamps");
  EXPECT_EQ(run["is_complete"], false);
  EXPECT_EQ(run["user_progress"], "in_progress");
  EXPECT_EQ(run["count_checkin"], 3);
  EXPECT_THAT(run["child_travels"], SizeIs(5));
  for (const char* field : {"title", "title_sub", "image_thumbnail", "end_date"}) {
    EXPECT_TRUE(run[field].is_string() && run[field] != "") << field;
  }

  // The card asks for the tour with the run's id; an older run tells of itself, not of the latest.
  const Json old = phone.ask("getStampHistoryList", {{"lastIndex", "3"}, {"is_complete", "Y"}});
  // lastIndex 3 skips run-2, run-3 and run-4 of the completed runs, which leaves run-6 at the
  // head.
  const Json& first = old["stamp_history_info"][0];
  EXPECT_EQ(first["id"], "run-6");
  const Json detail =
      phone.ask("getStampDetail", {{"stamp_id", first["stamp_id"]}, {"history_id", first["id"]}});
  EXPECT_EQ(detail["stamp_info"]["is_complete"], true);
  EXPECT_EQ(detail["stamp_info"]["count_checkin"], 3);
  // The detail's id is the tour's, not the run's; history_id only chooses whose progress it tells.
  EXPECT_EQ(detail["stamp_info"]["id"], "jeju-stamps");

  EXPECT_TRUE(phone.isRefused("getStampHistoryList", {{"lastIndex", "0"}, {"is_complete", "yes"}}));
  EXPECT_TRUE(phone.isRefused("getStampHistoryList", {{"lastIndex", "0"}}));
}

TEST_F(SampleServer, ANewRunIsCountedAndListedFirst) {
  phone.becomeMina();
  phone.ask("beganStamp", {{"stamp_id", "jeju-stamps"}});
  EXPECT_EQ(phone.ask("getStampHistory")["history_info"], (Json{{"ing", 3}, {"end", 8}}));
  const Texts ongoing = runsOf(phone, "N");
  EXPECT_THAT(ongoing, SizeIs(3));
  // The server chooses the new run's id, so the test only checks that run-1, the former head, has
  // lost its place.
  EXPECT_NE(ongoing.front(), "run-1");

  phone.become("signupGuest");
  EXPECT_EQ(phone.ask("getStampHistory")["history_info"], (Json{{"ing", 0}, {"end", 0}}));
  EXPECT_THAT(runsOf(phone, "N"), IsEmpty());
}

// Pages as runsOf does, but the list's key differs by method: saved tours come under stamp_info,
// the others under archive_info. An empty type leaves content_type out of the form.
Texts savedPages(Phone& phone, const std::string& method, const char* key, const std::string& type = "") {
  Texts ids;
  for (int pages = 0; pages < 5; ++pages) {
    Fields fields{{"lastIndex", std::to_string(ids.size())}};
    if (!type.empty()) fields["content_type"] = type;
    const Json page = phone.ask(method, fields)[key];
    EXPECT_LE(page.size(), 6u);
    if (page.empty()) break;
    for (const Json& record : page) ids.push_back(record["id"]);
  }
  return ids;
}

TEST_F(SampleServer, SavedItemsAreCountedByKindAndPaged) {
  const Json summary = phone.becomeMina().ask("getArchiveInfo")["archive_info"];
  EXPECT_EQ(summary["archive_stamp"]["count"], 1);
  EXPECT_EQ(summary["archive_course"]["count"], 1);
  const Json& contents = summary["archive_content"];
  EXPECT_EQ(contents.size(), 3u);
  EXPECT_EQ(contents["travel"]["count"], 8);
  EXPECT_EQ(contents["travel"]["title"], "Places");
  EXPECT_EQ(contents["experience"]["count"], 1);
  // The count includes the withdrawn lodging, although the list further down leaves it out.
  EXPECT_EQ(contents["guest_house"]["count"], 1);
  EXPECT_EQ(contents["guest_house"]["thumbnail"], "") << "its one lodging has no picture";
  for (const Json& box : {summary["archive_stamp"], summary["archive_course"], contents["travel"]}) {
    EXPECT_TRUE(box["thumbnail"].get<std::string>().starts_with(origin)) << box;
  }

  // Eight places are more than the six of a page, so this also covers the step from one page to
  // the next.
  EXPECT_THAT(savedPages(phone, "getArchiveContent", "archive_info", "travel"),
              ElementsAre("bulguksa", "seongsan", "hahoe", "gamcheon", "jagalchi", "hwaseong", "nami-island",
                          "juknokwon"));
  EXPECT_THAT(savedPages(phone, "getArchiveContent", "archive_info", "experience"),
              ElementsAre("pottery-class"));
  EXPECT_THAT(savedPages(phone, "getArchiveContent", "archive_info", "guest_house"), IsEmpty())
      << "the lodging is withdrawn";
  EXPECT_THAT(savedPages(phone, "getArchiveCourse", "archive_info"), ElementsAre("jeju-circle"));
  EXPECT_THAT(savedPages(phone, "getArchiveStamp", "stamp_info"), ElementsAre("gyeongju-stamps"));
  const Json tours = phone.ask("getArchiveStamp", {{"lastIndex", "0"}})["stamp_info"];
  EXPECT_EQ(tours[0]["target_stamp_history_id"], "run-5") << "as the user stands in it";
  // The saved items call lodgings guest_house; the name accommodation, which the radar uses, is
  // refused here.
  EXPECT_TRUE(phone.isRefused("getArchiveContent", {{"lastIndex", "0"}, {"content_type", "accommodation"}}));
}

TEST_F(SampleServer, WhatADetailSavesIsListedFirst) {
  phone.becomeMina();
  // State Y saves an item and N takes it out again. Tours are named by course_id here, just as
  // courses are.
  phone.ask("archiveContent", {{"content_id", "moon-gate-house"}, {"state", "Y"}});
  phone.ask("archiveStamp", {{"course_id", "busan-stamps"}, {"state", "Y"}});
  phone.ask("archiveCourse", {{"course_id", "jeju-circle"}, {"state", "N"}});
  const Json summary = phone.ask("getArchiveInfo")["archive_info"];
  // The withdrawn lodging that was saved before and the new one make two, while the list below
  // shows only the new one.
  EXPECT_EQ(summary["archive_content"]["guest_house"]["count"], 2);
  EXPECT_EQ(summary["archive_course"]["count"], 0);
  EXPECT_EQ(summary["archive_course"]["thumbnail"], "");
  EXPECT_THAT(savedPages(phone, "getArchiveContent", "archive_info", "guest_house"),
              ElementsAre("moon-gate-house"));
  EXPECT_THAT(savedPages(phone, "getArchiveStamp", "stamp_info"),
              ElementsAre("busan-stamps", "gyeongju-stamps"));
  EXPECT_THAT(savedPages(phone, "getArchiveCourse", "archive_info"), IsEmpty());

  // The answer needs a name because items() only refers to the value that it walks through, which
  // has to outlive the loop.
  const Json none = phone.become("signupGuest").ask("getArchiveInfo")["archive_info"];
  for (const auto& [kind, box] : none["archive_content"].items()) EXPECT_EQ(box["count"], 0) << kind;
  EXPECT_THAT(savedPages(phone, "getArchiveContent", "archive_info", "travel"), IsEmpty());
}

}  // namespace
}  // namespace rovido::sample
