// The older purchase panel on its own screen, as a member meets it: two option levels, rows by name shown
// newest first and sent oldest first, the information dialog and the road to the order.
#include "harness/headless_phone.h"
#include "routes/older.h"
#include "routes/order.h"
#include "support/blank_screen.h"
#include "ui/format.h"

namespace rovido {
namespace {

// Leaves sub_option out altogether when there are no subs, so a plain node has no such key instead
// of an empty array. Passing Json() as the state stands for a node without a usable state.
Json node(const std::string& name, Json price, std::vector<Json> subs = {}, Json state = true) {
  Json::Members members{{"name", name}, {"price", std::move(price)}, {"state", std::move(state)}};
  if (!subs.empty()) members.emplace_back("sub_option", Json::array(subs));
  return Json::object(members);
}

// A boat trip: seats of two kinds, a tour whose second seat has no state, one sold out below, and two seats
// of one name.
std::vector<Json> tripOptions() {
  // Prices come as numbers and as text, and the states that let a node be picked come as true, 1
  // and "Y"; the tests below rely on this mix. A row's price is the sum of its two levels: Deck
  // with Adult is 10000 + 2000 = 12000, Deck with Child 10000 - 3000 = 7000, Tour with Morning
  // 20000 + 5000 = 25000.
  return {node("Deck", 10000, {node("Adult", 2000), node("Child", "-3000", {}, 1)}),
          node("Tour", "20000", {node("Morning", 5000), node("Evening", 7000, {}, Json())}, "Y"),
          node("Sold out", 1000, {node("Gone", 0, {}, false), node("Also gone", 0, {}, Json())}),
          node("Cabin", 30000, {node("Window", 1000), node("Window", 4000)}),
          node("Closed", 1000, {}, false),
          node("Plain", 500)};
}

struct Panel {
  Json sale_type = 3;
  bool is_needs = false;
};

class OlderPanel : public testing::Test {
 protected:
  explicit OlderPanel(harness::PhoneSetup setup = {}) : app(setup), network(app.network()) {}

  // Launches, prepares the answers and opens the panel's host screen. The log is cleared last, so
  // what network.last() and network.count() report afterwards comes from the test's own steps.
  void openHost(const Panel& panel = {}, bool member = true) {
    member ? app.launchAsMember() : app.launch();
    standInFor<routes::Order, routes::OrderSheet>(app);
    // The two answers carry the same id but different state names, which lets a test tell whose
    // data reached the order screen.
    network.answer("order", sale("sale-1", "Ordered"));
    network.answer("getSaleDetail", sale("sale-1", "In full"));
    Json::Members params{{"sale_option", Json::array(tripOptions())},
                         {"is_needs", panel.is_needs},
                         {"placeholder", "Names of all on board"},
                         {"content_id", "boat-trip"}};
    if (!panel.sale_type.isAbsent()) params.emplace_back("sale_type", panel.sale_type);
    app.openScreen("managers.SaleFrameManager", Json::object(params));
    app.rest();
    ASSERT_EQ(app.topScreen(), "managers.SaleFrameManager");
    network.clearLog();
  }
  void openPanel(const Panel& panel = {}) {
    openHost(panel);
    app.press(app.message("label_buy"));
  }

  static Json sale(const std::string& id, const std::string& state_name) {
    return Json::object({{"sale_info", Json::object({{"id", id}, {"state_name", state_name}})}});
  }
  // Both points are counted up from the bottom edge: 130 + 490 - 60 = 560 units for the main
  // selector and 130 + 490 - 140 = 480 for the second one.
  Point mainOption() const { return {screen().centerX, screen().h - 130_h - 490_h + 60_h}; }
  Point subOption() const { return {screen().centerX, screen().h - 130_h - 490_h + 140_h}; }
  void pick(const std::string& main, const std::string& sub) {
    app.tap(mainOption());
    app.rest();
    app.press(main);
    app.tap(subOption());
    app.rest();
    app.press(sub);
  }
  // The top of the highest row text of that name, in the rows' view.
  std::optional<double> rowTop(const std::string& text) const {
    std::optional<double> top;
    for (const auto& seen : app.seen()) {
      // The selectors show the picked names too. They sit 560 and 480 units above the bottom, so
      // the limit of 130 + 300 = 430 keeps them out and leaves the rows.
      const bool inRows = seen.bounds.top >= screen().h - 130_h - 300_h;
      if (seen.label == text && inRows && (!top || seen.bounds.top < *top)) top = seen.bounds.top;
    }
    return top;
  }
  // By a tap on its header.
  void closeList() {
    // This is 130 + 490 - 30 - 27 = 563 units above the bottom, three units from mainOption(), so
    // call it while a list is open.
    app.tap(Point{screen().centerX, screen().h - 130_h - 490_h + 30_h + 27_h});
    app.rest();
  }
  std::string price(double amount) const { return convertPrice(app.app().translate, amount); }
  Json sentRows() const { return Json::decode(network.last("order")["sale_data"]); }
  std::string sentInfo() const { return network.last("order")["necessary_info"]; }
  bool asks() const { return app.sees(app.message("order_required_submit")); }
  size_t backActions() const { return app.app().topScreen()->backActionCount(); }

  TestApp app;
  harness::FakeTransport& network;
};

TEST_F(OlderPanel, RowsAreShownNewestFirstAndSentOldestFirstByName) {
  openPanel({.sale_type = "2"});
  EXPECT_TRUE(app.sees(price(0)));
  pick("Deck", "Adult");
  // The next second-level node of the same main node makes a row at once.
  app.tap(subOption());
  app.rest();
  app.press("Child");
  // Each row lies over the one below it by one unit, the newest at the top.
  ASSERT_TRUE(rowTop("Child") && rowTop("Adult"));
  EXPECT_NEAR(*rowTop("Adult") - *rowTop("Child"), 180_h - 1, 0.01);
  pick("Tour", "Morning");
  EXPECT_TRUE(app.sees("+" + price(25000)));
  EXPECT_LT(*rowTop("Tour"), *rowTop("Deck"));
  // With three rows the total is looked for after scrolling down, and the view then goes back up
  // so that the first plus button is the newest row's.
  app.wheel({screen().centerX, screen().h - 300_h}, {0, -screen().h});
  app.rest();
  EXPECT_TRUE(app.sees(price(12000 + 7000 + 25000)));
  app.wheel({screen().centerX, screen().h - 300_h}, {0, screen().h});
  app.rest();

  app.press("btn_add_a.png");  // the newest row's
  // The row's own price follows its counter, 2 x 25000; the total would be 69000.
  EXPECT_TRUE(app.sees(price(50000)));
  app.press(app.message("btn_after_buy"));
  EXPECT_FALSE(asks());
  const Json rows = sentRows();
  ASSERT_EQ(rows.items().size(), 3u);
  EXPECT_EQ(rows.items()[0].encode(), R"({"count":1,"main":"Deck","price":12000,"sub":"Adult"})");
  EXPECT_EQ(rows.items()[1]["price"].number(), 7000);
  EXPECT_EQ(rows.items()[2]["sub"].text(), "Morning");
  EXPECT_EQ(rows.items()[2]["count"].number(), 2);
  EXPECT_EQ(network.last("order")["is_pre"], "N");
  EXPECT_EQ(network.last("order")["content_id"], "boat-trip");
  EXPECT_EQ(sentInfo(), R"("-")");
  // "In full" comes from the getSaleDetail answer, so the sheet opens with the detail fetched
  // after the order and not with the order's own answer.
  EXPECT_EQ(app.ui().currentScene->getParam<routes::OrderSheet>()->info.state_name, "In full");
  EXPECT_FALSE(app.isLoading());
}

TEST_F(OlderPanel, WhatCanBeChosenAndEqualNamesAreOneRow) {
  openPanel();
  app.tap(mainOption());
  app.rest();
  EXPECT_TRUE(app.sees("+" + price(10000)));
  // Closed is off by its own state. Sold out is on itself, but neither of its children can be
  // picked, the one being false and the other without state, and that greys it as well.
  for (const char* grey : {"Sold out", "Closed"}) {
    app.press(grey);
    EXPECT_TRUE(app.sees("Deck")) << grey << ": the list stays open";
  }
  app.press("Tour");
  app.tap(subOption());
  app.rest();
  app.press("Evening");
  EXPECT_TRUE(app.sees("Morning")) << "a node without state is grey";
  closeList();

  pick("Cabin", "Window");
  app.tap(subOption());
  app.rest();
  // The lower of the two in the list.
  std::vector<Point> windows;
  for (const auto& seen : app.seen()) {
    if (seen.label == "Window") windows.push_back(seen.bounds.center());
  }
  ASSERT_GE(windows.size(), 2u);
  // The two Window nodes differ in price, 31000 against 34000 with the Cabin, but a pair of names
  // already in the rows is refused with an alert.
  app.tap(std::ranges::max(windows, {}, &Point::y));
  app.rest();
  EXPECT_EQ(app.alert(), app.message("already_same_option_added"));
  app.press(app.message("yes"));
  const auto rows =
      std::ranges::count_if(app.seen(), [](const auto& seen) { return seen.label.ends_with("btn_x_a.png"); });
  EXPECT_EQ(rows, 1);
  // The selectors keep what was picked.
  EXPECT_TRUE(app.sees("Cabin"));

  // A main node without a second level makes no row.
  app.tap(mainOption());
  app.rest();
  app.press("Plain");
  app.tap(subOption());
  app.rest();
  closeList();
  EXPECT_EQ(
      std::ranges::count_if(app.seen(), [](const auto& seen) { return seen.label.ends_with("btn_x_a.png"); }),
      1);
}

TEST_F(OlderPanel, RemovingARowFadesItAndTheTotalFollows) {
  openPanel();
  pick("Deck", "Adult");
  app.press("btn_x_a.png");
  EXPECT_FALSE(app.sees("btn_x_a.png"));
  EXPECT_TRUE(app.sees(price(0)));
  // With no rows left, pressing the button sends no order.
  app.press(app.message("btn_after_buy"));
  EXPECT_EQ(network.count("order"), 0u);
}

TEST_F(OlderPanel, TheDialogAsksForTheTextWhichGoesAsAJsonString) {
  openPanel({.is_needs = true});
  pick("Deck", "Adult");
  app.press(app.message("btn_pre_buy"));
  app.press(app.message("yes"));
  ASSERT_TRUE(asks());
  EXPECT_TRUE(app.sees("Names of all on board"));
  app.press(app.message("order_required_submit"));
  EXPECT_EQ(app.alert(), app.message("please_input_order_required"));
  app.press(app.message("yes"));
  EXPECT_TRUE(asks());
  EXPECT_EQ(network.count("order"), 0u);

  // The text is put straight into the first visible native input; at(0) throws if there is none.
  // Its quotes test the escaping, since one decoding must give back exactly this text.
  app.phone().widgets.visibleWidgets().at(0)->text = "Mina \"Kim\", 2 people";
  app.press(app.message("order_required_submit"));
  EXPECT_FALSE(asks());
  EXPECT_EQ(Json::decode(sentInfo()).text(), "Mina \"Kim\", 2 people");
  EXPECT_TRUE(Json::decode(sentInfo()).isText());
  EXPECT_EQ(network.last("order")["is_pre"], "Y");
  EXPECT_EQ(app.topScreen(), "scenes.sc_order");
}

TEST_F(OlderPanel, ATapBesideTheDialogClosesItAndItsBackKeyActionStaysToDoNothing) {
  openPanel({.sale_type = 2, .is_needs = true});
  pick("Deck", "Adult");
  EXPECT_EQ(backActions(), 1u);
  app.press(app.message("btn_after_buy"));
  ASSERT_TRUE(asks());
  EXPECT_EQ(backActions(), 2u);
  app.tap(Point{screen().centerX, 100_h});
  app.rest();
  EXPECT_FALSE(asks());
  EXPECT_EQ(network.count("order"), 0u);
  EXPECT_EQ(backActions(), 2u);
  // The stale action takes the first press; the second hides the panel.
  app.pressBack();
  EXPECT_TRUE(app.sees("Adult"));
  EXPECT_EQ(backActions(), 1u);
  app.pressBack();
  EXPECT_EQ(backActions(), 0u);
  EXPECT_EQ(app.topScreen(), "managers.SaleFrameManager");

  // The rows outlive hiding the panel: the buy button raises the dialog again without a new pick.
  // Closed by the back key this time, the dialog uses up its own action and the panel's remains.
  app.press(app.message("label_buy"));
  app.press(app.message("btn_after_buy"));
  app.pressBack();
  EXPECT_FALSE(asks());
  EXPECT_EQ(backActions(), 1u);
  EXPECT_EQ(network.count("order"), 0u);
}

TEST_F(OlderPanel, TheTabAndTheBackKeyHideThePanel) {
  openPanel();
  // A hidden panel may still be found with its texts, so it counts as showing only while the
  // text's lower edge is above the bottom of the screen.
  const auto panelShows = [&] {
    const auto option = app.find(app.message("choose_select_option"));
    return option && option->bounds.bottom < screen().h;
  };
  EXPECT_TRUE(panelShows());
  app.tap(mainOption());
  app.rest();
  closeList();
  EXPECT_FALSE(app.sees("Deck"));
  app.press("btn_option_hide.png");
  EXPECT_FALSE(panelShows());
  EXPECT_EQ(backActions(), 0u);
  app.press(app.message("label_buy"));
  EXPECT_TRUE(panelShows());
  app.pressBack();
  EXPECT_FALSE(panelShows());
  EXPECT_EQ(app.topScreen(), "managers.SaleFrameManager");
}

TEST_F(OlderPanel, AGuestGetsTheGate) {
  openHost({}, false);
  app.press(app.message("label_buy"));
  EXPECT_EQ(app.topScreen(), "scenes.sc_login");
  app.pressBack();
  EXPECT_EQ(backActions(), 0u);
}

struct SaleTypeCase {
  Json sale_type;
  std::optional<std::string> left;  // what a tap on each half of the bottom bar sends, if anything
  std::optional<std::string> right;
};

// WithParamInterface adds the parameter alone; the fixture already derives from testing::Test, and
// TestWithParam would bring in a second one.
class OlderButtons : public OlderPanel, public testing::WithParamInterface<SaleTypeCase> {};

TEST_P(OlderButtons, FollowTheSaleType) {
  const SaleTypeCase& c = GetParam();
  openPanel({.sale_type = c.sale_type});
  pick("Deck", "Adult");
  // A single button spans both points, so both taps hit it; with two buttons each point hits its
  // own.
  for (const auto& [x, expected] :
       {std::pair{screen().w / 4, c.left}, std::pair{screen().w * 3 / 4, c.right}}) {
    network.clearLog();
    app.tap(Point{x, screen().h - 65_h});
    app.rest();
    if (app.sees("icon_warning.png")) app.press(app.message("yes"));
    if (expected) {
      EXPECT_EQ(network.last("order")["is_pre"], *expected);
      app.pressBack();
    } else {
      EXPECT_EQ(network.count("order"), 0u);
    }
  }
}

// Numbers and texts both work as a sale type here, and an absent one behaves like 3: the left half
// sends a direct purchase, the right half a booking request.
INSTANTIATE_TEST_SUITE_P(SaleTypes, OlderButtons,
                         testing::Values(SaleTypeCase{1, "Y", "Y"}, SaleTypeCase{"2", "N", "N"},
                                         SaleTypeCase{3, "Y", "N"}, SaleTypeCase{Json(), "Y", "N"},
                                         SaleTypeCase{"4", {}, {}}));

// Buying is not for Android alone here.
TEST(OlderPanelOnAnIphone, BuysToo) {
  // Nothing is ordered here, so no answers are prepared; the check is that the button is live and
  // opens the panel.
  TestApp app({.phone = Os::iphone});
  app.launchAsMember();
  app.openScreen("managers.SaleFrameManager",
                 Json::object({{"sale_option", Json::array(tripOptions())}, {"content_id", "boat-trip"}}));
  app.rest();
  app.press(app.message("label_buy"));
  EXPECT_TRUE(app.sees(app.message("choose_select_option")));
  EXPECT_FALSE(app.sees(app.message("label_buy_wait")));
}

}  // namespace
}  // namespace rovido
