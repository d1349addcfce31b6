// Stamp tours as a member and a guest see them, starting them, their gifts, and the check-ins that stamp
// them.
#include "tests/sample-server/phone.h"

namespace rovido::sample {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Asks for the tour as this phone's user sees it. With run left empty no history_id is sent and
// the server picks the run to report; with a run given, the record is about that run even when a
// newer one exists.
Json tourOf(Phone& phone, const std::string& id, const std::string& run = "") {
  Fields fields{{"stamp_id", id}};
  if (!run.empty()) fields["history_id"] = run;
  return phone.ask("getStampDetail", fields)["stamp_info"];
}

// Where the run that a record tells of stands, as the detail's gauge reads it.
struct Standing {
  // The defaults describe a tour that was not begun but may be. A test can therefore name just
  // what differs, as {.is_can_start = hasPlaces} does; changing a default changes what those
  // shorter initializers expect.
  bool is_complete = false;
  bool is_receive_gift = false;
  bool is_can_start = true;
  std::string target;  // target_stamp_history_id; empty for none
  int count = 0;
};

// Checks with EXPECT, not ASSERT, so one call reports every field that is off; what labels the
// failure with the state or tour being looked at.
void expectStanding(const Json& tour, const Standing& standing, const std::string& what) {
  EXPECT_EQ(tour["is_complete"], standing.is_complete) << what;
  EXPECT_EQ(tour["is_receive_gift"], standing.is_receive_gift) << what;
  EXPECT_EQ(tour["is_can_start"], standing.is_can_start) << what;
  // value() lets a record without the key pass for an empty target, so the helper does not tell an
  // absent key from an empty string.
  EXPECT_EQ(tour.value("target_stamp_history_id", ""), standing.target) << what;
  EXPECT_EQ(tour["count_checkin"], standing.count) << what;
}

// One entry for each place, in the order the record lists them, so a test can say which places are
// stamped and not just how many.
std::vector<bool> stampsOf(const Json& tour) {
  std::vector<bool> stamps;
  for (const Json& place : tour["child_travels"]) stamps.push_back(place["is_checkin"]);
  return stamps;
}

// Equal counts are kept: seoul-stamps gives 3, 5, 5 because two of its gifts are reached at the
// same number of stamps.
std::vector<int> tiersOf(const Json& tour) {
  std::vector<int> counts;
  for (const Json& tier : tour["gift_info"]) counts.push_back(tier["check_in_count"]);
  return counts;
}

TEST_F(SampleServer, MinaHasATourInEachStateOfTheGauge) {
  phone.becomeMina();
  // The values follow the order of Standing's fields: complete, gift received, may start, target
  // run, count. A complete run stays the target while its gift is due (green-stamps, run-2) and
  // stops being it once the gift is received (jeju-stamps, peak-stamps). Complete does not mean a
  // fixed count: green-stamps is complete at 2, gyeongju-stamps still runs at 3.
  const std::tuple<const char*, const char*, Standing> tours[] = {
      {"gift due", "green-stamps", {true, false, false, "run-2", 2}},
      {"restart", "jeju-stamps", {true, true, true, "", 3}},
      {"done", "peak-stamps", {true, true, false, "", 3}},
      {"running with a gift reached", "gyeongju-stamps", {false, false, false, "run-5", 3}},
      {"running", "seoul-stamps", {false, false, false, "run-1", 2}},
      {"not started", "busan-stamps", {false, false, true, "", 0}},
      {"not started, nowhere to stamp", "hanok-stamps", {false, false, false, "", 0}}};
  for (const auto& [state, id, standing] : tours) expectStanding(tourOf(phone, id), standing, state);

  // The parentheses around the vector are needed: the preprocessor would otherwise take the commas
  // inside the braces for commas between the macro's arguments.
  EXPECT_EQ(tiersOf(tourOf(phone, "seoul-stamps")), (std::vector{3, 5, 5}));
  // A tier at 0 stamps is an entry like the others, not a missing list.
  EXPECT_EQ(tiersOf(tourOf(phone, "busan-stamps")), std::vector{0});
  EXPECT_EQ(tiersOf(tourOf(phone, "gyeongju-stamps")), std::vector{3}) << "reached at 3 stamps";
  // Having no places is what makes this tour's is_can_start false in the table above, although it
  // was not started. Its map page must still load.
  EXPECT_THAT(tourOf(phone, "hanok-stamps")["child_travels"], IsEmpty());
  EXPECT_EQ(phone.get("/map_stamp.html?id=hanok-stamps&lang=US&lat=0&lon=0").status, 200);
}

// A phone reads a flag that is left out as one way or the other, so every one is sent; a member's place has
// its position under this record's own names, and its stamp picture where the tour has one of its own.
TEST_F(SampleServer, EveryTourSaysEachFlagOutright) {
  // A second phone keeps Mina signed in beside the guest, so the end of the test can compare what
  // the two see of one tour.
  Phone mina(server);
  mina.becomeMina();
  for (Phone* caller : {&phone.become("signupGuest"), &mina}) {
    // The list is copied into tours so that it lives as long as the loop, whatever becomes of the
    // answer it was taken from.
    for (const Json tours = caller->ask("getStampList")["stamp_info"]; const Json& tour : tours) {
      for (const char* flag : {"is_complete", "is_receive_gift", "is_can_start", "is_infoWebview"}) {
        EXPECT_TRUE(tour[flag].is_boolean()) << tour["id"] << " " << flag;
      }
      EXPECT_TRUE(tour["count_checkin"].is_number()) << tour["id"];
      for (const Json& place : tour["child_travels"]) {
        EXPECT_TRUE(place["is_checkin"].is_boolean()) << place["id"];
        EXPECT_TRUE(place["lat"].is_number() && place["lon"].is_number()) << place["id"];
        EXPECT_FALSE(place.contains("mapx")) << place["id"];
        // Comparing the two booleans checks both directions: the picture must be there for these
        // two tours and must be absent for the others.
        EXPECT_EQ(place.contains("image_stamp"),
                  tour["id"] == "seoul-stamps" || tour["id"] == "gyeongju-stamps")
            << place["id"];
      }
    }
  }
  Json seoul = tourOf(phone, "seoul-stamps");
  EXPECT_THAT(stampsOf(seoul), ElementsAre(false, false, false, false, false)) << "a guest";
  // The two stamps agree with the count of 2 that Mina's run-1 has in the gauge test.
  EXPECT_THAT(stampsOf(tourOf(mina, "seoul-stamps")), ElementsAre(true, true, false, false, false));
}

TEST_F(SampleServer, ATourTellsOfItselfAsAPageAsSlidesAsATextOrNotAtAll) {
  // Each of the four tours read here stands for one way of telling: gyeongju-stamps has a page,
  // seoul-stamps slides and a video, green-stamps a text, busan-stamps nothing.
  const Json page = tourOf(phone, "gyeongju-stamps");
  EXPECT_EQ(page["is_infoWebview"], true);
  const Response information = phone.get(page["info_web_url"]);
  EXPECT_EQ(information.status, 200);
  EXPECT_THAT(information.body,
              testing::AllOf(testing::HasSubstr("Where the stamps are"), testing::HasSubstr("Seokguram")));

  const Json slides = tourOf(phone, "seoul-stamps");
  EXPECT_EQ(slides["is_infoWebview"], false);
  EXPECT_EQ(slides["info_image"].size(), 3u);
  const Response video = phone.get(slides["info_video_url"]);
  EXPECT_EQ(video.status, 200);
  EXPECT_THAT(video.body, testing::HasSubstr("palace_garden.jpg"));
  // No src in single quotes may begin with http, so the page does not name its pictures by
  // absolute address.
  EXPECT_THAT(video.body, Not(testing::HasSubstr("src='http")));

  const Json text = tourOf(phone, "green-stamps");
  EXPECT_NE(text["info_overview"], "");
  EXPECT_THAT(text["info_image"], IsEmpty());
  // Without a video the key is left out, not sent empty, unlike info_image, which stays as an
  // empty list.
  EXPECT_FALSE(text.contains("info_video_url"));

  const Json none = tourOf(phone, "busan-stamps");
  EXPECT_EQ(none["info_overview"], "");
  EXPECT_THAT(none["info_image"], IsEmpty());

  // royal-seoul exists, but as a course; an id of another kind has to be as unknown here as one
  // that does not exist.
  EXPECT_EQ(phone.get("/stamp_info/royal-seoul/US").status, 404) << "a course";
  EXPECT_EQ(phone.get("/video/nowhere/US").status, 404);
}

TEST_F(SampleServer, AGuestSeesEveryTourAsNeverStartedAndMayNotStartOne) {
  phone.become("signupGuest");
  for (const Json tours = phone.ask("getStampList")["stamp_info"]; const Json& tour : tours) {
    // Having places or not is the one thing that may differ between tours for a guest; target and
    // count keep Standing's defaults of empty and 0.
    const bool hasPlaces = !tour["child_travels"].empty();
    expectStanding(tourOf(phone, tour["id"]), {.is_can_start = hasPlaces}, tour["id"]);
  }
  // The record tells a guest that busan-stamps can be started, yet the start itself is refused.
  // is_can_start speaks of the tour, not of the caller's right to begin it.
  EXPECT_TRUE(phone.isRefused("beganStamp", {{"stamp_id", "busan-stamps"}}));
  // Naming a run of someone else must be refused, not answered with the guest's own empty view of
  // the tour.
  EXPECT_TRUE(phone.isRefused("getStampDetail", {{"stamp_id", "seoul-stamps"}, {"history_id", "run-1"}}))
      << "mina's run";
}

TEST_F(SampleServer, AStartIsRefusedWithAReasonUntilTheTourMayBeStarted) {
  // The folder is declared before the servers that use it, so it is destroyed after them.
  const TemporaryFolder folder;
  Server kept{{.dataDir = folder.path}};
  phone.connect(kept);
  phone.becomeMina();
  // The ids fail for different reasons: a run under way, a gift still due, a tour that is done, a
  // tour without places and an id that does not exist. post hands back the answer, so that the
  // reason can be read.
  for (const char* id : {"seoul-stamps", "green-stamps", "peak-stamps", "hanok-stamps", "nowhere"}) {
    const Json refused = phone.post("beganStamp", {{"stamp_id", id}});
    EXPECT_EQ(refused["error"], true) << id;
    EXPECT_NE(refused["message"], "") << id;
  }
  EXPECT_EQ(phone.post("beganStamp", {{"stamp_id", "seoul-stamps"}})["message"],
            "This tour is already under way.");

  phone.ask("beganStamp", {{"stamp_id", "busan-stamps"}});
  const Json started = tourOf(phone, "busan-stamps");
  // The server makes up the run's id, so the test takes it from the record and uses it for the
  // later checks on ownership and restart.
  const std::string run = started["target_stamp_history_id"];
  expectStanding(started, {.is_can_start = false, .target = run}, "started");
  EXPECT_EQ(started["user_progress"], "in_progress");
  EXPECT_TRUE(phone.isRefused("beganStamp", {{"stamp_id", "busan-stamps"}})) << "twice";

  // A tour that may be run again starts a new run; the old one can still be read.
  phone.ask("beganStamp", {{"stamp_id", "jeju-stamps"}});
  // Asked about without a run, the tour now answers for the new one, which must not be the old
  // run-3 under another start.
  const std::string again = tourOf(phone, "jeju-stamps")["target_stamp_history_id"];
  EXPECT_NE(again, "run-3");
  expectStanding(tourOf(phone, "jeju-stamps", again), {.is_can_start = false, .target = again}, "again");
  // The finished run keeps its 3 stamps and its received gift. Its is_can_start is false now,
  // where the gauge test has it true, because a newer run is under way.
  expectStanding(tourOf(phone, "jeju-stamps", "run-3"), {true, true, false, "", 3}, "the run before");

  // run-1 is Mina's own but belongs to seoul-stamps, so a run has to match the tour as well as the
  // user.
  for (const auto& [tour, history] : {std::pair{"jeju-stamps", "run-1"}, {"jeju-stamps", "nothing"}}) {
    EXPECT_TRUE(phone.isRefused("getStampDetail", {{"stamp_id", tour}, {"history_id", history}})) << history;
  }
  EXPECT_TRUE(Phone(kept)
                  .become("signin", {{"email", "newcomer@example.com"}, {"pass", samplePassword}})
                  .isRefused("getStampDetail", {{"stamp_id", "busan-stamps"}, {"history_id", run}}))
      << "another member's run";

  // The first server is still alive here and has written nothing on its way out, so the new one
  // finds the run only if it was saved while beganStamp was handled.
  Server restarted{{.dataDir = folder.path}};
  Phone later(restarted);
  later.becomeMina();
  EXPECT_EQ(tourOf(later, "busan-stamps")["target_stamp_history_id"], run);
}

TEST_F(SampleServer, ATourIsSavedByItsCourseFieldAndAskedAboutByItsOwn) {
  phone.becomeMina();
  const Fields tour{{"stamp_id", "busan-stamps"}};
  // Saving sends the id as course_id and asking sends it as stamp_id; both must reach the same
  // mark. The state goes in as Y or N and comes back as a boolean.
  EXPECT_EQ(phone.ask("isInterestStamp", tour)["is_interest"], false);
  EXPECT_EQ(phone.ask("archiveStamp", {{"course_id", "busan-stamps"}, {"state", "Y"}})["state"], true);
  EXPECT_EQ(phone.ask("isInterestStamp", tour)["is_interest"], true);
  EXPECT_EQ(phone.ask("archiveStamp", {{"course_id", "busan-stamps"}, {"state", "N"}})["state"], false);
  EXPECT_EQ(phone.ask("isInterestStamp", tour)["is_interest"], false);
  // Despite the field's name, a course's id is not taken by this method.
  EXPECT_TRUE(phone.isRefused("archiveStamp", {{"course_id", "royal-seoul"}, {"state", "Y"}})) << "a course";
  phone.ask("hit", {{"target_type", "stamp"}, {"target_id", "busan-stamps"}});
  EXPECT_TRUE(
      phone.become("signupGuest").isRefused("archiveStamp", {{"course_id", "busan-stamps"}, {"state", "Y"}}));
}

TEST_F(SampleServer, AGiftIsAskedForOnceAsItsTermsSay) {
  const TemporaryFolder folder;
  Server kept{{.dataDir = folder.path}};
  phone.connect(kept);
  phone.becomeMina();

  const Json delivered = phone.ask("getGiftInfo", {{"gift_id", "tea-set"}})["gift_info"];
  // The field has three cases: false for tea-set, true for gyeongju-postcards, and left out for
  // jeju-tangerines. The last is checked with contains, so that an absent key is not mistaken for
  // false.
  EXPECT_EQ(delivered["is_field_receive"], false);
  EXPECT_THAT(delivered["wariness_notice"].get<std::string>(), testing::HasSubstr("two weeks"));
  EXPECT_EQ(phone.ask("getGiftInfo", {{"gift_id", "gyeongju-postcards"}})["gift_info"]["is_field_receive"],
            true);
  EXPECT_FALSE(
      phone.ask("getGiftInfo", {{"gift_id", "jeju-tangerines"}})["gift_info"].contains("is_field_receive"));
  EXPECT_TRUE(phone.isRefused("getGiftInfo", {{"gift_id", "nothing"}}));

  // Returns the whole answer, because the checks below need its error field both when the gift is
  // granted and when it is refused.
  const auto ask = [](Phone& caller, const char* run, const char* name, const char* tel) {
    return caller.post("receiveGift", {{"stamp_history_id", run}, {"user_name", name}, {"user_phone", tel}});
  };
  // A name of blanks counts as no name. These refusals come before the successful request for
  // run-2, which also shows that a refused request does not use up the run's one gift.
  for (const auto& [name, tel] : {std::pair{"", "010-1234-5678"}, {"  ", "010-1234-5678"}, {"Mina", ""}}) {
    EXPECT_EQ(ask(phone, "run-2", name, tel)["error"], true)
        << "a delivery to '" << name << "', '" << tel << "'";
  }
  Phone other(kept);
  other.become("signin", {{"email", "newcomer@example.com"}, {"pass", samplePassword}});
  EXPECT_EQ(ask(other, "run-2", "Mina", "010-1234-5678")["error"], true) << "another member's run";
  // run-1 has 2 stamps and the first tier of seoul-stamps is at 3.
  EXPECT_EQ(ask(phone, "run-1", "", "")["error"], true) << "no tier reached yet";
  EXPECT_EQ(ask(phone, "run-4", "Mina", "010-1234-5678")["error"], true) << "asked for already";

  EXPECT_EQ(ask(phone, "run-2", "Mina", "010-1234-5678")["error"], false);
  // With its gift asked for, the complete run stops being the target: run-2 gives way to an empty
  // string while the count stays at 2.
  expectStanding(tourOf(phone, "green-stamps", "run-2"), {true, true, false, "", 2}, "delivery asked for");
  EXPECT_EQ(ask(phone, "run-2", "Mina", "010-1234-5678")["error"], true) << "once a run";

  // A gift handed over on site needs no name or phone, so the empty values that were refused for
  // run-2 are accepted here.
  EXPECT_EQ(ask(phone, "run-5", "", "")["error"], false) << "on site";
  // The gift is received at 3 stamps, but the run is not complete, so unlike run-2 it stays the
  // target and can go on collecting.
  expectStanding(tourOf(phone, "gyeongju-stamps", "run-5"), {false, true, false, "run-5", 3},
                 "still running");

  Server restarted{{.dataDir = folder.path}};
  Phone later(restarted);
  later.becomeMina();
  expectStanding(tourOf(later, "green-stamps"), {true, true, false, "", 2}, "after a restart");
  expectStanding(tourOf(later, "gyeongju-stamps"), {false, true, false, "run-5", 3}, "after a restart");
}

TEST_F(SampleServer, CheckInListsShowWhichVisitsHaveAReview) {
  phone.becomeMina();
  const Json own = phone.ask("getCheckInList", {{"target_user_id", "mina"}})["checkin_info"];
  // The list may hold more visits than the test knows of, hence a lower bound here and a superset
  // below.
  ASSERT_GE(own.size(), 3u);
  EXPECT_THAT(column(own), testing::IsSupersetOf({"checkin-1", "checkin-3"}));
  for (const Json& visit : own) {
    EXPECT_TRUE(visit["is_review_write"].is_boolean()) << visit["id"];
    EXPECT_NE(visit["reg_date"], "") << visit["id"];
    EXPECT_EQ(visit["tour_id"], visit["content_info"]["id"]) << visit["id"];
    EXPECT_THAT(visit["content_info"]["image_circle_thumbnail"].get<std::string>(),
                testing::EndsWith("_round.png"));
  }
  // Finds a visit by its id. One that is not in the list gives a null Json, which equals neither
  // true nor false, so a missing visit fails both checks below.
  const auto reviewed = [&own](const char* id) {
    for (const Json& visit : own) {
      if (visit["id"] == id) return visit["is_review_write"];
    }
    return Json();
  };
  EXPECT_EQ(reviewed("checkin-1"), false);
  EXPECT_EQ(reviewed("checkin-3"), true);
  EXPECT_EQ(phone.ask("isReviewWrite", {{"activate_id", "checkin-1"}})["is_review_write"], false);
  EXPECT_EQ(phone.ask("isReviewWrite", {{"activate_id", "checkin-3"}})["is_review_write"], true);
  // Sora's list of visits can be read by Mina, as the lines below do, but this question is
  // answered for one's own check-ins.
  EXPECT_TRUE(phone.isRefused("isReviewWrite", {{"activate_id", "checkin-2"}})) << "sora's";

  const Json other = phone.ask("getCheckInList", {{"target_user_id", "sora"}})["checkin_info"];
  EXPECT_THAT(column(other), ElementsAre("checkin-2"));
  EXPECT_EQ(other[0]["is_review_write"], true);
  EXPECT_TRUE(phone.isRefused("getCheckInList", {{"target_user_id", "nobody"}}));
}

// South-east of Bulguksa, on the slopes of Tohamsan: Bulguksa lies 4,999.9 m away, Seokguram 5,001.0 m.
constexpr auto farPointLat = "35.750707", farPointLon = "129.359016";

// The point is chosen so that a metre decides. At 4,999.9 m Bulguksa is in, and Seokguram at
// 5,001.0 m is out.
TEST_F(SampleServer, NearbyCheckInsReachFiveKilometresAndNoFurther) {
  phone.becomeMina();
  phone.common["lat"] = farPointLat;
  phone.common["lon"] = farPointLon;
  const Json near = phone.ask("getNearCheckin")["near_content"];
  ASSERT_THAT(column(near), ElementsAre("bulguksa"));
  // The distance is a whole number of metres: 4,999.9 is rounded to 5000, not cut to 4999.
  EXPECT_EQ(near[0]["distance"], 5000);
  EXPECT_EQ(near[0]["is_pre_active"], true) << "mina has been";
  for (const char* field : {"title", "image_circle_thumbnail", "mapx", "mapy"}) {
    EXPECT_TRUE(near[0].contains(field)) << field;
  }
  // tracking must give the same records in full, not just the same ids.
  EXPECT_EQ(phone.ask("tracking")["near_content"], near);

  phone.become("signupGuest");
  EXPECT_EQ(phone.ask("getNearCheckin")["near_content"][0]["is_pre_active"], false);
  // The step of 0.00001 degrees of latitude is about 1.1 m, enough to carry Bulguksa past the
  // limit and leave the list empty.
  phone.common["lat"] = "35.750697";  // a metre farther south
  EXPECT_THAT(phone.ask("getNearCheckin")["near_content"], IsEmpty());
}

TEST_F(SampleServer, AWalkBringsTwoStampsAndCompletesTheRun) {
  phone.becomeMina();
  // run-5 starts with 3 of its 5 stamps, and these two places are the ones it lacks.
  for (const char* place : {"wolji", "seokguram"}) {
    phone.moveTo(place);
    const Json answer = phone.ask("tracking");
    // This field holds the id of the stamped run, or false when nothing was stamped;
    // new_general_activate does the same for a new check-in. A second call from the same spot must
    // therefore answer false.
    EXPECT_EQ(answer["new_stamp_activate"], "run-5") << place;
    EXPECT_THAT(answer["new_general_activate"].get<std::string>(), testing::StartsWith("checkin-")) << place;
    EXPECT_EQ(answer["possibility_content"]["id"], place);
    EXPECT_EQ(phone.ask("tracking")["new_stamp_activate"], false) << place << " once";
  }
  const Json tour = tourOf(phone, "gyeongju-stamps");
  // All 5 stamps are in but the gift is not asked for, so run-5 remains the target, the state that
  // green-stamps has in the gauge test.
  expectStanding(tour, {true, false, false, "run-5", 5}, "complete, its gift due");
  EXPECT_THAT(stampsOf(tour), ElementsAre(true, true, true, true, true));
  const Json visits = phone.ask("getCheckInList", {{"target_user_id", "mina"}})["checkin_info"];
  // The newest visit comes first, and seokguram was the last stop of the walk.
  EXPECT_EQ(visits[0]["tour_id"], "seokguram");
  EXPECT_EQ(visits[0]["is_review_write"], false);

  // A run started again is stamped where its user has been before, without a new check-in.
  phone.ask("beganStamp", {{"stamp_id", "jeju-stamps"}});
  phone.moveTo("seongsan");
  const Json again = phone.ask("tracking");
  EXPECT_EQ(again["new_general_activate"], false);
  EXPECT_EQ(again["new_stamp_activate"], tourOf(phone, "jeju-stamps")["target_stamp_history_id"]);
  // The new run counts from 0, so one stamp makes 1; the 3 of run-3 are not carried over.
  EXPECT_EQ(tourOf(phone, "jeju-stamps")["count_checkin"], 1);
}

}  // namespace
}  // namespace rovido::sample
