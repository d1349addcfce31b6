// Searching by keyword and by region, and the lists behind the result groups.
#include "routes/search.h"

#include "engine/text.h"
#include "harness/headless_phone.h"
#include "managers/published.h"
#include "support/blank_screen.h"
#include "support/test_app.h"
#include "ui/style.h"

namespace rovido {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The title doubles as the id, so places with different titles are different elements.
Json place(const std::string& title, const char* category = "travel") {
  return Json::object(
      {{"element_type", "content"}, {"id", title}, {"title", title}, {"category_main", category}});
}

// Titles are numbered from 1: `page("Fresh", 2)` holds "Fresh 1" and "Fresh 2". A count of 0 gives
// an empty array, not a missing one.
Json page(const std::string& prefix, int count) {
  std::vector<Json> places;
  for (int i = 1; i <= count; ++i) places.push_back(place(prefix + " " + std::to_string(i)));
  return Json::object({{"search_info", Json::array(places)}});
}

// One card, whatever the count.
Json sights(int count) {
  // `count` is what the group claims and `data` what it carries: `sights(4)` claims four and
  // brings the Palace card alone.
  const Json group =
      Json::object({{"name", "Sights"}, {"count", count}, {"data", Json::array({place("Palace")})}});
  // The key `travel` returns as the search type of the list behind the group, and `name` as its
  // title.
  return Json::object({{"result_content", Json::object({{"travel", group}})}});
}

class Search : public testing::Test {
 protected:
  void SetUp() override { app.launch(); }

  void openSearch() { app.press("btn_search_a.png"); }

  // The box is tapped by position because its text differs from call to call, so the search screen
  // must be on top. Clearing the focused widget first keeps the new text from being added to the
  // old.
  void typeOver(const std::string& text) {
    app.tap(Point{160, 35});
    app.phone().widgets.focused()->text.clear();
    app.type(text);
  }

  // Alerts are left open: after a text that finds nothing, the caller has to press OK before going
  // on.
  void searchFor(const std::string& text) {
    typeOver(text);
    app.submit();
    app.rest();
  }

  // The keywords in the box, top to bottom, as far as they are in view.
  std::vector<std::string> historyOnView() {
    // Everything listed after the heading is taken for a keyword, except the placeholder of the
    // search field. Without the heading in view there is no box, and the result is empty.
    const std::vector<std::string> texts = app.texts();
    auto row = std::ranges::find(texts, app.message("recent_search_history"));
    if (row == texts.end()) return {};
    std::vector<std::string> keywords(row + 1, texts.end());
    std::erase(keywords, app.message("search_engine_placeholder"));
    return keywords;
  }

  // All rows share one delete picture, so its label cannot tell them apart: the column comes from
  // the first picture found and the height from the keyword's own row.
  void tapDelete(const std::string& keyword) {
    app.tap(Point{app.find("btn_x.png")->bounds.center().x, app.find(keyword)->bounds.center().y});
  }

  // After a relaunch the history can come only from what was saved. The field is then empty, so
  // its placeholder is there to press, which brings up the box.
  void relaunchToHistory() {
    app.relaunch();
    app.rest();
    openSearch();
    app.press(app.message("search_engine_placeholder"));
  }

  // The distance is far beyond the length of the lists used here, so the scroll stops at the end,
  // where the list asks for its next page.
  void pullAtTheEnd() {
    app.wheel({160, 300}, {0, -5000});
    app.wait(400ms);
  }

  void openList(const std::string& kind) { app.open(routes::SearchMore{"Hits", kind, "seoul"}); }
  // The filter travels as JSON text and is compared as such, so the order of its keys and values
  // counts.
  std::string lastFilter() { return network.last("getSearchList")["filter_option"]; }

  TestApp app;
  // Has to stay below `app`: members are initialised in the order of declaration, and this one
  // refers into it.
  harness::FakeTransport& network = app.network();
};

TEST_F(Search, LeadsFromAKeywordToAPagedAndFilteredList) {
  openSearch();
  searchFor("e");
  app.scrollTo("Experiences(");  // the bar above this title is that of the places
  app.press(app.message("more"));
  ASSERT_EQ(app.topScreen(), "scenes.sc_search_more");
  EXPECT_TRUE(app.sees("Places-e"));
  EXPECT_EQ(network.last("getSearchList")["search_type"], "travel");
  pullAtTheEnd();
  // `lastIndex` is the number of rows the list already holds, here the six of the first page. A
  // reload, as after the filter below, starts from "0" again.
  EXPECT_EQ(network.last("getSearchList")["lastIndex"], "6");

  app.press("btn_filter_a.png");
  app.press("sort_latest_a.png");
  app.press("type_food_b.png");
  app.press("btn_region_a.png");
  app.press("Busan");
  // Chooses every region of Busan at once, which is how `haeundae` gets into the filter.
  app.press(app.message("sc_choose_region_all_select"));
  app.press(app.message("complete"));
  EXPECT_TRUE(app.sees("btn_region_b.png"));

  // A picker that is closed without an answer leaves the choice in force, and marked.
  app.press("btn_region_b.png");
  app.press("btn_close_a.png");
  EXPECT_TRUE(app.sees("btn_region_b.png"));

  app.press("btn_submit.png");
  EXPECT_EQ(network.last("getSearchList")["lastIndex"], "0");
  EXPECT_THAT(lastFilter(), HasSubstr(R"("haeundae")"));
  EXPECT_THAT(lastFilter(), HasSubstr(R"("sort":"latest","type":["5","4","3","2","1"])"));
  // One place inside the chosen region and one outside it: the filtered page has replaced the
  // earlier rows, not joined them.
  EXPECT_TRUE(app.sees("Haeundae"));
  EXPECT_FALSE(app.sees("Gyeongbokgung"));

  app.pressBack();
  EXPECT_EQ(app.topScreen(), "scenes.sc_search_engine");
}

// Besides the blank texts, this pins down that a search which failed may be repeated with the same
// text, while one that was answered may not.
TEST_F(Search, SendsNeitherABlankTextNorTheSameTextTwice) {
  openSearch();
  app.press("btn_search_b.png");
  EXPECT_EQ(app.alert(), "");
  searchFor("  ");
  EXPECT_EQ(app.alert(), app.message("search_up_2"));
  app.press("OK");

  network.fail("search");
  searchFor("seoul");
  EXPECT_EQ(app.alert(), "");
  EXPECT_FALSE(app.isLoading());
  network.restore("search");
  // The first press sends "seoul" again, since its earlier request failed; the second press is
  // dropped. The failed request and the repeated one make two.
  app.press("btn_search_b.png");
  app.press("btn_search_b.png");
  EXPECT_EQ(network.count("search"), 2);

  searchFor("");
  EXPECT_EQ(app.alert(), app.message("input_search_string"));
  EXPECT_EQ(network.count("search"), 2);
}

TEST_F(Search, SuggestsTheBestCoursesUntilSomethingIsFound) {
  const CourseInfo best = app.app().published.BEST_COURSE.front();
  openSearch();
  searchFor("nowhere at all");
  EXPECT_EQ(app.alert(), app.message("not_result_search"));
  app.press("OK");
  // A text that found nothing is not kept as a keyword.
  EXPECT_THAT(app.app().stores.SEARCH_SETTING.history, IsEmpty());
  EXPECT_TRUE(app.sees("icon_best_course.png"));

  // Only the request is looked at, so its reply is held back.
  network.hold("getCourseDetail");
  app.press(best.title);
  EXPECT_EQ(network.last("getCourseDetail")["course_id"], best.id.text);
}

TEST_F(Search, MoreBarListsTheTextThatFoundItsGroup) {
  openSearch();
  // Three and four are the two sides of a limit: a group of three has no button for more, a group
  // of four leads to its list.
  network.answer("search", sights(3));
  searchFor("gate");
  EXPECT_TRUE(app.sees("Sights(3)"));
  EXPECT_FALSE(app.sees("btn_search_more_a.png"));
  EXPECT_FALSE(app.sees("icon_best_course.png"));

  network.answer("search", sights(4));
  searchFor("palace");
  // The empty result leaves the palace group on view while the field reads "nothing". The list
  // must follow the text that found the group, not the one in the field.
  network.answer("search", sights(0));
  searchFor("nothing");
  app.press("OK");
  app.press(app.message("more"));
  EXPECT_EQ(network.last("getSearchList")["search_string"], "palace");
  EXPECT_TRUE(app.sees("Sights-palace"));
  // The search field is a widget of the phone, so it has to be hidden when the list opens.
  EXPECT_THAT(app.phone().widgets.visibleWidgets(), IsEmpty());
}

TEST_F(Search, KeepsTheTenNewestKeywordsAcrossARelaunch) {
  network.answer("search", sights(1));
  openSearch();
  // Eleven keywords for ten places: "word 1" drops out. Searching "word 9" again moves it to the
  // newest place without a second entry, so the store holds 2 to 8, then 10, 11 and 9.
  for (int i = 1; i <= 11; ++i) searchFor("word " + std::to_string(i));
  searchFor("word 9");

  relaunchToHistory();
  // The store keeps the oldest first and the box shows the newest first, with five rows in view.
  EXPECT_THAT(historyOnView(), ElementsAre("word 9", "word 11", "word 10", "word 8", "word 7"));
  const auto& history = app.app().stores.SEARCH_SETTING.history;
  EXPECT_EQ(history.size(), 10);
  EXPECT_EQ(history.front().keyword, "word 2");

  // A pressed keyword is searched at once and the box closes over the results.
  app.press("word 10");
  EXPECT_EQ(network.last("search")["str"], "word 10");
  EXPECT_THAT(historyOnView(), IsEmpty());
  EXPECT_TRUE(app.sees("Palace"));
}

TEST_F(Search, DeletedKeywordsStayDeletedEvenWhenTheUserLeavesAtOnce) {
  network.answer("search", sights(1));
  openSearch();
  for (const char* keyword : {"one", "two", "three", "four"}) searchFor(keyword);
  relaunchToHistory();
  tapDelete("four");
  // The second deletion follows without waiting for the first to settle, and both must count.
  app.wait(100ms);
  tapDelete("two");
  app.rest();
  EXPECT_THAT(historyOnView(), ElementsAre("three", "one"));

  // No `rest()` here: the deletion has to be saved although the screen is left right after the
  // tap.
  tapDelete("three");
  app.pressBack();
  relaunchToHistory();
  EXPECT_THAT(historyOnView(), ElementsAre("one"));

  tapDelete("one");
  app.rest();
  // With the last keyword gone, the heading goes too.
  EXPECT_FALSE(app.sees(app.message("recent_search_history")));
}

// It grows with its rows up to its full height, beyond which they scroll, and shrinks again.
TEST_F(Search, HistoryBoxEndsWithItsRows) {
  const CourseInfo best = app.app().published.BEST_COURSE.front();
  network.answer("search", sights(1));
  openSearch();
  // Four keywords leave the best course below the box in view; the two added later cover it.
  for (const char* keyword : {"one", "two", "three", "four"}) searchFor(keyword);
  relaunchToHistory();
  EXPECT_TRUE(app.sees(best.title));

  for (const char* keyword : {"five", "six"}) searchFor(keyword);
  relaunchToHistory();
  EXPECT_FALSE(app.sees(best.title)) << "seven rows fill the box";

  for (const char* keyword : {"six", "five"}) {
    tapDelete(keyword);
    app.rest();
  }
  EXPECT_THAT(historyOnView(), ElementsAre("four", "three", "two", "one"));
  // The press must reach the course, so the shrunken box may not go on taking touches where its
  // rows used to be.
  app.press(best.title);
  EXPECT_EQ(network.last("getCourseDetail")["course_id"], best.id.text);
}

TEST_F(Search, ListWaitsForItsFirstPageAndDropsItAfterAReload) {
  network.hold("getSearchList");
  network.answer("getSearchList", page("Stale", 2));
  openList("travel");
  // The first page is still held, so reaching the end must not ask for another.
  pullAtTheEnd();
  EXPECT_EQ(network.count("getSearchList"), 1);

  network.answer("getSearchList", page("Fresh", 1));
  app.press("btn_filter_a.png");
  app.press("btn_submit.png");
  // The reload's reply is let through before that of the first request, which then comes too late
  // and must not change the list.
  network.releaseNewest("getSearchList");
  app.rest();
  network.release("getSearchList");
  app.rest();
  EXPECT_TRUE(app.sees("Fresh 1"));
  EXPECT_FALSE(app.sees("Stale 1"));

  // An empty page ends nothing.
  network.answer("getSearchList", page("None", 0));
  pullAtTheEnd();
  pullAtTheEnd();
  // One request for the opening, one for the filter and one for each of the two pulls. The empty
  // page adds no row, so `lastIndex` stays at the single "Fresh 1".
  EXPECT_EQ(network.count("getSearchList"), 4);
  EXPECT_EQ(network.last("getSearchList")["lastIndex"], "1");
}

TEST_F(Search, ListOffersTheFilterOfItsKind) {
  // Each row gives a kind, whether its filter offers sorting by price, and the exact filter sent
  // on opening. A kind the list does not know still opens, with no types.
  const std::tuple<const char*, bool, const char*> cases[] = {
      {"stamp", false, R"({"city":[],"sort":"local"})"},
      {"course", false, R"({"city":[],"sort":"local","type":["general","festival"]})"},
      {"accommodation", true,
       R"({"city":[],"sort":"local","type":["pension","guest_house","old_house","etc"]})"},
      {"unheard-of", false, R"({"city":[],"sort":"local","type":[]})"}};
  network.answer("getSearchList", page("None", 0));
  for (const auto& [kind, sortsByPrice, filter] : cases) {
    openList(kind);
    EXPECT_EQ(lastFilter(), filter);
    app.press("btn_filter_a.png");
    EXPECT_EQ(app.sees("sort_price_a.png"), sortsByPrice) << kind;
  }

  // With location off, the default order changes from `local` to `latest`.
  app.setLocationOn(false);
  app.rest();
  openList("stamp");
  EXPECT_EQ(lastFilter(), R"({"city":[],"sort":"latest"})");
}

TEST_F(Search, ProductAmongPlacesGetsARowOfItsOwnHeight) {
  // The product comes first, so the top of the place after it shows how tall the product's row is.
  network.answer(
      "getSearchList",
      Json::object({{"search_info", Json::array({place("Pottery", "experience"), place("Palace")})}}));
  openList("travel");
  EXPECT_GT(app.find("Palace")->bounds.top, SCALE::SCENE_TITLE_HEIGHT + 420_h);
}

class RegionSearch : public Search {
 protected:
  void openPicker() { app.press("btn_local_text.png"); }

  // The city codes that the picker hands on; it is on view again afterwards.
  std::string complete() {
    app.press(app.message("complete"));
    app.pressBack();
    // The codes come as JSON text, such as `["p1","p2"]`, and as `[]` when nothing is chosen.
    return network.last("getRegionRadarOverview")["code_citys"];
  }

  std::ptrdiff_t count(const std::string& picture) const {
    // Compares the ends of labels, because a picture's label begins with its folders.
    return std::ranges::count_if(app.seen(), [&](const auto& seen) { return seen.label.ends_with(picture); });
  }
  // A dot marks a state, among those of the country on view, in which something is chosen.
  std::ptrdiff_t dots() const { return count("choose_region/dot.png"); }
  std::ptrdiff_t checks() const { return count("choose_region/check.png"); }
};

TEST_F(RegionSearch, ShowsWhatLiesInTheChosenRegions) {
  openPicker();
  app.press("Jongno and Jung-gu");
  app.press(app.message("complete"));
  ASSERT_EQ(app.topScreen(), "scenes.sc_search_region");
  // One bundle can stand for several city codes, and all of them are sent.
  EXPECT_EQ(network.last("getRegionRadarOverview")["code_citys"], R"(["jongno","jung"])");
  EXPECT_FALSE(app.isLoading());
  EXPECT_FALSE(app.sees(app.message("not_result_search")));

  app.scrollTo("Gyeongbokgung Palace");
  app.press("Gyeongbokgung Palace");
  EXPECT_EQ(network.last("getContentDetail")["content_id"], "gyeongbokgung");
  EXPECT_EQ(app.topScreen(), "scenes.sc_content_detail");
}

TEST_F(RegionSearch, MoreBarPassesTheRegionsOn) {
  standInFor<routes::RadarMore>(app);
  network.answer("getRegionRadarOverview", sights(4));
  app.open(routes::SearchRegion{{Id{"jongno"}}});
  app.press(app.message("more"));
  // Checks the parameter handed to the list on the home stack, not what the list draws. The
  // pointer is asserted before the lines below read through it.
  const auto* list = app.ui().mc_home.getParam<routes::RadarMore>();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->title, "Sights");
  EXPECT_EQ(list->searchType, "travel");
  EXPECT_THAT(list->code_citys, ElementsAre(Id{"jongno"}));
}

TEST_F(RegionSearch, SaysWhenNothingIsThere) {
  network.answer("getRegionRadarOverview", sights(0));
  openPicker();
  // Completing with nothing chosen still opens the results. Their emptiness is told on the screen
  // itself, while a keyword search tells it in an alert.
  app.press(app.message("complete"));
  EXPECT_TRUE(app.sees(app.message("not_result_search")));
  EXPECT_EQ(app.alert(), "");
}

TEST_F(RegionSearch, PickerKeepsItsChoiceAcrossStatesAndCountriesUntilReset) {
  const auto bundle = [](const char* name, CityCodes codes) {
    return RegionBundle{Id{name}, name, std::move(codes)};
  };
  // Set before the picker opens. Besides ordinary states it has one without bundles and a country
  // with neither name nor states, which the picker must bear.
  app.app().published.NEW_REGION_DATA = {
      {"North",
       {{"Hills", {bundle("Pine", {{"p1"}, {"p2"}}), bundle("Oak", {{"o1"}})}},
        {"Coast", {bundle("Bay", {{"b1"}})}}}},
      {"South", {{"Desert", {}}}},
      {"", {}}};
  const std::string all = app.message("sc_choose_region_all_select");
  openPicker();
  app.press("Pine");
  app.press("Coast");
  app.press(all);
  app.press("South");
  app.press(all);
  EXPECT_EQ(dots(), 0);
  app.press("North");
  // Hills and Coast have one dot each: the choice in North has survived the visit to South.
  EXPECT_EQ(dots(), 2);
  // Codes follow the order of the region data, and Desert, having no bundles, adds none.
  EXPECT_EQ(complete(), R"(["p1","p2","b1"])");

  // With every bundle on, "all" turns them off.
  app.press("Oak");
  // Pine was on already, so Oak completes Hills. The press clears both, and the choice in Coast
  // stays.
  app.press(all);
  EXPECT_EQ(complete(), R"(["b1"])");

  app.press("Coast");
  app.press("btn_reset_a.png");
  EXPECT_EQ(dots(), 0);
  // Reset clears the choice but leaves the picker at Coast.
  EXPECT_TRUE(app.sees("Bay"));
  EXPECT_EQ(complete(), "[]");
}

// Not by its colour alone.
TEST_F(RegionSearch, PickerMarksEachEntryThatIsOn) {
  openPicker();
  EXPECT_EQ(checks(), 0);
  app.press("Jongno and Jung-gu");
  EXPECT_EQ(checks(), 1);
  app.press("Yongsan and Yeouido");
  EXPECT_EQ(checks(), 3) << "and the all entry";
  // `checks()` sees only the state on view: Gyeonggi has nothing chosen, and the three marks
  // return with Seoul.
  app.press("Gyeonggi");
  EXPECT_EQ(checks(), 0);
  app.press("Seoul");
  EXPECT_EQ(checks(), 3);
  app.press("btn_reset_a.png");
  EXPECT_EQ(checks(), 0);
}

TEST_F(RegionSearch, ResetTurnsOffTheAllEntryOfAStateWithoutBundles) {
  app.app().published.NEW_REGION_DATA = {{"South", {{"Desert", {}}}}};
  const std::string all = app.message("sc_choose_region_all_select");
  const auto allColour = [&] {
    const Point entry = app.find(all)->bounds.center();
    // Takes the last child of the topmost listener at the entry as its text. The cast to a
    // reference throws if that child is anything else, so the test cannot read a wrong object.
    return dynamic_cast<Text&>(*app.ui().listenersAt(entry).front()->asGroup()->children().back()).color();
  };
  openPicker();
  // Without bundles the entry starts out on and has a state of its own: reset turns it off and a
  // press turns it on again, though there is no bundle to change.
  EXPECT_EQ(allColour(), COLOR::PRIMARY_DEEP);
  app.press("btn_reset_a.png");
  EXPECT_EQ(allColour(), grey(136));
  app.press(all);
  EXPECT_EQ(allColour(), COLOR::PRIMARY_DEEP);
}

}  // namespace
}  // namespace rovido
