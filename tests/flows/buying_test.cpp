// Buying and booking on the sample server, as a member on the desktop phone in its Android form: options at
// each depth, the booking form, checkout, the payment page by each way to pay, a failed, a left and a forged
// payment, a booking that the seller makes payable, and the history.
#include "api/sale_state.h"
#include "base/screen.h"
#include "harness/headless_phone.h"
#include "managers/scene_link.h"
#include "routes/order.h"
#include "support/checkout_steps.h"
#include "support/pay_page.h"
#include "support/test_app.h"

namespace rovido {
namespace {

struct Caller final : Owner {};

class Buying : public testing::Test {
 protected:
  explicit Buying(const harness::PhoneSetup& setup = {}) : app(setup) {}

  void SetUp() override {
    app.app().stores.APP_SETTING.is_phototoon_popup = false;
    app.launchAsMember();
  }

  void openContent(const std::string& id) {
    app.app().SL.moveScene(ElementType::content, {id});
    app.rest();
    ASSERT_EQ(app.topScreen(), "scenes.sc_content_detail");
  }

  // Picks one name at each level that the highlighted selector offers.
  void pick(const std::vector<std::string>& names) {
    if (!app.sees(app.message("sale_frame_total_price"))) app.press(app.message("label_buy"));
    for (const std::string& name : names) {
      app.press("icon_option_arrow_b.png");
      app.press(name);
    }
  }

  void scrollTo(const std::string& text) { checkout::scrollTo(app, text); }
  void typeInto(const std::string& placeholder, const std::string& text) {
    checkout::typeInto(app, placeholder, text);
  }

  // In checkout: the buyer, the way to pay and the three agreements, then `go_buy`.
  void checkOut(const std::string& payTypeKey, bool firstTime = true) {
    ASSERT_EQ(app.topScreen(), "scenes.sc_order");
    if (firstTime) {
      typeInto(app.message("placeholder_buyer_name"), "Mina Park");
      typeInto(app.message("placeholder_buyer_tel"), "010-2345-6789");
      checkout::acceptTheTerms(app);
      checkout::pressBoxOf(app, payTypeKey);
    }
    goBuy();
  }
  void goBuy() {
    scrollTo(app.message("go_buy"));
    app.press(app.message("go_buy"));
  }

  // The booking form, for a stay of two nights or a day of use.
  void fillBookingForm(bool stay) {
    ASSERT_TRUE(app.sees(app.message("necessary_input")));
    app.press(app.message("necessary_placeholder_checkin"));
    app.press("20");
    if (stay) {
      app.press(app.message("necessary_placeholder_checkout"));
      app.press("22");
    }
    for (const auto& [key, text] : {std::pair{"necessary_placeholder_leader_name", "Mina Park"},
                                    {"necessary_placeholder_leader_birth", "19950412"},
                                    {"necessary_placeholder_leader_tel", "01023456789"},
                                    {"necessary_placeholder_leader_numofpeople", "2"}}) {
      app.scrollTo(app.message(key));
      app.press(app.message(key));
      app.type(text);
      app.submit();
      app.rest();
    }
    app.scrollTo(app.message("next_step"));
    app.press(app.message("next_step"));
  }

  // Asks the server for the sale, as the screens do.
  SaleInfo fetch(const Id& id) {
    SaleInfo sale;
    app.app().RVN.getSaleDetail(
        id, {.owner = lifetime, .onOk = [&sale](const SaleInfo& fetched) { sale = fetched; }});
    app.rest();
    return sale;
  }

  void expectSheetOf(const SaleInfo& sale) {
    EXPECT_EQ(app.topScreen(), "scenes.sc_order_sheet");
    EXPECT_TRUE(app.sees(app.message(sale::headlineKey(sale)))) << sale.sale_state;
  }

  // The operator's page moves the sale on.
  void operatorMoves(const Id& sale, std::string_view state) {
    const RequestEvent answer =
        app.phone().browse({.method = HttpRequest::Method::POST,
                            .url = std::string(harness::HeadlessPhone::sampleOrigin) + "/operator",
                            .body = "sale_id=" + sale.text + "&move=" + std::string(state)});
    ASSERT_EQ(answer.status, 200) << answer.response;
  }

  TestApp app;
  harness::FakeTransport& network = app.network();
  Caller lifetime;
};

TEST_F(Buying, ABuyerPaysAtOnceByEachWayAndLandsOnTheSheet) {
  const std::pair<const char*, const char*> ways[] = {
      {"pay_type_card", "2"}, {"pay_type_transfer", "2"}, {"pay_type_vbank", "1.5"}};
  for (const auto& [way, state] : ways) {
    SCOPED_TRACE(way);
    openContent("pottery-class");
    pick({"Join a group", "Afternoon"});
    app.press(app.message("btn_pre_buy"));
    app.press(app.message("yes"));
    checkOut(way);
    const Id sale{network.last("bill")["sale_id"]};
    EXPECT_FALSE(app.isLoading()) << "the page is open and the overlay is down";
    answerPayPage(app, PageChoice::pay);
    const SaleInfo paid = fetch(sale);
    EXPECT_EQ(paid.sale_state, state);
    EXPECT_EQ(paid.total_price, 40000) << "the server's price of Afternoon, not the app's";
    expectSheetOf(paid);
    if (std::string_view(way) == "pay_type_vbank") {
      EXPECT_TRUE(paid.pg_info && paid.pg_info->vbank_num);
    }

    // Checkout is gone: back leads to the content.
    app.pressBack();
    EXPECT_EQ(app.topScreen(), "scenes.sc_content_detail");
    app.pressBack();
  }
}

TEST_F(Buying, EachDepthOfOptionsIsBookedThroughTheForm) {
  struct Case {
    const char* content;
    std::vector<std::string> names;
    bool stay;
    const char* main;
    const char* sub;
    double price;
  };
  const Case cases[] = {
      {"moon-gate-house",
       {"Ondol room", "Weekday", "With dinner"},
       true,
       "Ondol room",
       "Weekday, With dinner",
       0},
      {"moon-gate-house", {"Ondol room", "Weekend"}, true, "Ondol room", "Weekend", 0},
      {"surf-lesson", {"Group lesson"}, false, "Group lesson", "", 60000},
  };
  for (const Case& booking : cases) {
    SCOPED_TRACE(booking.content + (" " + booking.names.back()));
    openContent(booking.content);
    pick(booking.names);
    app.press(app.message("btn_after_buy"));
    fillBookingForm(booking.stay);
    app.rest();
    const SaleInfo sale = fetch(Id{network.last("getSaleDetail")["sale_id"]});
    ASSERT_EQ(sale.sale_info.size(), 1U);
    EXPECT_EQ(sale.sale_info[0].str_main_option, booking.main);
    EXPECT_EQ(sale.sale_info[0].str_sub_option, booking.sub);
    if (booking.price > 0) {
      EXPECT_EQ(sale.sale_info[0].price, booking.price);
    }
    EXPECT_EQ(sale.sale_state, "0");
    ASSERT_TRUE(sale.necessary_info);
    EXPECT_EQ(sale.necessary_info->leader_name, "Mina Park");
    expectSheetOf(sale);
    app.pressBack();
    EXPECT_EQ(app.topScreen(), "scenes.sc_content_detail");
    app.pressBack();
  }
}

TEST_F(Buying, ABookingIsPaidOnceTheSellerHasMadeItPayable) {
  openContent("stone-wall-pension");
  pick({"One night", "Weekend"});
  EXPECT_FALSE(app.sees(app.message("btn_pre_buy"))) << "a lodging only takes booking requests";
  app.press(app.message("btn_after_buy"));
  fillBookingForm(true);
  app.rest();
  const Id sale{network.last("getSaleDetail")["sale_id"]};
  app.scrollTo(app.message("complete"));
  EXPECT_FALSE(app.sees(app.message("go_buy"))) << "nothing to pay yet";
  operatorMoves(sale, "1");
  operatorMoves(sale, "2");

  // The sheet shows what it was opened with; the history fetches the sale again. The second back key hides
  // the purchase panel.
  for (int screen = 0; screen < 3; ++screen) app.pressBack();
  app.selectTab(5);
  app.press(app.message("booking_contents"));
  app.press("Stone Wall Cottages");
  expectSheetOf(fetch(sale));
  app.scrollTo(app.message("go_buy"));
  app.press(app.message("go_buy"));
  checkOut("pay_type_card");
  answerPayPage(app, PageChoice::pay);
  const SaleInfo paid = fetch(sale);
  EXPECT_EQ(paid.sale_state, "4");
  EXPECT_EQ(paid.custom_name, "Mina Park");
  expectSheetOf(paid);
  EXPECT_TRUE(app.sees("TICKET NO."));

  // Under the new sheet lies the old one, with the state that it was opened with.
  app.pressBack();
  EXPECT_EQ(app.topScreen(), "scenes.sc_order_sheet");
  app.scrollTo(app.message("go_buy"));
  EXPECT_TRUE(app.sees(app.message("go_buy")));
}

TEST_F(Buying, AFailedALeftAForgedAndARepeatedPaymentChangeNothing) {
  openContent("pottery-class");
  pick({"Join a group", "Morning"});
  app.press(app.message("btn_pre_buy"));
  app.press(app.message("yes"));
  checkOut("pay_type_card");
  const Id sale{network.last("bill")["sale_id"]};

  answerPayPage(app, PageChoice::fail);
  EXPECT_EQ(app.alert(), app.message("alert_fail_payment"));
  app.press(app.message("yes"));
  EXPECT_EQ(app.topScreen(), "scenes.sc_order");
  EXPECT_EQ(fetch(sale).sale_state, "1");

  // Leaving the page sends nothing back; the overlay is already down.
  goBuy();
  ASSERT_TRUE(app.phone().androidPage);
  app.pressBack();
  EXPECT_FALSE(app.phone().androidPage);
  EXPECT_FALSE(app.isLoading());
  EXPECT_EQ(network.count("billValidAndUpdate"), 0U);

  // A result that the page never issued is refused by the server.
  goBuy();
  app.openAppUrl("rovido://elsewhere?imp_success=true&imp_uid=made-up");
  app.rest();
  EXPECT_EQ(network.count("billValidAndUpdate"), 0U) << "not the payment's address";
  app.openAppUrl("rovido://pay_result?imp_success=true&imp_uid=made-up");
  app.rest();
  EXPECT_EQ(network.count("billValidAndUpdate"), 1U);
  EXPECT_NE(app.alert(), "");
  app.press(app.message("yes"));
  EXPECT_EQ(app.topScreen(), "scenes.sc_order");
  EXPECT_EQ(fetch(sale).sale_state, "1");

  // The real one, delivered twice, is validated once.
  goBuy();
  const std::string result = answerPayPage(app, PageChoice::pay);
  EXPECT_EQ(fetch(sale).sale_state, "2");
  expectSheetOf(fetch(sale));
  app.openAppUrl(result);
  app.rest();
  EXPECT_EQ(network.count("billValidAndUpdate"), 2U);
  EXPECT_EQ(app.alert(), "");
}

TEST_F(Buying, TheHistoryPagesThroughEverySaleNewestFirst) {
  const ContentInfo pottery = [&] {
    ContentInfo info;
    app.app().RVN.getContentDetail(
        {"pottery-class"}, {.owner = lifetime, .onOk = [&info](const ContentInfo& got) { info = got; }});
    app.rest();
    return info;
  }();
  for (int order = 0; order < 5; ++order) {
    app.app().RVN.order(pottery.id, {SaleItem{.selected_index = {1, 1}, .count = order + 1}}, true,
                        std::nullopt, {.owner = lifetime, .onOk = [](const SaleInfo&) {}});
    app.rest();
  }
  network.clearLog();
  app.selectTab(5);
  app.press(app.message("booking_contents"));
  EXPECT_EQ(network.last("getSaleList")["lastIndex"], "0");
  app.scrollTo("First Surf Lesson");
  app.wheel(screen().center(), {0, -screen().h * 4});
  app.rest();
  std::vector<std::string> pages;
  for (const harness::LoggedRequest& request : network.log()) {
    if (request.name == "getSaleList") pages.push_back(request["lastIndex"]);
  }
  // The second page brings the last two; a pull past them asks again and gets none.
  EXPECT_THAT(pages, testing::ElementsAre("0", "6", "8"));
  EXPECT_TRUE(app.sees("First Surf Lesson")) << "mina's oldest sale, on the second page";
}

}  // namespace
}  // namespace rovido

namespace rovido {
namespace {

// With `autoAdvanceBookingsSeconds` the sample server plays the seller, so that one person can try it all.
class BookingAlone : public Buying {
 protected:
  BookingAlone() : Buying({.autoAdvanceBookingsSeconds = 30}) {}
};

TEST_F(BookingAlone, ABookingBecomesPayableOnItsOwn) {
  openContent("surf-lesson");
  pick({"Private lesson"});
  app.press(app.message("btn_after_buy"));
  fillBookingForm(false);
  app.rest();
  const Id sale{network.last("getSaleDetail")["sale_id"]};
  EXPECT_EQ(fetch(sale).sale_state, "0");
  app.phone().clock.advance(31s);
  EXPECT_EQ(fetch(sale).sale_state, "1");
  app.phone().clock.advance(31s);
  EXPECT_EQ(fetch(sale).sale_state, "2");
}

}  // namespace
}  // namespace rovido
