// The payment road: the request, the payment page, the app URL that brings the result, the validation and the
// order sheet, with one show of the loading overlay at a time.
#include "managers/payment_road.h"
#include "api/sale.h"
#include "harness/headless_phone.h"
#include "routes/order.h"
#include "routes/pages.h"
#include "support/blank_screen.h"
#include "support/checkout_steps.h"

namespace rovido {
namespace {

// Callers give every request's answer another id, so a test can tell which answer a later step
// used.
Json saleAnswer(const std::string& id) {
  return Json::object({{"sale_info", Json::object({{"id", id}, {"content_id", "c-1"}, {"is_pre", "Y"}})}});
}

const std::string success = "rovido://pay_result?imp_success=true&imp_uid=imp_77";

TEST(AppUrl, LowersTheSchemeAndHostAndDecodesTheQuery) {
  // The port, the path and the fragment must not end up in the host or the query: the host is
  // "pay_result" without ":80", and flag is empty rather than "#top".
  const auto url = AppUrl::parse("ROVIDO://Pay_Result:80/x?imp_success=true&imp_uid=a%2Fb%20c&flag#top");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->scheme, "rovido");
  EXPECT_EQ(url->host, "pay_result");
  EXPECT_EQ(url->query.at("imp_uid"), "a/b c");
  EXPECT_EQ(url->query.at("imp_success"), "true");
  EXPECT_EQ(url->query.at("flag"), "");
  EXPECT_FALSE(AppUrl::parse("no scheme here"));
  // An empty scheme is refused. Without "//" the text still parses, but its host is empty, so
  // "pay_result" there does not pass for one.
  EXPECT_FALSE(AppUrl::parse(":pay_result"));
  EXPECT_EQ(AppUrl::parse("rovido:pay_result?imp_success=true")->host, "");
}

class PaymentRoad : public testing::Test {
 protected:
  explicit PaymentRoad(Os phone = Os::android) : app({.phone = phone}) {}

  void SetUp() override {
    launchOnBlankScreen(app);
    if (!app.alert().empty()) app.press(app.message("yes"));  // the desktop phone has no GPS
    standInFor<routes::OrderSheet, routes::Webview>(app);
    network.answer("getContentDetail",
                   Json::object({{"content_info", Json::object({{"id", "c-1"}, {"title", "Celadon Cup"}})}}));
    // The ids mark the steps: billing starts from sale-1 and answers sale-billed, validation
    // answers sale-valid, and fetching again answers sale-fresh.
    network.answer("bill", saleAnswer("sale-billed"));
    network.answer("billValidAndUpdate", saleAnswer("sale-valid"));
    network.answer("getSaleDetail", saleAnswer("sale-fresh"));
    const Json sale = Json::object({{"id", "sale-1"},
                                    {"content_id", "c-1"},
                                    {"is_pre", "Y"},
                                    {"sale_state", "1"},
                                    {"total_price", 1000},
                                    {"custom_name", "Mina"},
                                    {"custom_tel", "010-1"}});
    app.app().go(routes::Order{SaleInfo::read(sale)});
    app.rest();
    checkout::acceptTheTerms(app);
    network.clearLog();
  }

  void scrollTo(const std::string& text) { checkout::scrollTo(app, text); }
  void buy() {
    scrollTo(app.message("go_buy"));
    app.press(app.message("go_buy"));
  }
  // Resting lets the road run on until it ends or reaches an answer that is held back.
  void deliver(const std::string& url) {
    app.openAppUrl(url);
    app.rest();
  }
  // getParam gives null when another route is on top.
  bool sheetOpened() const { return app.ui().currentScene->getParam<routes::OrderSheet>() != nullptr; }

  TestApp app;
  // A reference into app, which therefore has to be declared first.
  harness::FakeTransport& network = app.network();
};

TEST_F(PaymentRoad, BillsOpensThePayPageAndLetsTheOverlayGoWhileThePageIsUp) {
  buy();
  EXPECT_EQ(network.last("bill")["sale_id"], "sale-1");
  // The page gets the id from the answer to the bill, not the one the checkout asked with.
  EXPECT_EQ(app.phone().androidPage, app.app().settings.payHost + "/?sale_id=sale-billed");
  EXPECT_FALSE(app.isLoading()) << "the page may close without a result";
  // Billing goes on after the overlay has gone, since the result is still awaited.
  EXPECT_TRUE(app.app().paymentRoad.isBilling());
}

TEST_F(PaymentRoad, ASuccessIsValidatedFetchedAgainAndShownInTheSheetWhichTakesTheCheckoutsPlace) {
  // The screens under the checkout. With 3 on the stack this is 2, and the sheet must bring the
  // size back to 3, not 4.
  const size_t below = app.ui().currentScene->size() - 1;
  // The second URL mixes upper and lower case, which must still match, and has no imp_uid, which
  // must then be missing from the validation request too.
  for (const auto& [url, imp_uid] : std::vector<std::pair<std::string, std::string>>{
           {success, "imp_77"}, {"Rovido://PAY_RESULT?imp_success=true", "<absent>"}}) {
    SCOPED_TRACE(url);
    buy();
    // Stops the road between validation and sheet, where the overlay can be looked at.
    network.hold("getSaleDetail");
    deliver(url);
    EXPECT_FALSE(app.app().paymentRoad.isBilling());
    // Each step has to pass on the id from the answer before it: sale-billed is validated,
    // sale-valid is fetched and sale-fresh is shown.
    EXPECT_EQ(network.last("billValidAndUpdate")["sale_id"], "sale-billed");
    EXPECT_EQ(network.last("billValidAndUpdate")["imp_uid"], imp_uid);
    EXPECT_EQ(network.last("getSaleDetail")["sale_id"], "sale-valid");
    EXPECT_TRUE(app.isLoading()) << "up from the result to the sheet";
    network.release("getSaleDetail");
    app.rest();
    ASSERT_TRUE(sheetOpened());
    EXPECT_EQ(app.ui().currentScene->getParam<routes::OrderSheet>()->info.id.text, "sale-fresh");
    EXPECT_FALSE(app.isLoading());
    EXPECT_EQ(app.ui().currentScene->size(), below + 1) << "the paid checkout has left the stack";
    // A second result reaches nothing.
    network.clearLog();
    deliver(url);
    EXPECT_EQ(network.count("billValidAndUpdate"), 0);
    EXPECT_EQ(app.alert(), "");
    // The sheet has taken the checkout's place, so the second URL needs a new checkout with its
    // terms accepted again.
    if (imp_uid == "imp_77") {  // once more, from a new checkout
      app.pressBack();
      app.app().go(routes::Order{SaleInfo::read(Json::object(
          {{"id", "sale-1"}, {"content_id", "c-1"}, {"custom_name", "Mina"}, {"custom_tel", "1"}}))});
      app.rest();
      for (const char* key : {"please_conditions_cancel_purchase", "please_conditions_user_info_collector",
                              "please_conditions_user_info_other_transfer"}) {
        scrollTo(app.message(key));
        const Rect label = app.find(app.message(key))->bounds;
        // Taps beside the label and not on it: a label that starts at 40 is tapped at 26, halfway
        // down its height.
        app.tap(Point{label.left - 14, label.center().y});
        app.rest();
      }
    }
  }
}

TEST_F(PaymentRoad, AnythingButTheTextTrueIsAFailureThatIsToldOnce) {
  // The last query has no imp_success at all, which counts as a failure like the wrong values.
  for (const char* query : {"imp_success=false", "imp_success=TRUE", "imp_success=1", "imp_uid=imp_1"}) {
    SCOPED_TRACE(query);
    buy();
    deliver(std::string("rovido://pay_result?") + query);
    EXPECT_EQ(app.alert(), app.message("alert_fail_payment"));
    // The alert is closed before the same result is delivered again, so that a second one would be
    // noticed.
    app.press(app.message("yes"));
    EXPECT_EQ(network.count("billValidAndUpdate"), 0);
    EXPECT_FALSE(app.app().paymentRoad.isBilling());
    deliver(std::string("rovido://pay_result?") + query);
    EXPECT_EQ(app.alert(), "") << "the listener has gone";
    // The checkout stays open after a failure, which lets the next round buy from it again.
    EXPECT_EQ(app.topScreen(), "scenes.sc_order");
    EXPECT_FALSE(app.isLoading());
  }
}

TEST_F(PaymentRoad, AForgedResultChangesNothingAndTheRealOneStillCounts) {
  buy();
  // In turn: a wrong scheme, a wrong host, another wrong scheme and text that is no URL. None may
  // end the billing or raise the failure alert.
  for (const char* forged : {"https://pay_result?imp_success=true", "rovido://pay_done?imp_success=true",
                             "evil://pay_result?imp_success=true", "not a url"}) {
    deliver(forged);
    EXPECT_EQ(app.alert(), "") << forged;
  }
  // Coming back to the app without a result must not end the billing either.
  app.suspend();
  app.resume();
  EXPECT_EQ(network.count("billValidAndUpdate"), 0);
  EXPECT_TRUE(app.app().paymentRoad.isBilling());
  deliver(success);
  EXPECT_TRUE(sheetOpened());
}

TEST_F(PaymentRoad, AResumeWhileValidatingLeavesTheOverlayUpSoThatNothingBillsAgain) {
  buy();
  // Keeps the validation unanswered, so that the app is suspended and resumed after the result was
  // taken but before the sheet.
  network.hold("billValidAndUpdate");
  deliver(success);
  app.suspend();
  app.resume();
  app.rest();
  EXPECT_TRUE(app.isLoading());
  buy();
  EXPECT_EQ(network.count("bill"), 1) << "the overlay swallows the second tap";
  network.release("billValidAndUpdate");
  app.rest();
  EXPECT_TRUE(sheetOpened());
  EXPECT_FALSE(app.isLoading());
}

TEST_F(PaymentRoad, ASecondBillReplacesTheListenerSoOnlyTheNewestSaleIsValidated) {
  buy();
  app.pressBack();  // the page closes without a result, and the app hears nothing of it
  EXPECT_FALSE(app.phone().androidPage);
  EXPECT_FALSE(app.isLoading());
  // The second bill gets an id of its own, which shows whose listener takes the result.
  network.answer("bill", saleAnswer("sale-second"));
  buy();
  EXPECT_EQ(network.count("bill"), 2);
  deliver(success);
  // Two validations here would mean that the first listener was still waiting beside the second.
  EXPECT_EQ(network.count("billValidAndUpdate"), 1);
  EXPECT_EQ(network.last("billValidAndUpdate")["sale_id"], "sale-second");
}

TEST_F(PaymentRoad, AResultAfterTheCheckoutHasClosedIsStillValidatedAndItsSheetOpens) {
  buy();
  app.pressBack();  // closes the page
  // The second press closes the checkout itself, so from here on the road has to work without the
  // screen that started it.
  app.pressBack();
  EXPECT_EQ(app.topScreen(), "blank");
  deliver(success);
  EXPECT_EQ(network.count("billValidAndUpdate"), 1);
  EXPECT_TRUE(sheetOpened());
  EXPECT_FALSE(app.isLoading());
}

TEST_F(PaymentRoad, ARefusedValidationShowsTheServersWordsAndIsNotTriedAgain) {
  // Takes the place of the good answer set up for this request.
  network.refuse("billValidAndUpdate", "The payment was not found.");
  buy();
  deliver(success);
  EXPECT_EQ(app.alert(), "The payment was not found.");
  app.press(app.message("yes"));
  EXPECT_EQ(app.topScreen(), "scenes.sc_order");
  EXPECT_FALSE(app.isLoading());
  // The refusal has used up the result: delivering it again must not raise the count, and the sale
  // is never fetched.
  deliver(success);
  EXPECT_EQ(network.count("billValidAndUpdate"), 1);
  EXPECT_EQ(network.count("getSaleDetail"), 0);
}

// Passes another phone to the same setup. The desktop's GPS question is the one that SetUp
// answers.
class PaymentRoadOnTheDesktop : public PaymentRoad {
 protected:
  PaymentRoadOnTheDesktop() : PaymentRoad(Os::desktop) {}
};

TEST_F(PaymentRoadOnTheDesktop, OpensNoPageAndTakesTheOverlayDown) {
  buy();
  // The sale is still billed, although this phone has no page to open for it. With no page, the
  // overlay has to come down by another way than on Android.
  EXPECT_EQ(network.count("bill"), 1);
  EXPECT_FALSE(app.phone().androidPage);
  EXPECT_EQ(app.topScreen(), "scenes.sc_order");
  EXPECT_FALSE(app.isLoading());
}

class PaymentRoadOnAnIphone : public PaymentRoad {
 protected:
  PaymentRoadOnAnIphone() : PaymentRoad(Os::iphone) {}
};

TEST_F(PaymentRoadOnAnIphone, ShowsThePayPageInTheAppAndHandlesNoResult) {
  buy();
  // Here the page is a route of the app, so its title and address can be read from the route's
  // parameters.
  const auto* page = app.ui().currentScene->getParam<routes::Webview>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title, "결제");
  EXPECT_EQ(page->url, app.app().settings.payHost + "/?sale_id=sale-billed");
  EXPECT_FALSE(app.isLoading());
  // The same URL that starts the validation on Android must send no request here and must not
  // bring the overlay back.
  deliver(success);
  EXPECT_EQ(network.count("billValidAndUpdate"), 0);
  EXPECT_FALSE(app.isLoading());
}

}  // namespace
}  // namespace rovido
