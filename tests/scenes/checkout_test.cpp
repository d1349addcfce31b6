// Checkout: the sale's rows, the request, the lead guest, the buyer, the totals, the way to pay, the
// agreements and the ordered checks in front of the payment request.
#include "api/sale.h"
#include "harness/headless_phone.h"
#include "routes/order.h"
#include "routes/pages.h"
#include "support/blank_screen.h"
#include "support/checkout_steps.h"
#include "ui/format.h"

namespace rovido {
namespace {

using testing::Contains;
using testing::Not;

// The spaces around the name and the number are there to show that the copy is trimmed. Without
// people one of the four fields is null, which makes the guest incomplete.
Json leader(bool withPeople = true) {
  return Json::object({{"leader_name", " Kim Mina "},
                       {"leader_date_of_birth", "1990-01-02"},
                       {"leader_tel", " 010-1234-5678 "},
                       {"num_of_people", withPeople ? Json("2") : Json()}});
}

// One row of 2 pieces at 75000 each, with a total of 150000. The total is sent as text and the
// unit price as a number. With no arguments the sale has no lead guest, and extra adds further
// fields at the end.
Json aSale(const Json& necessary = Json(), Json::Members extra = {}) {
  Json::Members sale({{"id", "sale-1"},
                      {"content_id", "c-1"},
                      {"is_pre", "Y"},
                      {"sale_state", "1"},
                      {"total_price", "150000"},
                      {"sale_info", Json::array({Json::object({{"selected_index", Json::array({1, 2})},
                                                               {"str_main_option", "Deluxe room"},
                                                               {"str_sub_option", "Two nights"},
                                                               {"count", 2},
                                                               {"price", 75000}})})},
                      {"necessary_info", necessary}});
  sale.insert(sale.end(), extra.begin(), extra.end());
  return Json::object(sale);
}

class Checkout : public testing::Test {
 protected:
  void SetUp() override {
    launchOnBlankScreen(app);
    standInFor<routes::Webview>(app);
    network.answer("getContentDetail",
                   Json::object({{"content_info", Json::object({{"id", "c-1"}, {"title", "Celadon Cup"}})}}));
  }

  // The rest runs past both the half-second wait and the answer, so the checkout is fully built
  // when this returns.
  void open(const Json& sale) {
    app.app().go(routes::Order{SaleInfo::read(sale)});
    app.rest();
  }
  // Uses the app's own formatting, so the expected texts follow the language in use.
  std::string price(double amount) const { return convertPrice(app.app().translate, amount); }
  // Counts by the end of the label, so a picture can be named without its full path. Unlike sees
  // it tells one from several, which the radio buttons and ticks need.
  size_t visible(const std::string& picture) const {
    return std::ranges::count_if(app.seen(),
                                 [&](const harness::Seen& seen) { return seen.label.ends_with(picture); });
  }
  void scrollTo(const std::string& text) { checkout::scrollTo(app, text); }
  void pressBoxOf(const std::string& labelKey) { checkout::pressBoxOf(app, labelKey); }
  // A field is named by the key of its placeholder, so this suits an empty field. One that already
  // holds text is reached by pressing that text, as the copy box test does.
  void typeInto(const std::string& placeholderKey, const std::string& text) {
    checkout::typeInto(app, app.message(placeholderKey), text);
  }
  void pressBuy() {
    scrollTo(app.message("go_buy"));
    app.press(app.message("go_buy"));
  }
  void dismissAlert() { app.press(app.message("yes")); }

  TestApp app;
  harness::FakeTransport& network = app.network();
};

TEST_F(Checkout, WaitsHalfASecondUnderTheOverlayThenBuildsTheSaleOnceFromTheContent) {
  network.hold("getContentDetail");
  app.app().go(routes::Order{SaleInfo::read(aSale())});
  app.wait(420ms);  // the opening motion has ended
  EXPECT_TRUE(app.isLoading());
  app.wait(440ms);
  // After 860 ms there is no request yet, and after 940 ms there is one. The half second therefore
  // runs from the end of the opening motion, not from the moment the screen is opened.
  EXPECT_EQ(network.count("getContentDetail"), 0);
  app.wait(80ms);
  EXPECT_EQ(network.count("getContentDetail"), 1);
  // The totals must not appear before the answer is in, since the page is built from it.
  EXPECT_FALSE(app.sees(app.message("title_total_pay_price")));
  network.release("getContentDetail");
  app.rest();
  EXPECT_EQ(network.last("getContentDetail")["content_id"], "c-1");
  EXPECT_FALSE(app.isLoading());
  EXPECT_EQ(app.topScreen(), "scenes.sc_order");
  EXPECT_TRUE(app.sees(app.message("title_billing_scene")));
  // The unit price, not the row's sum; both totals are the server's.
  EXPECT_THAT(app.texts(),
              testing::IsSupersetOf<std::string>({app.message("current_scene_billing"), "Celadon Cup",
                                                  "-" + app.message("product_option"),
                                                  "Deluxe room\nTwo nights", price(75000), "2"}));
  scrollTo(app.message("discount_price"));
  EXPECT_THAT(app.texts(), Contains(price(150000)));
  EXPECT_THAT(app.texts(), Contains("- " + price(0)));

  // Coming back to it rebuilds nothing.
  app.open(BlankRoute{});
  app.pressBack();
  app.wait(600ms);
  app.rest();
  // The wait of 600 ms is longer than the timer, so a second request would have been sent and
  // counted by now.
  EXPECT_EQ(network.count("getContentDetail"), 1);
}

TEST_F(Checkout, ShowsTheLeadGuestOnlyWithAllFourFieldsAndOnlyThenTheCopyBox) {
  const Json partial = leader(false);
  const struct {
    Json necessary;
    bool shown;
  } cases[] = {{leader(), true}, {partial, false}, {Json(), false}};
  // A guest with one field missing is treated like no guest at all: the section, its birth date
  // and the box that copies it stay away together.
  for (const auto& [necessary, shown] : cases) {
    SCOPED_TRACE(necessary.encode());
    open(aSale(necessary));
    scrollTo(app.message("buyer_info"));
    EXPECT_EQ(app.sees(app.message("leader_custom_info")), shown);
    EXPECT_EQ(app.sees(app.message("same_leader_buyer")), shown);
    EXPECT_EQ(app.sees("1990-01-02"), shown);
    app.pressBack();
  }
}

TEST_F(Checkout, StartsWithTheStoredRequestAndBuyerTrimmedAndLeavesBlankOnesToThePlaceholders) {
  // Three cases in one sale: a request and a name with spaces around them, and a number made of
  // spaces alone. The last is empty after trimming, so its placeholder has to show.
  open(aSale(Json(), {{"questions", "  Late check-in  "}, {"custom_name", " Mina "}, {"custom_tel", "  "}}));
  EXPECT_TRUE(app.sees("Late check-in"));
  scrollTo(app.message("placeholder_buyer_tel"));
  EXPECT_TRUE(app.sees("Mina"));
  EXPECT_FALSE(app.sees(app.message("placeholder_buyer_name")));
  EXPECT_TRUE(app.sees(app.message("placeholder_buyer_tel")));
}

TEST_F(Checkout, TheCopyBoxFillsTheBuyerFromTheLeaderAndEmptiesBothWhenUnchecked) {
  open(aSale(leader()));
  pressBoxOf("same_leader_buyer");
  EXPECT_TRUE(app.sees("Kim Mina"));
  EXPECT_TRUE(app.sees("010-1234-5678"));
  // The copied name is replaced by hand before the box is pressed again. Unchecking clears the
  // field even though it no longer holds the leader's name.
  app.press("Kim Mina");
  app.clear();
  app.type("Someone Else");
  app.submit();
  app.rest();
  pressBoxOf("same_leader_buyer");
  EXPECT_TRUE(app.sees(app.message("placeholder_buyer_name")));
  EXPECT_TRUE(app.sees(app.message("placeholder_buyer_tel")));
}

TEST_F(Checkout, ExactlyOneWayToPayIsSelectedWhateverIsPressed) {
  open(aSale());
  scrollTo(app.message("pay_type_vbank"));
  // One way is selected before anything is pressed.
  EXPECT_EQ(visible("common/btn_radio_a.png"), 1);
  // Transfer comes twice in a row to show that pressing the selected one again doesn't unselect
  // it.
  for (const char* key : {"pay_type_transfer", "pay_type_transfer", "pay_type_card", "pay_type_vbank"}) {
    pressBoxOf(key);
    EXPECT_EQ(visible("common/btn_radio_a.png"), 1) << key;
  }
}

TEST_F(Checkout, TheChecksSpeakInOrderAndTheRequestGoesOutOnlyWhenAllPass) {
  network.answer("bill", Json::object({{"sale_info", Json::object({{"id", "sale-1"}})}}));
  open(aSale());
  // Presses buy, compares the alert and closes it, so the next step starts from a free screen. The
  // checks come in the order name, telephone, agreements, and the first that fails is the one
  // told.
  const auto expectAlert = [this](const std::string& key) {
    pressBuy();
    EXPECT_EQ(app.alert(), app.message(key));
    dismissAlert();
  };
  expectAlert("alert_buyer_name_please");
  typeInto("placeholder_buyer_name", "  Mina  ");
  expectAlert("alert_buyer_tel_please");
  typeInto("placeholder_buyer_tel", "010-9");
  expectAlert("alert_conditions_please");
  pressBoxOf("please_conditions_cancel_purchase");
  pressBoxOf("please_conditions_user_info_collector");
  // Two of the three agreements are ticked by now, and that is still not enough.
  expectAlert("alert_conditions_please");
  pressBoxOf("please_conditions_user_info_other_transfer");
  pressBoxOf("pay_type_vbank");
  // None of the failed attempts may have sent anything. The way to pay is chosen before this, so
  // choosing it sends nothing either.
  EXPECT_EQ(network.count("bill"), 0);

  pressBuy();
  EXPECT_EQ(app.alert(), "");
  ASSERT_EQ(network.count("bill"), 1);
  EXPECT_EQ(network.last("bill")["sale_id"], "sale-1");
  // The field bill_info is itself a JSON text inside the request and has to be decoded separately.
  // The name was typed with spaces and arrives trimmed, and the question that was left blank
  // arrives empty.
  const Json bill_info = Json::decode(network.last("bill")["bill_info"]);
  EXPECT_EQ(bill_info["question"].optionalText(), "");
  EXPECT_EQ(bill_info["custom_name"].text(), "Mina");
  EXPECT_EQ(bill_info["custom_tel"].text(), "010-9");
  EXPECT_EQ(bill_info["pay_type"].text(), "vbank");
}

TEST_F(Checkout, AnAgreementsLabelOpensItsPageAndLeavesTheBoxAndTheOverlayAsTheyWere) {
  open(aSale());
  const std::string label = app.message("please_conditions_user_info_collector");
  scrollTo(label);
  // Counted before the label is pressed. The label opens a page and must not tick its box, so the
  // same number is expected after the return.
  const size_t ticked = visible("order/btn_check_a.png");
  app.press(label);
  const auto* page = app.ui().currentScene->getParam<routes::Webview>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->url, app.app().settings.payHost + "/agreement/US/user_info_write.html");
  EXPECT_EQ(page->title, label);
  EXPECT_FALSE(app.isLoading()) << "the page gives back the show that opened it";
  app.pressBack();
  EXPECT_EQ(app.topScreen(), "scenes.sc_order");
  EXPECT_EQ(visible("order/btn_check_a.png"), ticked);
  // The count is not below zero: one show puts the overlay up, and giving it back takes it down.
  {
    // Takes and returns one show of the overlay. If the page had given back one too many, this
    // single hold might not be enough to bring it up.
    const Hold hold = app.app().LoadingLayer.hold();
    EXPECT_TRUE(app.isLoading());
  }
  EXPECT_FALSE(app.isLoading());
}

TEST_F(Checkout, ACheckoutThatIsGoneBeforeItsTimerOrItsAnswerBuildsNothingAndLeavesNoOverlay) {
  SceneStack& stack = *app.ui().currentScene;
  app.app().go(routes::Order{SaleInfo::read(aSale())});
  app.wait(300ms);
  // At 300 ms the timer has not run out. The 600 ms that follow carry the clock to 900, and the
  // request must still be missing after everything has come to rest.
  stack.removeScene(*stack.top());
  app.wait(600ms);
  app.rest();
  EXPECT_EQ(network.count("getContentDetail"), 0);
  EXPECT_FALSE(app.isLoading());

  network.hold("getContentDetail");
  app.app().go(routes::Order{SaleInfo::read(aSale())});
  // A full second is past the timer, so this time the request is out and its answer held. The
  // screen is removed in between, and the late answer must neither build anything nor leave the
  // overlay up.
  app.wait(1000ms);
  EXPECT_EQ(network.count("getContentDetail"), 1);
  stack.removeScene(*stack.top());
  network.release("getContentDetail");
  app.rest();
  EXPECT_FALSE(app.isLoading());
  EXPECT_EQ(app.topScreen(), "blank");
}

}  // namespace
}  // namespace rovido
