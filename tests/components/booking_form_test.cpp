// The booking-information form, as a member meets it between the purchase panel's buy button and the order.
// Today is Friday, 15 May 2026.
#include "harness/headless_phone.h"
#include "managers/scene_link.h"
#include "routes/order.h"
#include "support/blank_screen.h"

namespace rovido {
namespace {

// An unset needs_format leaves the member out of the answer, which the form treats differently
// from an empty one.
struct Content {
  std::string category = "accommodation";
  std::optional<std::string> needs_format;
};

Json answerOf(const Content& content) {
  Json::Members info = {
      {"id", "moon-gate-house"},
      {"title", "Moon Gate"},
      {"category_main", content.category},
      {"is_sale", true},
      {"sale_type", "2"},
      {"sale_option",
       Json::array({Json::object({{"name", "Double room"}, {"price", 48000}, {"state", true}})})},
      {"is_needs", true}};
  if (content.needs_format) info.push_back({"needs_format", *content.needs_format});
  return Json::object({{"content_info", Json::object(info)}});
}

class BookingForm : public testing::Test {
 protected:
  // Up to the form, with one row in the panel.
  void openForm(const Content& content = {}) {
    app.launchAsMember();
    standInFor<routes::OrderSheet>(app);
    network.answer("getContentDetail", answerOf(content));
    network.answer("order", Json::object({{"sale_info", Json::object({{"id", "sale-1"}})}}));
    network.answer("getSaleDetail", Json::object({{"sale_info", Json::object({{"id", "sale-1"}})}}));
    app.app().SL.moveScene(ElementType::content, {"moon-gate-house"});
    app.rest();
    app.press(app.message("label_buy"));
    app.press("icon_option_arrow_b.png");
    app.press("Double room");
    // Clears what opening the panel has sent, so the counts in the tests cover only what the form
    // causes.
    network.clearLog();
    requestBooking();
  }
  // Kept apart from openForm() because some tests open the form again from the same panel.
  void requestBooking() { app.press(app.message("btn_after_buy")); }
  bool formIsOpen() const { return app.sees(app.message("necessary_input")); }

  // Only downwards does the driver scroll.
  void toTop() {
    // Ten turns of a whole screen height each must reach the top, so this holds only while the
    // form is shorter than that.
    for (int i = 0; i < 10; ++i) app.wheel(screen().center(), {0, screen().h});
    app.rest();
  }
  // The field is found by the text it shows, which is its placeholder while empty and the chosen
  // date afterwards. No month is turned, so the day must be one of the month the calendar opens
  // on.
  void pickDay(const std::string& field, const std::string& day) {
    if (!app.sees(field)) toTop();
    app.scrollTo(field);
    app.press(field);
    app.press(day);
  }
  // Finds the field by its placeholder and so works only on one that is still empty.
  void fill(const std::string& placeholderKey, const std::string& text) {
    toTop();
    app.scrollTo(app.message(placeholderKey));
    app.press(app.message(placeholderKey));
    app.type(text);
    app.submit();
    app.rest();
  }
  void submit() {
    app.scrollTo(app.message("next_step"));
    app.press(app.message("next_step"));
  }
  // The alert of a refused submit, closed.
  std::string refusal() {
    // The message is empty when no alert is up, and tests compare with "" to show that nothing was
    // refused.
    const std::string message = app.alert();
    if (!message.empty()) app.press(app.message("yes"));
    return message;
  }
  void fillLeader() {
    // The outer spaces are there on purpose: the record must carry the name without them.
    fill("necessary_placeholder_leader_name", " Kim Haneul ");
    fill("necessary_placeholder_leader_birth", "800722");
    fill("necessary_placeholder_leader_tel", "01012345678");
    fill("necessary_placeholder_leader_numofpeople", "2");
  }
  // Reads the latest order only, so after a second booking the first record is out of reach.
  Json sentRecord() const { return Json::decode(network.last("order")["necessary_info"]); }

  TestApp app;
  // Bound to the phone above and therefore declared after it, as members are initialised in the
  // order of their declaration.
  harness::FakeTransport& network = app.network();
};

TEST_F(BookingForm, ClosingItByItsButtonOrTheBackKeySendsNothingAndLeavesThePanelAsItWas) {
  openForm();
  for (const auto& close :
       std::vector<std::function<void()>>{[&] { app.press("btn_close_a.png"); }, [&] { app.pressBack(); }}) {
    ASSERT_TRUE(formIsOpen());
    fill("necessary_placeholder_leader_name", "Kim");
    close();
    EXPECT_FALSE(formIsOpen());
    EXPECT_TRUE(app.sees("Double room"));
    // The form's own back action must be gone after either way of closing. Were it left behind,
    // the count would be 2 and the next back key would go to a form that is no longer there.
    EXPECT_EQ(app.app().topScreen()->backActionCount(), 1u) << "the panel's own";
    // The next attempt starts on a new, empty form.
    requestBooking();
    EXPECT_TRUE(app.sees(app.message("necessary_placeholder_leader_name")));
  }
  EXPECT_EQ(network.count("order"), 0u);
}

TEST_F(BookingForm, ALodgingsChecksComeInOrderAndTheRecordGoesOnceTheFormHasSlidAway) {
  openForm({.needs_format = "Arrival time: "});
  EXPECT_TRUE(app.sees(app.message("check_in_date")));
  // Each call expects the first check that still fails. Filling one field at a time therefore
  // walks through the checks in order: the two dates, name, birth, telephone and number of people.
  const auto expectRefusal = [&](std::string_view key) {
    submit();
    EXPECT_EQ(refusal(), app.message(key));
    EXPECT_TRUE(formIsOpen());
  };
  expectRefusal("please_input_check_in_date");
  pickDay(app.message("necessary_placeholder_checkin"), "20");
  expectRefusal("please_input_check_out_date");
  pickDay(app.message("necessary_placeholder_checkout"), "22");
  // Spaces alone count as no name. The placeholder has to show again afterwards, or the next fill
  // would not find the field.
  fill("necessary_placeholder_leader_name", "   ");
  expectRefusal("please_input_name");
  fill("necessary_placeholder_leader_name", " Kim Haneul ");
  expectRefusal("please_input_date_of_birth");
  fill("necessary_placeholder_leader_birth", "800722");
  expectRefusal("alert_buyer_tel_please");
  fill("necessary_placeholder_leader_tel", "010 1234 5678 ");
  expectRefusal("please_input_use_num_of_people");
  fill("necessary_placeholder_leader_numofpeople", "2");
  EXPECT_EQ(network.count("order"), 0u);

  app.scrollTo(app.message("next_step"));
  // A tap of its own instead of submit(), so that the test can look 300 ms later, while the form
  // is still on its way out.
  app.tap(app.message("next_step"));
  app.wait(300ms);
  EXPECT_EQ(network.count("order"), 0u) << "not before the slide has ended";
  app.rest();
  EXPECT_FALSE(formIsOpen());
  ASSERT_EQ(network.count("order"), 1u);
  // The telephone loses its outer space but keeps the inner ones. The template was left untouched,
  // so other_request is empty. Months count from 1, as the check of 5 for May shows.
  const NecessaryInfo expected{.check_in_date = Date{2026, 5, 20},
                               .check_out_date = Date{2026, 5, 22},
                               .leader_name = "Kim Haneul",
                               .leader_date_of_birth = "800722",
                               .leader_tel = "010 1234 5678",
                               .num_of_people = "2",
                               .other_request = ""};
  EXPECT_EQ(sentRecord().encode(), expected.toJson().encode());
  EXPECT_EQ(sentRecord()["check_in_date"]["month"].number(), 5);
  EXPECT_EQ(network.last("order")["is_pre"], "N");
}

TEST_F(BookingForm, DatesOfAStayAreCheckedAgainstEachOtherAfterEachPick) {
  openForm();
  const std::string checkIn = app.message("necessary_placeholder_checkin");
  const std::string checkOut = app.message("necessary_placeholder_checkout");
  pickDay(checkOut, "20");
  EXPECT_EQ(refusal(), "") << "a check-out alone stays";
  // A stay needs at least one night, so the same day is refused. The date just picked is dropped
  // and its placeholder returns, while the check-out of the 20th stays.
  pickDay(checkIn, "20");
  EXPECT_EQ(refusal(), app.message("waning_check_out_date_before"));
  EXPECT_TRUE(app.sees(checkIn));
  pickDay(checkIn, "25");
  EXPECT_EQ(refusal(), app.message("waning_check_out_date_before"));
  pickDay(checkIn, "19");
  EXPECT_EQ(refusal(), "");
  EXPECT_TRUE(app.sees("2026/05/19"));

  // The field now shows its date, so it is pressed by that text. This time the check-out is the
  // later pick, so it is the one dropped, and with another message.
  app.press("2026/05/20");
  app.press("19");
  EXPECT_EQ(refusal(), app.message("waning_check_in_date_after"));
  EXPECT_TRUE(app.sees(checkOut));
  EXPECT_TRUE(app.sees("2026/05/19"));
}

TEST_F(BookingForm, AnythingButALodgingAsksForOneDateOfUse) {
  openForm({.category = "experience"});
  EXPECT_TRUE(app.sees(app.message("use_plan_date")));
  EXPECT_FALSE(app.sees(app.message("check_out_date")));
  EXPECT_FALSE(app.sees(app.message("necessary_placeholder_checkout")));
  submit();
  EXPECT_EQ(refusal(), app.message("please_input_use_plan_date"));
  // The single date of use shares the check-in field's placeholder and is sent without any
  // check_out_date.
  pickDay(app.message("necessary_placeholder_checkin"), "30");
  fillLeader();
  submit();
  EXPECT_EQ(refusal(), "");
  ASSERT_EQ(network.count("order"), 1u);
  EXPECT_TRUE(sentRecord()["check_out_date"].isAbsent());
  EXPECT_EQ(sentRecord()["leader_name"].text(), "Kim Haneul");
}

struct TemplateCase {
  std::optional<std::string> needs_format;
  std::optional<std::string> placeholderKey;  // else the template itself, when there is one
};

class RequestBox : public BookingForm, public testing::WithParamInterface<TemplateCase> {};

// A template is shown as the box's content, an empty one brings up the prompt, and with none at
// all neither appears.
TEST_P(RequestBox, OffersTheSellersTemplateOrThePromptOrNothing) {
  const TemplateCase& c = GetParam();
  openForm({.category = "experience", .needs_format = c.needs_format});
  app.scrollTo(app.message("next_step"));
  const std::string prompt = app.message("input_your_content");
  // The comparison is false for an unset template, so the third case expects no such text.
  EXPECT_EQ(app.sees("Arrival time:"), c.needs_format == "Arrival time: ");
  EXPECT_EQ(app.sees(prompt), c.placeholderKey.has_value());
}

INSTANTIATE_TEST_SUITE_P(Templates, RequestBox,
                         testing::Values(TemplateCase{"Arrival time: ", {}},
                                         TemplateCase{"", "input_your_content"},
                                         TemplateCase{std::nullopt, {}}));

TEST_F(BookingForm, AnUnchangedTemplateIsAnEmptyRequestAndAFilledOneGoesAsTyped) {
  openForm({.category = "experience", .needs_format = "Arrival time: "});
  pickDay(app.message("necessary_placeholder_checkin"), "30");
  fillLeader();
  submit();
  // The form is accepted with the template as it stands, but the seller's own words do not go out
  // as the member's request.
  ASSERT_EQ(network.count("order"), 1u);
  EXPECT_EQ(sentRecord()["other_request"].text(), "");

  // The back key leaves what the first order opened and returns to the panel, from which a second
  // booking can start.
  app.pressBack();
  requestBooking();
  pickDay(app.message("necessary_placeholder_checkin"), "30");
  fillLeader();
  app.scrollTo("Arrival time:");
  app.press("Arrival time:");
  // The typing goes on behind the template, whose trailing space parts the two in the expected
  // text.
  app.type("7 pm");
  app.press("btn_write_a.png");
  submit();
  // The log was not cleared in between, so the first order is counted as well.
  ASSERT_EQ(network.count("order"), 2u);
  EXPECT_EQ(sentRecord()["other_request"].text(), "Arrival time: 7 pm");
}

}  // namespace
}  // namespace rovido
