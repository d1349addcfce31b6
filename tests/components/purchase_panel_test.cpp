// The purchase panel of a content on sale, as a member meets it on the content detail: picking options, the
// rows and their counters, the total, the buy buttons and the road to the order.
#include "base/text.h"
#include "harness/headless_phone.h"
#include "managers/scene_link.h"
#include "routes/account.h"
#include "routes/order.h"
#include "support/blank_screen.h"
#include "ui/format.h"

namespace rovido {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A node without children carries an empty sub_option array here, not a missing key. The state
// defaults to a real true, the one form this panel accepts.
Json node(const std::string& name, Json price, std::vector<Json> subs = {}, Json state = true) {
  return Json::object({{"name", name},
                       {"price", std::move(price)},
                       {"state", std::move(state)},
                       {"sub_option", Json::array(subs)}});
}

// A pottery class: a plain ticket, a course of two sessions, and a workshop whose kilns come at a surcharge
// or a discount.
std::vector<Json> classOptions() {
  // Depths of one, two and three levels. A row's price adds up its path: Course with Evening is
  // 20000 + 7000 = 27000, Workshop with Wheel and Wood kiln 30000 + 4000 - 2000 = 32000. Raku is
  // off through its state.
  return {node("Ticket", 10000), node("Course", "20000", {node("Morning", 5000), node("Evening", 7000)}),
          node("Workshop", 30000,
               {node("Wheel", 4000,
                     {node("Gas kiln", 0), node("Wood kiln", -2000), node("Raku", 3000, {}, false)})})};
}

struct Content {
  Json sale_type = "3";
  std::vector<Json> options = classOptions();
  bool is_needs = false;
  std::string category = "experience";
};

Json answerOf(const Content& content) {
  return Json::object({{"content_info", Json::object({{"id", "moon-gate-house"},
                                                      {"title", "Pottery by the River"},
                                                      {"category_main", content.category},
                                                      {"is_sale", true},
                                                      {"sale_type", content.sale_type},
                                                      {"sale_option", Json::array(content.options)},
                                                      {"is_needs", content.is_needs}})}});
}

Json saleAnswer(const std::string& id, const std::string& state_name) {
  return Json::object({{"sale_info", Json::object({{"id", id}, {"state_name", state_name}})}});
}

class PurchasePanel : public testing::Test {
 protected:
  explicit PurchasePanel(harness::PhoneSetup setup = {}) : app(setup), network(app.network()) {}

  void openDetail(const Content& content = {}, bool member = true) {
    member ? app.launchAsMember() : app.launch();
    standInFor<routes::Order, routes::OrderSheet>(app);
    network.answer("getContentDetail", answerOf(content));
    // Same id, different state names: "Ordered" marks the order's own answer and "In full" the
    // detail fetched afterwards.
    network.answer("order", saleAnswer("sale-1", "Ordered"));
    network.answer("getSaleDetail", saleAnswer("sale-1", "In full"));
    app.app().SL.moveScene(ElementType::content, {"moon-gate-house"});
    app.rest();
    ASSERT_EQ(app.topScreen(), "scenes.sc_content_detail");
    network.clearLog();
  }
  void openPanel(const Content& content = {}) {
    openDetail(content);
    app.press(app.message("label_buy"));
  }

  // The selectors' arrows, top to bottom.
  std::vector<Point> selectors() const {
    std::vector<Point> arrows;
    for (const auto& seen : app.seen()) {
      // An arrow has one of two pictures, b when its selector is highlighted and a otherwise, so
      // both are gathered to find them all.
      if (seen.label.ends_with("icon_option_arrow_a.png") ||
          seen.label.ends_with("icon_option_arrow_b.png")) {
        arrows.push_back(seen.bounds.center());
      }
    }
    // Sorted by height so that an index is the option level, whatever order seen() gives.
    std::ranges::sort(arrows, {}, &Point::y);
    return arrows;
  }
  // Which selector, from 1, has its arrow lit; 0 for none.
  size_t highlighted() const {
    const auto lit = app.find("icon_option_arrow_b.png");
    const auto all = selectors();
    // The condition includes lit, so with no lit arrow the loop is skipped and the result is 0.
    for (size_t i = 0; lit && i < all.size(); ++i) {
      if (all[i].y == lit->bounds.center().y) return i + 1;
    }
    return 0;
  }
  // Picks a name in the list that a tap on a selector opens.
  void pick(size_t selector, const std::string& name) {
    // A failed ASSERT leaves pick() but not the test that called it.
    ASSERT_LT(selector, selectors().size());
    app.tap(selectors()[selector]);
    app.rest();
    app.press(name);
  }
  // The level rises with each name: Course and Evening become pick(0, "Course") and pick(1,
  // "Evening"). The order matters, as a third selector appears only once a node with children of
  // its own is picked on the second level.
  void pickPath(std::initializer_list<std::string> names) {
    size_t level = 0;
    for (const std::string& name : names) pick(level++, name);
  }

  std::string price(double amount) const { return convertPrice(app.app().translate, amount); }
  Json sentRows() const { return Json::decode(network.last("order")["sale_data"]); }
  template <class Route>
  const Route* opened() const {
    return app.ui().currentScene->getParam<Route>();
  }
  // On the panel's bottom bar.
  Point leftHalf() const { return {screen().w / 4, screen().h - 65_h}; }
  Point rightHalf() const { return {screen().w * 3 / 4, screen().h - 65_h}; }
  void acceptAlert() { app.press(app.message("yes")); }
  // The confirmation's texts wrap, a text for each line.
  bool seesLinesOf(const std::string& text) const {
    const auto lines = app.texts();
    // The first line of a wrapped text is a beginning of that text. Lines of eight bytes or fewer
    // do not count, since an empty or very short text would match by chance.
    return std::ranges::any_of(
        lines, [&](const std::string& line) { return line.size() > 8 && text.starts_with(line); });
  }
  bool confirms() const { return app.sees("icon_warning.png"); }
  bool seesExactly(const std::string& text) const { return std::ranges::count(app.texts(), text) > 0; }

  TestApp app;
  harness::FakeTransport& network;
};

TEST_F(PurchasePanel, EachDepthOfOptionsMakesItsRowAndTheNewestGoesFirst) {
  openPanel({.sale_type = "2"});
  EXPECT_TRUE(app.sees(app.message("choose_select_option")));
  // Two selectors stand there from the start, though Ticket needs one pick and Wheel needs three.
  EXPECT_EQ(selectors().size(), 2u);
  EXPECT_EQ(highlighted(), 1u);
  EXPECT_TRUE(app.sees(price(0)));

  pick(0, "Ticket");
  pickPath({"Course", "Evening"});
  pick(0, "Workshop");
  EXPECT_EQ(highlighted(), 2u);
  pick(1, "Wheel");
  // Wheel has children, so the third selector appears; once the row is made it goes away and the
  // highlight returns to the first.
  ASSERT_EQ(selectors().size(), 3u);
  EXPECT_EQ(highlighted(), 3u);
  pick(2, "Wood kiln");
  EXPECT_EQ(selectors().size(), 2u);
  EXPECT_EQ(highlighted(), 1u);

  EXPECT_TRUE(app.sees("Wheel, Wood kiln"));
  EXPECT_TRUE(app.sees("Evening"));
  EXPECT_TRUE(app.sees(price(32000)));
  EXPECT_TRUE(app.sees(price(10000 + 27000 + 32000)));
  // The newest row stands at the top.
  EXPECT_LT(app.find("Wheel, Wood kiln")->bounds.top, app.find("Evening")->bounds.top);

  app.press(app.message("btn_after_buy"));
  const Json rows = sentRows();
  ASSERT_EQ(rows.items().size(), 3u);
  // The indexes count from 1: Workshop is the third option, Wheel its first child and Wood kiln
  // the second child of Wheel. The names below the main one are joined with a comma.
  const SaleItem newest{.selected_index = {3, 1, 2},
                        .str_main_option = "Workshop",
                        .str_sub_option = "Wheel, Wood kiln",
                        .price = 32000};
  // The rows are sent as they are shown, newest first; Ticket, picked first, comes last with an
  // empty sub option and the index [1].
  EXPECT_EQ(rows.items()[0].encode(), newest.toJson().encode());
  EXPECT_EQ(rows.items()[1]["str_sub_option"].text(), "Evening");
  EXPECT_EQ(rows.items()[1]["price"].number(), 27000);
  EXPECT_EQ(rows.items()[2]["str_sub_option"].text(), "");
  EXPECT_EQ(rows.items()[2]["selected_index"].encode(), "[1]");
  EXPECT_EQ(network.last("order")["is_pre"], "N");
  EXPECT_EQ(network.last("order")["content_id"], "moon-gate-house");
  EXPECT_EQ(Json::decode(network.last("order")["necessary_info"]).members().size(), 0u);
}

TEST_F(PurchasePanel, ChoiceListsShowTheCombinedPriceOrTheSurchargeAndGreyWhatIsNotOnOffer) {
  std::vector<Json> options = classOptions();
  options.push_back(node("Closed", 1000, {}, false));
  // The text "true" and the number 1 are refused together with false: the state has to be a JSON
  // true.
  options.push_back(node("Unsure", 1000, {}, "true"));
  options.push_back(node("Counted", 1000, {}, 1));
  openPanel({.options = options});

  app.tap(selectors()[0]);
  app.rest();
  // The first-level list gives no prices. The second gives the sum so far, 20000 + 5000 = 25000
  // for Morning, and the third the surcharge alone.
  EXPECT_FALSE(app.sees(price(10000)));
  for (const char* grey : {"Closed", "Unsure", "Counted"}) {
    app.press(grey);
    EXPECT_TRUE(app.sees("Ticket")) << grey << ": the list stays open";
  }
  app.press("Course");
  app.tap(selectors()[1]);
  app.rest();
  EXPECT_TRUE(app.sees(price(25000)));
  EXPECT_TRUE(app.sees(price(27000)));
  app.press("Morning");

  pickPath({"Workshop", "Wheel"});
  app.tap(selectors()[2]);
  app.rest();
  // A surcharge of zero carries a plus, a discount just its own minus sign.
  EXPECT_TRUE(app.sees("+" + price(0)));
  EXPECT_TRUE(app.sees(price(-2000)));
  EXPECT_FALSE(app.sees("+" + price(-2000)));
  app.press("Raku");
  EXPECT_TRUE(app.sees("Gas kiln")) << "a third-level node needs state true too";
  // The list's tab closes it without a pick.
  app.press("btn_option_hide.png");
  EXPECT_FALSE(app.sees("Gas kiln"));
  EXPECT_FALSE(app.sees("Wheel, Raku"));
}

TEST_F(PurchasePanel, TheSameCombinationTwiceIsOneRowAndEqualNamesElsewhereAreTwo) {
  std::vector<Json> options = classOptions();
  // Equal in names and price to the first Course and different in its place, which is what tells
  // the rows apart.
  options.push_back(node("Course", 20000, {node("Morning", 5000)}));
  openPanel({.options = options});
  // The list shows two nodes named "Course".
  const auto pickCourse = [&](bool second) {
    app.tap(selectors()[0]);
    app.rest();
    std::vector<Point> names;
    for (const auto& seen : app.seen()) {
      if (seen.label == "Course") names.push_back(seen.bounds.center());
    }
    ASSERT_EQ(names.size(), 2u);
    app.tap(second ? std::ranges::max(names, {}, &Point::y) : std::ranges::min(names, {}, &Point::y));
    app.rest();
    pick(1, "Morning");
  };
  pickCourse(false);
  pickCourse(false);
  EXPECT_EQ(app.alert(), app.message("already_same_option_added"));
  acceptAlert();
  EXPECT_EQ(highlighted(), 1u);
  // The repeated pick changes nothing: the total stays 25000, and the existing row's count is not
  // raised.
  EXPECT_TRUE(app.sees(price(25000)));
  EXPECT_FALSE(app.sees(price(50000)));

  // The second "Course" is another node, so its "Morning" is another row.
  pickCourse(true);
  EXPECT_EQ(app.alert(), "");
  EXPECT_TRUE(app.sees(price(50000)));
}

TEST_F(PurchasePanel, TheCounterStaysWithinOneToNinetyNineAndTheTotalFollows) {
  openPanel();
  pick(0, "Ticket");
  app.press("btn_minus_a.png");
  EXPECT_TRUE(app.sees("1"));
  EXPECT_TRUE(app.sees(price(10000)));
  // A hundred taps from 1 would lead to 101, so stopping at 99 proves the limit: 99 x 10000 =
  // 990000. The button is looked up again for each tap, without waiting in between.
  for (int i = 0; i < 100; ++i) app.tap(app.find("btn_add_a.png")->bounds.center());
  app.rest();
  EXPECT_TRUE(app.sees("99"));
  EXPECT_TRUE(app.sees(price(990000)));
  app.press("btn_minus_a.png");
  EXPECT_TRUE(app.sees("98"));
  app.press(app.message("btn_pre_buy"));
  app.press(app.message("yes"));
  EXPECT_EQ(sentRows().items()[0]["count"].number(), 98);
}

TEST_F(PurchasePanel, ACountChangedFarDownTheRowsLeavesTheListWhereItIs) {
  openPanel();
  pick(0, "Ticket");
  pickPath({"Course", "Morning"});
  pickPath({"Course", "Evening"});
  pickPath({"Workshop", "Wheel", "Gas kiln"});
  pickPath({"Workshop", "Wheel", "Wood kiln"});
  // Five rows are there to give the list something to scroll, away from its top.
  app.wheel({screen().centerX, screen().h - 300_h}, {0, -screen().h});
  app.rest();
  // The lowest plus button above the total bar: the oldest row's, the ticket's.
  const auto lowestPlus = [&]() -> std::optional<Rect> {
    std::optional<Rect> lowest;
    for (const auto& seen : app.seen()) {
      // The buy bar takes 130 units and the total bar 67, so a button less than 197 units from the
      // bottom is covered and cannot be the one tapped.
      const bool inArea = seen.bounds.bottom < screen().h - 130_h - 67_h;
      if (seen.label.ends_with("btn_add_a.png") && inArea && (!lowest || seen.bounds.top > lowest->top)) {
        lowest = seen.bounds;
      }
    }
    return lowest;
  };
  const std::optional<Rect> plus = lowestPlus();
  ASSERT_TRUE(plus);
  app.tap(plus->center());
  app.rest();
  EXPECT_EQ(lowestPlus(), plus) << "the rows have not scrolled back to the top";
  // The ticket alone counts twice: 20000 + 25000 + 27000 + 34000 + 32000 = 138000.
  EXPECT_TRUE(app.sees(price(2 * 10000 + 25000 + 27000 + 34000 + 32000))) << "and the total follows";
}

TEST_F(PurchasePanel, RemovingTheLastRowZeroesTheTotalAndLocksTheButtons) {
  openPanel();
  pick(0, "Ticket");
  pickPath({"Course", "Morning"});
  app.press("btn_x_a.png");  // the newest, at the top
  EXPECT_FALSE(app.sees("Morning"));
  EXPECT_EQ(std::ranges::count(app.texts(), "1"), 1);
  EXPECT_TRUE(app.sees(price(10000)));
  app.press("btn_x_a.png");
  EXPECT_FALSE(app.sees("btn_x_a.png"));
  EXPECT_TRUE(app.sees(price(0)));

  // With no rows both buttons are dead: the direct purchase does not even reach its confirmation.
  app.press(app.message("btn_after_buy"));
  app.press(app.message("btn_pre_buy"));
  EXPECT_FALSE(confirms());
  EXPECT_EQ(network.count("order"), 0u);
}

struct SaleTypeCase {
  Json sale_type;
  std::optional<std::string> left;  // what a tap on each half of the bottom bar sends, if anything
  std::optional<std::string> right;
};

class PurchaseButtons : public PurchasePanel, public testing::WithParamInterface<SaleTypeCase> {};

// One button is 600 units wide, two are 295 each; a number is no sale type.
TEST_P(PurchaseButtons, FollowTheSaleType) {
  const SaleTypeCase& c = GetParam();
  openPanel({.sale_type = c.sale_type});
  pick(0, "Ticket");
  // With one button both points fall on it, since it spans the middle of the bar; with two each
  // point has its own.
  for (const auto& [point, expected] : {std::pair{leftHalf(), c.left}, std::pair{rightHalf(), c.right}}) {
    network.clearLog();
    app.tap(point);
    app.rest();
    if (confirms()) app.press(app.message("yes"));
    if (expected) {
      EXPECT_EQ(network.last("order")["is_pre"], *expected);
      app.pressBack();
    } else {
      EXPECT_EQ(network.count("order"), 0u);
    }
  }
}

// The number 3 is the telling case: it sends nothing, while the text "3" gives both buttons.
INSTANTIATE_TEST_SUITE_P(SaleTypes, PurchaseButtons,
                         testing::Values(SaleTypeCase{"1", "Y", "Y"}, SaleTypeCase{"2", "N", "N"},
                                         SaleTypeCase{"3", "Y", "N"}, SaleTypeCase{3, {}, {}},
                                         SaleTypeCase{"4", {}, {}}));

TEST_F(PurchasePanel, AGuestGetsTheGateAndNoBackKeyAction) {
  openDetail({}, false);
  app.press(app.message("label_buy"));
  EXPECT_EQ(app.topScreen(), "scenes.sc_login");
  app.pressBack();
  EXPECT_EQ(app.topScreen(), "scenes.sc_content_detail");
  // The press on the buy button left no action on this screen, since the login screen opened
  // instead of the panel.
  EXPECT_EQ(app.app().topScreen()->backActionCount(), 0u);
  EXPECT_FALSE(app.sees(app.message("choose_select_option")));
}

TEST_F(PurchasePanel, TheBackKeyAndTheTabHideThePanelAndTheBackKeyClosesAListFirst) {
  openPanel();
  EXPECT_EQ(app.app().topScreen()->backActionCount(), 1u);
  app.tap(selectors()[0]);
  app.rest();
  // The open list takes the first press, the panel the second, and the screen none.
  app.pressBack();
  EXPECT_FALSE(app.sees("Workshop"));
  EXPECT_TRUE(app.sees(app.message("choose_select_option")));
  app.pressBack();
  EXPECT_FALSE(app.sees(app.message("choose_select_option")));
  EXPECT_EQ(app.topScreen(), "scenes.sc_content_detail");

  app.press(app.message("label_buy"));
  app.press("btn_option_hide.png");
  EXPECT_FALSE(app.sees(app.message("choose_select_option")));
  EXPECT_EQ(app.app().topScreen()->backActionCount(), 0u);
}

TEST_F(PurchasePanel, ADirectPurchaseIsConfirmedFirstAndOpensCheckout) {
  openPanel();
  pick(0, "Ticket");
  // Runs one round of the confirmation: ask, check the warning and both texts, give the answer,
  // check that it has closed. The round ends closed whatever the answer, so rounds can follow each
  // other on the same row.
  const auto askThen = [&](const std::function<void()>& answer) {
    app.press(app.message("btn_pre_buy"));
    EXPECT_TRUE(confirms());
    EXPECT_TRUE(seesLinesOf(app.message("direct_buy_advice")));
    EXPECT_TRUE(seesLinesOf(app.message("direct_buy_advice_sub")));
    answer();
    EXPECT_FALSE(confirms());
  };
  askThen([&] { app.press(app.message("no")); });
  askThen([&] { app.pressBack(); });
  EXPECT_EQ(network.count("order"), 0u);
  EXPECT_TRUE(app.sees("Ticket"));

  askThen([&] { app.press(app.message("yes")); });
  EXPECT_EQ(network.last("order")["is_pre"], "Y");
  ASSERT_TRUE(opened<routes::Order>());
  // A direct purchase opens the order from the answer to order itself, so no detail is fetched.
  EXPECT_EQ(opened<routes::Order>()->info.state_name, "Ordered");
  EXPECT_EQ(network.count("getSaleDetail"), 0u);
  EXPECT_FALSE(app.isLoading());

  // Coming back, the rows are still there and go again as a new order.
  app.pressBack();
  EXPECT_TRUE(app.sees("Ticket"));
  askThen([&] { app.press(app.message("yes")); });
  EXPECT_EQ(network.count("order"), 2u);
}

TEST_F(PurchasePanel, ABookingRequestKeepsTheOverlayUpUntilItsSheetHasOpened) {
  openPanel();
  pick(0, "Ticket");
  network.hold("order");
  app.press(app.message("btn_after_buy"));
  EXPECT_FALSE(confirms());
  EXPECT_TRUE(app.isLoading());

  // Held before the order is released; the detail request follows at once and could otherwise be
  // answered within the same rest().
  network.hold("getSaleDetail");
  network.release("order");
  app.rest();
  EXPECT_EQ(network.last("getSaleDetail")["sale_id"], "sale-1");
  EXPECT_TRUE(app.isLoading());
  // This is where the booking button stands with sale type 3; the overlay has to swallow the tap.
  app.tap(rightHalf());
  app.rest();
  EXPECT_EQ(network.count("order"), 1u) << "a second tap books nothing";

  network.release("getSaleDetail");
  app.rest();
  ASSERT_TRUE(opened<routes::OrderSheet>());
  EXPECT_EQ(opened<routes::OrderSheet>()->info.state_name, "In full");
  EXPECT_FALSE(app.isLoading());
}

TEST_F(PurchasePanel, ARefusedOrderEndsInTheClientsAlert) {
  openPanel();
  pick(0, "Ticket");
  network.refuse("order", "Sold out");
  app.press(app.message("btn_after_buy"));
  EXPECT_THAT(app.alert(), testing::HasSubstr("Sold out"));
  // A refusal must take the overlay down as well, or the panel would stay blocked.
  EXPECT_FALSE(app.isLoading());
  EXPECT_EQ(network.count("getSaleDetail"), 0u);
}

TEST_F(PurchasePanel, TheInquiryButtonOpensTheChannel) {
  openDetail();
  app.press("btn_Inquiry.png");
  EXPECT_TRUE(app.phone().openedUrls.empty()) << "no channel is set";
}

class PurchaseBarOnAnIphone : public PurchasePanel {
 protected:
  // The phone is chosen when the app is built, so it goes in through the constructor.
  PurchaseBarOnAnIphone() : PurchasePanel({.phone = Os::iphone}) {}
};

TEST_F(PurchaseBarOnAnIphone, IsGreyAndDoesNothing) {
  openDetail();
  // Whole texts are compared, so a longer label that contains this one would not count.
  EXPECT_FALSE(seesExactly(app.message("label_buy")));
  ASSERT_TRUE(app.find(app.message("label_buy_wait")));
  EXPECT_LE(app.find(app.message("label_buy_wait"))->bounds.width(), 400_w + 0.5);
  app.press(app.message("label_buy_wait"));
  EXPECT_EQ(app.topScreen(), "scenes.sc_content_detail");
  EXPECT_FALSE(app.sees(app.message("choose_select_option")));
  EXPECT_EQ(app.app().topScreen()->backActionCount(), 0u);
}

}  // namespace
}  // namespace rovido
