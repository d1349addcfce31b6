// The order history: sales under their dates, page by page, each opening its order sheet.
#include "scenes/order/sale_list.h"
#include "routes/mypage.h"
#include "routes/order.h"
#include "support/paged_list_steps.h"
#include "support/test_app.h"

namespace rovido {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The tests fill this by position, as in {"s3", "2026-12-07", "4", "N", 2} for id, date, state,
// is_pre and rows. Two neighbouring strings swapped here would still compile and quietly change
// what each test sends.
struct Sale {
  std::string id;
  std::string date;
  std::string state = "2";
  std::string is_pre = "Y";
  int rows = 1;
};

// The first row gets an empty sub option and later rows get "Sub", so a sale with two rows covers
// both shapes of option text: "Main 1, " and "Main 2, Sub".
Json saleJson(const Sale& sale) {
  std::vector<Json> rows;
  for (int row = 1; row <= sale.rows; ++row) {
    rows.push_back(Json::object({{"str_main_option", "Main " + std::to_string(row)},
                                 {"str_sub_option", row == 1 ? "" : "Sub"},
                                 {"price", 1000},
                                 {"count", 1}}));
  }
  return Json::object({{"id", sale.id},
                       {"is_pre", sale.is_pre},
                       {"sale_state", sale.state},
                       {"state_name", "State of " + sale.id},
                       {"update_date", sale.date},
                       {"content_info", Json::object({{"id", "pottery"}, {"title", "Title of " + sale.id}})},
                       {"sale_info", Json::array(rows)}});
}

// The reply uses "sale_info" for its list of sales, and each sale uses the same key again for its
// own rows. With no sales the key is still there, holding an empty array.
Json page(const std::vector<Sale>& sales) {
  std::vector<Json> items;
  for (const Sale& sale : sales) items.push_back(saleJson(sale));
  return Json::object({{"sale_info", Json::array(items)}});
}

class SaleListTest : public testing::Test {
 protected:
  void SetUp() override {
    app.launchAsMember();
    // Drops what the launch sent, so the tests read only requests made after it.
    network.clearLog();
  }

  // The answer has to be in place before the route opens, because opening already asks for the
  // first page.
  void openWith(const std::vector<Sale>& first) {
    network.answer("getSaleList", page(first));
    app.open(routes::SaleList{});
  }
  // Gives the start index of each page request in the order sent, skipping other requests.
  std::vector<std::string> lastIndexes() const {
    std::vector<std::string> sent;
    for (const auto& request : network.log()) {
      if (request.name == "getSaleList") sent.push_back(request["lastIndex"]);
    }
    return sent;
  }
  // The text must be on view, since the result of the search is used unchecked.
  double centreOf(const std::string& text) const { return app.find(text)->bounds.center().y; }

  TestApp app;
  // Refers into app, so it must stay declared after it: members are initialised in order of
  // declaration.
  harness::FakeTransport& network = app.network();
};

TEST(SaleHistory, ASaleIsDatedWhenItBeginsItsAnswerOrAnOlderDay) {
  const auto entries = scenes::historyEntries({
      SaleInfo{.update_date = "2026-12-05"},
      SaleInfo{.update_date = "2026-12-05"},
      SaleInfo{.update_date = "2026-12-07"},
      SaleInfo{.update_date = "2026-12-01"},
  });
  std::vector<bool> dated;
  for (const auto& entry : entries) dated.push_back(entry.dated);
  // The second sale shares the day before it and the third is newer, so neither is dated. The 1st
  // is older than both days above it and gets its date.
  EXPECT_THAT(dated, ElementsAre(true, false, false, true));
}

TEST(SaleHistory, ACardIsItsLinesOneApartUnderTheTicketHead) {
  const auto card = [](const char* state, size_t lines) {
    return scenes::saleCardHeight({.sale_state = state, .sale_info = std::vector<SaleItem>(lines)});
  };
  // State "4" puts a head of 70 and a gap of 1 above the lines: 70 + 1 + 140 + 1 + 140 = 352.
  // State "2" has no head, so three lines give 420 + 2 = 422.
  EXPECT_DOUBLE_EQ(card("4", 2), 70_h + 1_h + 140_h + 1_h + 140_h);
  EXPECT_DOUBLE_EQ(card("2", 1), 140_h);
  EXPECT_DOUBLE_EQ(card("2", 3), 3 * 140_h + 2_h);
}

TEST_F(SaleListTest, TheMyPageRowOpensTheSalesUnderTheirDates) {
  network.answer("getSaleList", page({{"s1", "2026-12-05"},
                                      {"s2", "2026-12-05"},
                                      {"s3", "2026-12-07", "4", "N", 2},
                                      {"s4", "2026-12-01"}}));
  app.selectTab(5);
  app.press(app.message("booking_contents"));
  EXPECT_EQ(app.topScreen(), "scenes.sc_sale_list");
  EXPECT_THAT(lastIndexes(), ElementsAre("0"));
  EXPECT_TRUE(app.sees(app.message("booking_and_buy_list")));
  const auto texts = app.texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "2026-12-05"), 1);
  EXPECT_THAT(texts, Not(Contains("2026-12-07")));
  // The ticket number shows the id in capitals, s3 becoming S3.
  EXPECT_THAT(texts, Contains("TICKET NO. S3"));
  EXPECT_THAT(texts, Contains("Main 1, "));  // one level ends in its separator
  EXPECT_THAT(texts, Contains("Main 2, Sub"));
  EXPECT_THAT(texts, Contains("State of s1"));
  EXPECT_TRUE(app.sees("Title of s1"));
  // Both cards have one line and no date between them, so their centres lie one card height plus
  // the list gap apart.
  EXPECT_NEAR(centreOf("Title of s2") - centreOf("Title of s1"), 140_h + SCALE::SCROLL_CONTENT_GAP, 0.5);
  EXPECT_FALSE(app.sees("img_none_chat_list.png"));
  EXPECT_FALSE(app.isLoading());
}

TEST_F(SaleListTest, AnEmptyFirstPageShowsTheEmptyStateUntilAPageBringsSales) {
  openWith({});
  EXPECT_TRUE(app.sees("livechat/img_none_chat_list.png"));
  EXPECT_TRUE(app.sees(app.message("booking_contents_empty")));

  network.answer("getSaleList", page({{"s1", "2026-12-05"}}));
  pullAtTheEnd(app);
  app.rest();
  // With no sale shown yet, the second request starts from 0 again.
  EXPECT_THAT(lastIndexes(), ElementsAre("0", "0"));
  EXPECT_TRUE(app.sees("Title of s1"));
  EXPECT_FALSE(app.sees("img_none_chat_list.png"));
  EXPECT_FALSE(app.sees(app.message("booking_contents_empty")));
}

TEST_F(SaleListTest, LaterPagesContinueAfterTheSalesShownAndDateTheirFirstSale) {
  openWith({{"s1", "2026-12-05"}, {"s2", "2026-12-05"}, {"s3", "2026-12-01"}});
  network.answer("getSaleList", page({{"s4", "2026-12-01"}}));
  pullAtTheEnd(app);
  app.rest();
  EXPECT_THAT(lastIndexes(), ElementsAre("0", "3"));
  const auto texts = app.texts();
  // s4 has the same day as s3 above it, yet the date appears a second time because it opens a new
  // page.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "2026-12-01"), 2);

  network.answer("getSaleList", page({}));
  pullAtTheEnd(app);
  app.rest();
  network.answer("getSaleList", page({}));
  pullAtTheEnd(app);
  app.rest();
  // The index is the number of sales shown: 3, then 4. An empty page leaves it at 4 and does not
  // stop later pulls from asking again.
  EXPECT_THAT(lastIndexes(), ElementsAre("0", "3", "4", "4"));
  EXPECT_FALSE(app.sees(app.message("booking_contents_empty")));
  EXPECT_FALSE(app.isLoading());
}

TEST_F(SaleListTest, APullWhileAPageLoadsSendsNothing) {
  openWith({{"s1", "2026-12-05"}});
  // Holding the answer keeps the first pull's page loading while the second pull arrives.
  network.hold("getSaleList");
  pullAtTheEnd(app);
  pullAtTheEnd(app);
  EXPECT_THAT(lastIndexes(), ElementsAre("0", "1"));
  EXPECT_TRUE(app.isLoading());
  network.release("getSaleList");
  app.rest();
  EXPECT_FALSE(app.isLoading());
}

TEST_F(SaleListTest, ATapOpensTheFreshSaleOfAKnownStateOnly) {
  // The state "0" makes the first sale's tap do nothing, while "3.50" lets the second one open.
  openWith({{"odd", "2026-12-05", "0", "Y"}, {"s2", "2026-12-04", "3.50", "N"}});
  app.press("Title of odd");
  EXPECT_EQ(network.count("getSaleDetail"), 0u);
  EXPECT_EQ(app.topScreen(), "scenes.sc_sale_list");

  // The detail differs from the listed sale in state and date, so finding "4" on the sheet shows
  // it was filled from this answer and not from the list.
  network.answer("getSaleDetail", Json::object({{"sale_info", saleJson({"s2", "2026-12-06", "4", "N"})}}));
  app.press("Title of s2");
  EXPECT_EQ(network.last("getSaleDetail")["sale_id"], "s2");
  const auto* sheet = app.ui().currentScene->getParam<routes::OrderSheet>();
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->info.sale_state, "4");
  EXPECT_EQ(app.ui().currentScene->top()->entry().transAnim, Transition::upOveray);
  EXPECT_FALSE(app.isLoading());

  app.pressBack();
  EXPECT_EQ(app.topScreen(), "scenes.sc_sale_list");
  EXPECT_TRUE(app.sees("State of s2"));  // as it was
  // The one request is from the opening; coming back does not load the list again.
  EXPECT_EQ(network.count("getSaleList"), 1u);
}

}  // namespace
}  // namespace rovido
