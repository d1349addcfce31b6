/*
 * Opens the course, travel and listing result screens from records written out as JSON, so that
 * what is drawn can be compared with a record known in full. routeOf() decodes the text into a
 * route, app.open() shows it, and the tests then look for texts and picture names or tap a card.
 * The fake transport's log, emptied after the launch, tells which requests the screens made. Where
 * a card hands data on, paramsOnTop() reads what the next screen received. Tests that open several
 * screens go back after each one, so that the next case starts from the same place.
 */
#include "engine/shapes.h"
#include "harness/headless_phone.h"
#include "routes/content.h"
#include "routes/course.h"
#include "routes/lodging.h"
#include "routes/search.h"
#include "support/blank_screen.h"

namespace rovido {
namespace {

const std::string host = "http://sample.test/";

// Searches depth first and returns the first image whose whole name matches, or null if there is
// none. The pointer belongs to the scene's tree, so look it up again after anything that may
// redraw or drop a row.
const Image* findImage(const DisplayObject& object, const std::string& name) {
  if (const auto* image = dynamic_cast<const Image*>(&object); image && image->name() == name) return image;
  if (const auto* group = dynamic_cast<const Group*>(&object)) {
    for (const auto& child : group->children()) {
      if (const Image* found = findImage(*child, name)) return found;
    }
  }
  return nullptr;
}

template <class Route>
Route routeOf(std::string_view json) {
  return Route::read(Json::decode(json));
}

// Matches the top screen by its route type, not by its scene name. The reference points into that
// screen, so read it before going back.
template <class Route>
const Route& paramsOnTop(TestApp& app) {
  const auto* screen = dynamic_cast<const SceneWith<Route>*>(app.app().topScreen());
  EXPECT_NE(screen, nullptr) << app.topScreen();
  return screen->params;
}

class Prefetched : public testing::Test {
 protected:
  void SetUp() override {
    app.launch();
    network.clearLog();
  }

  // Whether `upper` stands above `lower` on the screen.
  bool above(const std::string& upper, const std::string& lower) const {
    // A text that is not found makes the result false, so expecting true also proves that both
    // texts are on the screen.
    const auto first = app.find(upper), second = app.find(lower);
    return first && second && first->bounds.top < second->bounds.top;
  }

  // The transport below is a reference taken from this object, and members are initialised in the
  // order of declaration, so app has to stay first.
  TestApp app;
  harness::FakeTransport& network = app.network();
};

TEST_F(Prefetched, CoursesShowInOrderAndATapFetchesTheCourseUnderTheOverlay) {
  app.open(routeOf<routes::SearchCourse>(R"({"course_info": [
    {"id": "royal", "title": "Royal Seoul", "title_sub": "Palaces", "keyword": ["palace", "market"]},
    {"id": "lanterns", "title": "Lantern Walk", "title_sub": "By night", "type": "festival",
     "keyword": ["lantern"], "progress": "ing", "d_day": 0}]})"));
  EXPECT_TRUE(app.sees(app.message("title_course")));
  EXPECT_TRUE(above("Royal Seoul", "Lantern Walk"));
  EXPECT_TRUE(app.sees("palace"));
  // Only the plain course shows its keyword. The festival's title holds "Lantern" with a capital,
  // which does not count as a match here.
  EXPECT_FALSE(app.sees("lantern"));
  EXPECT_EQ(network.count("getCourseDetail"), 0);

  network.answer("getCourseDetail", Json::decode(R"({"course_info": {"id": "royal", "title": "Royal Seoul",
    "title_sub": "Palaces"}, "travel_info": []})"));
  // Keeping the answer back leaves a moment between the tap and the detail in which the loading
  // overlay can be seen. Without it the answer might arrive before the check.
  network.hold("getCourseDetail");
  app.tap("Royal Seoul");
  EXPECT_TRUE(app.isLoading());
  EXPECT_EQ(network.last("getCourseDetail")["course_id"], "royal");
  network.release("getCourseDetail");
  app.rest();
  EXPECT_FALSE(app.isLoading());
  EXPECT_EQ(app.topScreen(), "scenes.sc_course_detail");
}

TEST_F(Prefetched, AFestivalShowsWhereItStands) {
  // The last row has a progress value that is none of the other three. It is treated as ended,
  // with the "End" box and label, but gets no fog picture.
  const struct {
    const char* progress;
    bool viewButton;
    const char* box;  // empty for none
    const char* label;
    const char* fog;
  } cases[] = {{"ing", true, "", "", ""},
               {"before", true, "D-3", "festival_wait", "img_fog_before.png"},
               {"end", true, "End", "festival_end", "img_fog_end.png"},
               {"postponed", true, "End", "festival_end", ""}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.progress);
    app.open(routeOf<routes::SearchCourse>(std::string(R"({"course_info": [{"id": "f", "title": "Fair",
      "type": "festival", "d_day": 3, "progress": ")") +
                                           each.progress + R"("}]})"));
    EXPECT_EQ(app.sees("btn_view_a.png"), each.viewButton);
    // Both box texts are checked in each case, so a wrong box fails as surely as a missing one.
    // For "before", with a d_day of 3, "D-3" has to be there and "End" must not.
    EXPECT_EQ(app.sees("D-3"), std::string(each.box) == "D-3");
    EXPECT_EQ(app.sees("End"), std::string(each.box) == "End");
    for (const char* key : {"festival_wait", "festival_end"}) {
      EXPECT_EQ(app.sees(app.message(key)), std::string(each.label) == key) << key;
    }
    for (const char* fog : {"img_fog_before.png", "img_fog_end.png"}) {
      EXPECT_EQ(app.sees(fog), std::string(each.fog) == fog) << fog;
    }
    EXPECT_FALSE(app.sees("img_fog_postponed.png"));
    app.pressBack();
  }
}

// The detail opens with the record itself, carrying the picture that its card chose.
TEST_F(Prefetched, AContentCardChoosesItsPictureAndHandsItOnWithoutARequest) {
  standInFor<routes::ContentDetail>(app);
  // The rows follow the order of preference: the main thumbnail, the thumbnail, the first general
  // photo, and last the default picture. The third row shows that an empty main thumbnail counts
  // as none, and the fourth that an empty photo list does too.
  const struct {
    const char* pictures;
    std::string chosen;
  } cases[] = {
      {R"("image_main_thumbnail": "http://sample.test/main.jpg", "image_thumbnail": "http://sample.test/t.jpg")",
       host + "main.jpg"},
      {R"("image_thumbnail": "http://sample.test/t.jpg", "image_general": ["http://sample.test/g.jpg"])",
       host + "t.jpg"},
      {R"("image_main_thumbnail": "", "image_general": ["http://sample.test/g.jpg"])", host + "g.jpg"},
      {R"("image_general": [])", host + "operation/default/img_search_travel_none.png"},
  };
  for (const auto& [pictures, chosen] : cases) {
    SCOPED_TRACE(chosen);
    app.open(
        routeOf<routes::SearchTravel>(std::string(R"({"travel_info": [{"id": "gate", "title": "Moon Gate",
      "keyword": ["hanok"], )") + pictures +
                                      "}]}"));
    EXPECT_TRUE(app.sees(app.message("travel")));
    EXPECT_TRUE(above("Moon Gate", "hanok"));
    app.tap("Moon Gate");
    ASSERT_EQ(app.topScreen(), "scenes.sc_content_detail");
    EXPECT_EQ(paramsOnTop<routes::ContentDetail>(app).info.id, Id{"gate"});
    EXPECT_EQ(paramsOnTop<routes::ContentDetail>(app).info.image_main_thumbnail, chosen);
    app.pressBack();
    // The first step back leaves the detail and the second the list, so the next case's "Moon
    // Gate" cannot be mistaken for this one's.
    app.pressBack();
  }
  EXPECT_EQ(network.count("getContentDetail"), 0);
}

// A photo taken from the record's photos covers the box at its own proportions, also when the row is drawn
// again after the first drawing has written it into the record.
TEST_F(Prefetched, AContentCardKeepsItsPhotosFitWhenItsRowIsDrawnAgain) {
  // A real JPEG of 400 by 300 gives the photo known proportions, 4:3 or about 1.333, which the
  // size of the drawn image is compared with.
  network.replace("g.jpg", app.phone().pictures.offscreen({400, 300}, 1)->takeJpeg(0.5));
  std::string json =
      R"({"travel_info": [{"id": "g", "title": "General", "image_general": [")" + host + R"(g.jpg"]})";
  // Twelve further rows, "Other 0" to "Other 11", make the list long enough for the first row to
  // be dropped when the last is scrolled into view.
  for (int i = 0; i < 12; ++i)
    json += R"(, {"id": "x)" + std::to_string(i) + R"(", "title": "Other )" + std::to_string(i) + R"("})";
  app.open(routeOf<routes::SearchTravel>(json + "]}"));
  app.rest();
  // Looks the photo up on each call, because the image object goes with its row. An empty result
  // means that the row is not drawn.
  const auto photoSize = [this]() -> std::optional<Size> {
    const Image* photo = findImage(*app.app().topScreen(), host + "g.jpg");
    return photo ? std::optional(photo->size()) : std::nullopt;
  };
  ASSERT_TRUE(photoSize());
  EXPECT_NEAR(photoSize()->width / photoSize()->height, 4.0 / 3, 0.01);
  app.scrollTo("Other 11");
  ASSERT_FALSE(photoSize());          // its row has gone
  app.wheel({160, 300}, {0, 20000});  // back to the top
  app.rest();
  ASSERT_TRUE(photoSize());
  EXPECT_NEAR(photoSize()->width / photoSize()->height, 4.0 / 3, 0.01);
}

// The badge shows the record's own distance, not one measured from the user to the record's position.
TEST_F(Prefetched, AContentCardShowsTheDistanceThatItsRecordCarries) {
  app.open(routeOf<routes::SearchTravel>(R"({"travel_info": [
    {"id": "a", "title": "Near", "distance": 12, "mapy": 33.0, "mapx": 126.0}]})"));
  EXPECT_TRUE(app.sees("12km"));
}

TEST_F(Prefetched, AContentCardMarksAPhotoComic) {
  app.open(routeOf<routes::SearchTravel>(R"({"travel_info": [
    {"id": "a", "title": "Comic", "image_toon": ["http://sample.test/toon.jpg"]},
    {"id": "b", "title": "Plain"}]})"));
  EXPECT_TRUE(above("Comic", "Plain"));
  EXPECT_EQ(app.find("label_phototoon_2.png")->label,
            app.ui().IMG_DIR + "course_detail/label_phototoon_2.png");
  app.scrollTo("Plain");
  // Whether the first row is still drawn after scrolling depends on the layout, so the check only
  // asks that the label and its card come and go together.
  EXPECT_EQ(app.find("label_phototoon_2.png").has_value(), app.sees("Comic"));
}

TEST_F(Prefetched, AListingShowsItsFirstPhotoOrAColouredBlockAndOpensItsDetail) {
  standInFor<routes::EtcDetail>(app);
  network.replace("twin1.jpg", app.phone().pictures.offscreen({600, 254}, 1)->takeJpeg(0.5));
  app.open(routeOf<routes::SearchEtc>(R"({"etc_info": [
    {"id": 7, "title": "Moon Gate", "addr": "Jongno", "keyword": ["hanok"],
     "image": {"etc": [], "twin": ["http://sample.test/twin1.jpg", "http://sample.test/twin2.jpg"],
               "double": ["http://sample.test/double.jpg"]}},
    {"id": 8, "image": {"etc": [], "single": []}}]})"));
  EXPECT_TRUE(app.sees(app.message("guesthouse")));
  // The empty "etc" list is passed over and the first photo of "twin" is taken. Nothing else is
  // fetched, neither the second twin photo nor the one under "double".
  EXPECT_EQ(network.count("twin1.jpg"), 1);
  EXPECT_EQ(network.count("twin2.jpg") + network.count("double.jpg"), 0);
  EXPECT_TRUE(above("Moon Gate", "Jongno"));
  EXPECT_TRUE(app.sees("hanok"));

  // The second has neither a name nor an address, nor a photo: a coloured block with no placeholder.
  app.scrollTo("-");
  // One dash stands for the missing title and one for the missing address, so the second listing
  // accounts for both.
  size_t dashes = 0;
  for (const std::string& text : app.texts()) dashes += text == "-";
  EXPECT_EQ(dashes, 2U);
  EXPECT_FALSE(app.sees("none_img_100.png"));

  app.scrollTo("Moon Gate");
  app.tap("Moon Gate");
  ASSERT_EQ(app.topScreen(), "scenes.sc_etc_detail");
  const auto& opened = paramsOnTop<routes::EtcDetail>(app);
  // The record gives the id as the number 7, and it reaches the detail as text.
  EXPECT_EQ(opened.id.text, "7");
  EXPECT_EQ(opened.title, "Moon Gate");
  EXPECT_EQ(opened.addr, "Jongno");
  EXPECT_EQ(opened.travel_etc_info.thumbnail(), host + "twin1.jpg");
}

TEST_F(Prefetched, AnEmptyListShowsNothingButItsTitle) {
  app.open(routeOf<routes::SearchEtc>(R"({"etc_info": []})"));
  EXPECT_THAT(app.texts(), testing::ElementsAre(app.message("guesthouse")));
  // Only the screen view is counted.
  for (const auto& request : network.log()) EXPECT_EQ(request.name, "collect");
}

}  // namespace
}  // namespace rovido
