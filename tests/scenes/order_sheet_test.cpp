// The order sheet of one sale: what it shows for each state, and its pay, refund-policy and voucher actions.
#include <QDir>

#include "harness/headless_phone.h"
#include "platform/files.h"
#include "routes/content.h"
#include "routes/order.h"
#include "routes/pages.h"
#include "scenes/order/order_sheet.h"
#include "support/blank_screen.h"

namespace rovido {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

using Fields = std::map<std::string, std::string>;  // raw JSON by key

// A direct purchase of one row, paid by card and ticketed, with the given fields in place of these.
Json saleJson(const Fields& changes = {}) {
  // The values are JSON source text, so strings carry their own quotes while numbers, arrays and
  // objects stand bare. A test can thus send a field in any type, such as a price as text.
  Fields fields = {
      {"id", R"("ab12cd34ef")"},
      {"content_id", R"("pottery-class")"},
      {"is_pre", R"("Y")"},
      {"sale_state", R"("4")"},
      {"state_name", R"("Ticket issued")"},
      {"pay_remain_string", R"("2 days left to pay")"},
      {"pay_type", R"("card")"},
      {"pay_type_name", R"("Credit card")"},
      {"total_price", "70000"},
      {"custom_name", R"("Mina")"},
      {"custom_tel", R"("010-1234-5678")"},
      {"attached_image", R"(["http://voucher.test/voucher/1.jpg", "http://voucher.test/voucher/2.jpg"])"},
      {"content_info", R"({"id": "pottery-class", "title": "Pottery in Icheon"})"},
      {"sale_info",
       R"([{"str_main_option": "Group", "str_sub_option": "Morning", "price": 35000, "count": 2}])"},
  };
  // Replaces a field that is there and adds one that is not, such as pg_info or questions.
  for (const auto& [key, value] : changes) fields[key] = value;
  std::string text = "{";
  // The text is longer than the opening brace from the second field on, which is when a comma is
  // due.
  for (const auto& [key, value] : fields) text += (text.size() > 1 ? ", \"" : "\"") + key + "\": " + value;
  return Json::decode(text + "}");
}
SaleInfo sale(const Fields& changes = {}) { return SaleInfo::read(saleJson(changes)); }
// Wraps the record as the server's answer does. The key "sale_info" occurs twice in it: outside
// for the whole sale, and inside for its list of rows.
Json answerOf(const Fields& changes) { return Json::object({{"sale_info", saleJson(changes)}}); }

class OrderSheetTest : public testing::Test {
 protected:
  void SetUp() override {
    launchOnBlankScreen(app);
    standInFor<routes::Order, routes::ContentDetail>(app);
  }

  // Clears the log after opening, so the counts of a test start with its own actions.
  void open(const SaleInfo& info) {
    app.open(routes::OrderSheet{info});
    network.clearLog();
  }
  // Gives the parameters of the current scene if it was opened by this route, otherwise null; the
  // tests use that as a check for which page is open.
  template <class Route>
  const Route* opened() const {
    return app.ui().currentScene->getParam<Route>();
  }
  bool onSheet() const { return app.topScreen() == "scenes.sc_order_sheet"; }
  std::string text(std::string_view key) const { return app.message(key); }
  // Every text of the sheet, read from top to bottom.
  std::vector<std::string> allTexts() {
    // Goes down in twelve steps of 200 and collects what is in view at each. A text that stays in
    // view over several steps is collected again, so callers may ask whether a text is there but
    // not how often. The sheet is back at its top afterwards.
    std::vector<std::string> texts;
    for (int step = 0; step < 12; ++step) {
      const auto inView = app.texts();
      texts.insert(texts.end(), inView.begin(), inView.end());
      app.wheel({160, 300}, {0, -200});
      app.rest();
    }
    app.wheel({160, 300}, {0, 10000});
    app.rest();
    return texts;
  }
  // Scrolls to the button of the message, and presses it.
  void pressButton(std::string_view key) {
    // Buttons may lie below the view, so the sheet is scrolled first and has to come to rest
    // before the press.
    app.scrollTo(text(key));
    app.rest();
    app.press(text(key));
  }
  // Takes the last of the visible native widgets as the field, and gives null when there is none,
  // which is how the tests see that the dialog is closed.
  harness::FakeWidgets::Widget* emailField() const {
    const auto widgets = app.phone().widgets.visibleWidgets();
    return widgets.empty() ? nullptr : widgets.back();
  }

  // Has to stay above network, which is bound to this object's transport when the members are
  // initialised in order.
  TestApp app;
  harness::FakeTransport& network = app.network();
};

struct Case {
  const char* name;
  Fields fields;
  std::vector<std::string> pictures;  // the strip, left to right
  std::vector<std::string> shown;     // texts, and message keys in braces
  std::vector<std::string> notShown;
  const char* button;
};

// Each case changes a few fields of the default sale. The id "ab12cd34ef" is shown as the ticket
// number AB12-CD34-EF, in capitals and groups of four, in the ticket case but not in the cancelled
// one.
TEST_F(OrderSheetTest, EachStateShowsItsStripTextsSectionsAndButton) {
  const std::string leader = R"({"leader_name": "Kim", "leader_tel": "010-9999-0000"})";
  // In the strip's picture names, _b is the marked step and _a an unmarked one. A paid-by-account
  // step has a number of its own, such as 1.5 in place of 1.
  const Case cases[] = {
      {"a direct purchase due by virtual account marks no step",
       {{"sale_state", R"("1")"},
        {"pay_type", R"("vbank")"},
        {"custom_name", R"("")"},
        {"custom_tel", R"("")"}},
       {"pre_y/step_1.5_a.png", "pre_y/step_2_a.png", "pre_y/step_3_a.png", "pre_y/step_4_a.png"},
       {"{sale_state_y_1_m}", "{sale_state_y_1_s}", "2 days left to pay", "{buyer_info}", "{no_data}"},
       {"Ticket issued", "{billing_info}", "Mina", "{cancel_purchase_info}"},
       "go_buy"},
      {"a booking that can be paid is marked at the third step and hides the buyer",
       {{"is_pre", R"("N")"}, {"sale_state", R"("2")"}},
       {"pre_n/step_0_a.png", "pre_n/step_1_a.png", "pre_n/step_3_b.png", "pre_n/step_4_a.png"},
       {"{sale_state_n_2_m}", "2 days left to pay"},
       {"{buyer_info}", "{billing_info}", "{leader_custom_info}"},
       "go_buy"},
      {"a booking cancelled by virtual account ends with an unmarked seventh step",
       {{"is_pre", R"("N")"},
        {"sale_state", R"("6")"},
        {"pay_type", R"("vbank")"},
        {"state_name", R"("Gone")"}},
       {"pre_n/step_0_a.png", "pre_n/step_1_a.png", "pre_n/step_3.5_a.png", "pre_n/step_7_a.png"},
       {"{sale_state_n_6_m}", "Gone", "{billing_info}", "{buyer_info}"},
       {"2 days left to pay"},
       "complete"},
      {"a cancelled purchase puts its own step in the ticket's place",
       {{"sale_state", R"("5")"}, {"state_name", R"("Cancelled")"}},
       {"pre_y/step_1_a.png", "pre_y/step_2_a.png", "pre_y/step_3_a.png", "pre_y/step_5_b.png"},
       {"Cancelled", "{sale_state_y_5_s}"},
       {"AB12-CD34-EF"},
       "complete"},
      {"a fresh booking with booking information shows its leader",
       {{"is_pre", R"("N")"}, {"sale_state", R"("0")"}, {"necessary_info", leader}},
       {"pre_n/step_0_b.png"},
       {"{leader_custom_info}", "Kim", "010-9999-0000", "{date_of_birth}", "{use_num_of_people}"},
       {"{billing_info}", "{buyer_info}"},
       "complete"},
      {"a booking in review hides the buyer that it has",
       {{"is_pre", R"("N")"}, {"sale_state", R"("1")"}},
       {"pre_n/step_1_b.png"},
       {"{sale_state_n_1_m}"},
       {"{buyer_info}", "Mina", "{billing_info}"},
       "complete"},
      {"a ticket lists each row by its number, with the cancellation notice",
       {{"sale_info", R"([{"str_main_option": "Group", "price": "35000", "count": 2},
                          {"str_main_option": "Kit", "str_sub_option": "Large", "price": "abc", "count": 1},
                          {"str_main_option": "Tea", "count": 3}])"},
        {"questions", R"("  Window seat  ")"},
        {"comment_manager", R"("   ")"}},
       {"pre_y/step_4_b.png"},
       {"AB12-CD34-EF", "{product_option}1", "{product_option}2", "{product_option}3", "Group", "Kit\nLarge",
        "₩35,000", "₩0", "₩70,000", "{cancel_purchase_info}", "{view_cancel_purchase_info}", "Window seat",
        "{buy_requests}"},
       {"Ticket issued", "{manager_comment}"},
       "check_voucher"},
      {"a virtual account without its number leaves the account line blank",
       {{"sale_state", R"("2")"},
        {"pay_type", R"("vbank")"},
        {"pay_type_name", R"("Virtual account")"},
        {"pg_info", R"({"vbank_name": "Shinhan"})"},
        {"comment_manager", R"("See you at ten")"}},
       {"pre_y/step_2_b.png"},
       {"Virtual account", "{manager_comment}", "See you at ten"},
       {"Shinhan"},
       "complete"},
      {"a state outside the lists has no headline",
       {{"sale_state", R"("9")"}, {"state_name", R"("Odd")"}},
       {"pre_y/step_1_a.png", "pre_y/step_4_a.png"},
       {"Odd"},
       {"-"},
       "complete"},
  };
  // Replaces a key in braces by its message and keeps what follows: "{product_option}1" becomes
  // the message of product_option with "1" behind it. Other items are taken literally.
  const auto textOf = [this](const std::string& item) {
    return item.starts_with("{") ? text(item.substr(1, item.find('}') - 1)) + item.substr(item.find('}') + 1)
                                 : item;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(sale(c.fields));
    // Checked before the sheet is scrolled, as the strip is in view on opening.
    for (const std::string& picture : c.pictures) EXPECT_TRUE(app.sees(picture)) << picture;
    const auto texts = allTexts();
    for (const std::string& item : c.shown) EXPECT_THAT(texts, Contains(textOf(item)));
    // Compares whole texts, so "-" rules out a lone dash but not a dash inside a longer text.
    for (const std::string& item : c.notShown) EXPECT_THAT(texts, Not(Contains(textOf(item))));
    EXPECT_THAT(texts, Contains("TICKET NO."));
    EXPECT_THAT(texts, Contains(text(c.button)));
    EXPECT_TRUE(app.missing().empty());
    // Takes the sheet away directly, since the button does something different from state to state
    // and does not close all of them.
    app.ui().currentScene->removeScene(*app.ui().currentScene->top());
    app.rest();
  }
}

TEST_F(OrderSheetTest, TheContentComesHalfASecondAfterTheOpeningAndOnlyOnce) {
  app.app().go(routes::OrderSheet{sale()});
  // The opening takes 400 ms and the content comes 500 ms later, at 900 ms: it is absent at 850
  // and there at 950.
  app.wait(400ms + 450ms);
  EXPECT_FALSE(app.sees(text("sale_state_y_4_m")));
  app.wait(100ms);
  EXPECT_TRUE(app.sees(text("sale_state_y_4_m")));

  network.answer("getRefundPolicy", Json::object({{"refund_info", "No refunds"}}));
  pressButton("view_cancel_purchase_info");
  ASSERT_TRUE(opened<routes::InfoDetail>());
  app.pressBack();
  ASSERT_TRUE(onSheet());
  // Longer than the half second, so that content built a second time after the return would be
  // there by now and be counted twice below.
  app.wait(1s);
  app.wheel({160, 300}, {0, 10000});
  app.rest();
  const auto texts = app.texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), text("sale_state_y_4_m")), 1);
}

TEST_F(OrderSheetTest, PayOpensCheckoutOnlyWhileTheFreshRecordIsStillPayable) {
  const SaleInfo due = sale({{"sale_state", R"("1")"}, {"state_name", R"("Due")"}});
  open(due);
  // The sheet was opened with state 1, but the server now says 2. The pay button asks for the
  // record again and goes by that answer.
  network.answer("getSaleDetail", answerOf({{"sale_state", R"("2")"}, {"state_name", R"("Paid")"}}));
  pressButton("go_buy");
  EXPECT_EQ(network.last("getSaleDetail")["sale_id"], "ab12cd34ef");
  EXPECT_EQ(app.alert(), text("not_billing_state"));
  app.press(text("yes"));
  EXPECT_TRUE(onSheet());
  // The headline is at the top, while the button had been scrolled to. The sheet still shows its
  // old record, not the refused one.
  app.wheel({160, 300}, {0, 10000});
  app.rest();
  EXPECT_TRUE(app.sees(text("sale_state_y_1_m")));
  EXPECT_FALSE(app.sees("Paid"));

  network.answer("getSaleDetail", answerOf({{"sale_state", R"("1")"}, {"state_name", R"("Still due")"}}));
  pressButton("go_buy");
  const auto* checkout = opened<routes::Order>();
  ASSERT_TRUE(checkout);
  // Checkout gets the record just fetched, "Still due", and not the "Due" with which the sheet was
  // opened.
  EXPECT_EQ(checkout->info.state_name, "Still due");
  EXPECT_EQ(app.ui().currentScene->top()->entry().transAnim, Transition::upOveray);
  EXPECT_FALSE(app.isLoading());
}

// The state is compared as the text of the lists: a code written otherwise is a state outside them.
TEST_F(OrderSheetTest, CompleteClosesTheStatesOfTheListsOnly) {
  struct Case {
    const char* is_pre;
    const char* state;
    bool closes;
  };
  // "0" closes a booking but not a direct purchase, since each kind has its own list. "02", "2.0"
  // and " 2" equal 2 as numbers but not as text. Direct purchases in states 1 and 4 and bookings
  // in state 2 are left out, as they have another button.
  const Case cases[] = {
      {"Y", "1.5", true}, {"Y", "2", true},   {"Y", "3", true},    {"Y", "5", true},   {"Y", "6", true},
      {"N", "0", true},   {"N", "1", true},   {"N", "3.5", true},  {"N", "5", true},   {"N", "6", true},
      {"N", "7", true},   {"Y", "02", false}, {"Y", "2.0", false}, {"Y", " 2", false}, {"N", "3.50", false},
      {"N", "00", false}, {"Y", "0", false},  {"N", "9", false},   {"Y", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.is_pre) + " \"" + c.state + "\"");
    open(sale(
        {{"is_pre", '"' + std::string(c.is_pre) + '"'}, {"sale_state", '"' + std::string(c.state) + '"'}}));
    pressButton("complete");
    EXPECT_EQ(onSheet(), !c.closes);
    // A sheet that stayed open is removed here, so that the next case finds the blank screen.
    if (onSheet()) app.ui().currentScene->removeScene(*app.ui().currentScene->top());
    app.rest();
    ASSERT_EQ(app.topScreen(), "blank");
  }
}

TEST_F(OrderSheetTest, TheRefundPolicyOpensAsATextPageAndAFailureOnlyTakesTheOverlayAway) {
  open(sale());
  // A refused request shows no alert and does not end the app; the sheet stays usable, as the
  // second press proves.
  network.refuse("getRefundPolicy", "No policy");
  pressButton("view_cancel_purchase_info");
  EXPECT_EQ(network.last("getRefundPolicy")["content_id"], "pottery-class");
  EXPECT_TRUE(onSheet());
  EXPECT_EQ(app.alert(), "");
  EXPECT_FALSE(app.isLoading());
  EXPECT_FALSE(app.hasEnded());

  network.answer("getRefundPolicy", Json::object({{"refund_info", "Full refund until the day before"}}));
  app.press(text("view_cancel_purchase_info"));
  const auto* page = opened<routes::InfoDetail>();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title, text("refund_policy"));
  EXPECT_EQ(page->detail, "Full refund until the day before");
}

TEST_F(OrderSheetTest, TheContentPictureOpensTheItem) {
  open(sale());
  network.answer("getContentDetail",
                 Json::object({{"content_info", Json::object({{"id", "pottery-class"}})}}));
  // The picture is hit by its place, 60 above the item's title in the middle of the screen.
  app.tap(Point{screen().centerX, app.find("Pottery in Icheon")->bounds.top - 60});
  app.rest();
  EXPECT_EQ(network.last("getContentDetail")["content_id"], "pottery-class");
  EXPECT_TRUE(opened<routes::ContentDetail>());
}

TEST_F(OrderSheetTest, AVoucherThatIsNotThereYetOpensNoDialog) {
  // With no voucher pictures in the sale, the button gives an alert in place of the address
  // dialog.
  open(sale({{"attached_image", "[]"}}));
  pressButton("check_voucher");
  EXPECT_EQ(app.alert(), text("empty_voucher"));
  EXPECT_FALSE(emailField());
}

TEST_F(OrderSheetTest, TheVoucherGoesToTheAddressAsTyped) {
  open(sale());
  pressButton("check_voucher");
  ASSERT_TRUE(emailField());
  EXPECT_EQ(app.phone().widgets.focused(), emailField());
  EXPECT_TRUE(app.sees(text("input_email")));

  // Blanks alone count as no address: the alert comes and nothing is sent.
  app.type("   ");
  app.press(text("send"));
  EXPECT_EQ(app.alert(), text("alert_buyer_email_please"));
  EXPECT_EQ(network.count("sendVoucher"), 0u);
  app.press(text("yes"));

  // The blanks are still in the field after the alert.
  app.clear();
  app.type(" mina@example.com ");
  network.answer("sendVoucher", Json::object({{"is_success", false}}));
  app.submit();
  // The spaces around the address are sent as typed, though they were ignored in deciding whether
  // it was empty.
  EXPECT_EQ(network.last("sendVoucher")["recept_email"], " mina@example.com ");
  EXPECT_EQ(network.last("sendVoucher")["sale_id"], "ab12cd34ef");
  EXPECT_EQ(app.alert(), text("voucher_error"));
  app.press(text("yes"));
  // After a failed sending the dialog stays with its text, so the user can try again.
  ASSERT_TRUE(emailField());
  EXPECT_EQ(emailField()->text, " mina@example.com ");

  // The return key again while the mail is on its way sends it once.
  network.answer("sendVoucher", Json::object({{"is_success", true}}));
  // Held so that the second return key falls while the first request is still open.
  network.hold("sendVoucher");
  app.submit();
  app.submit();
  network.release("sendVoucher");
  app.rest();
  // One from the failed attempt and one from the two return keys.
  EXPECT_EQ(network.count("sendVoucher"), 2u);
  EXPECT_EQ(app.alert(), text("success_send_voucher"));
  app.press(text("yes"));
  EXPECT_FALSE(emailField());
  EXPECT_FALSE(app.isLoading());
  // A single back key closes the sheet, which shows that the dialog left nothing behind to close
  // first.
  app.pressBack();
  EXPECT_EQ(app.topScreen(), "blank");
}

TEST_F(OrderSheetTest, ATouchBesideTheDialogClosesItAndTheBackKeyThenClosesTheSheet) {
  open(sale());
  pressButton("check_voucher");
  ASSERT_TRUE(emailField());
  // A point 20 above the lower edge of the screen, outside the dialog.
  app.tap(Point{screen().centerX, screen().h - 20});
  app.rest();
  EXPECT_FALSE(emailField());
  EXPECT_FALSE(app.sees(text("input_email")));
  EXPECT_TRUE(onSheet());
  app.pressBack();
  EXPECT_EQ(app.topScreen(), "blank");
}

TEST_F(OrderSheetTest, TheBackKeyClosesTheDialogFirst) {
  open(sale());
  pressButton("check_voucher");
  // The dialog takes the back key before the sheet does; a second one would be needed to leave the
  // sheet.
  app.pressBack();
  EXPECT_FALSE(emailField());
  EXPECT_TRUE(onSheet());
}

TEST_F(OrderSheetTest, AnAnswerForASheetThatIsGoneDoesNothingAndGivesTheOverlayBack) {
  open(sale({{"sale_state", R"("1")"}}));
  network.answer("getSaleDetail", answerOf({{"sale_state", R"("1")"}}));
  // Keeps the answer back until the sheet has been removed. The overlay belongs to the app and not
  // to the sheet, so it must go even when the answer finds nobody to use it.
  network.hold("getSaleDetail");
  pressButton("go_buy");
  EXPECT_TRUE(app.isLoading());
  app.ui().currentScene->removeScene(*app.ui().currentScene->top());
  network.release("getSaleDetail");
  app.rest();
  EXPECT_FALSE(opened<routes::Order>());
  EXPECT_FALSE(app.isLoading());
  EXPECT_EQ(app.topScreen(), "blank");
}

TEST_F(OrderSheetTest, TheVoucherPicturesAreSavedUnderTheSaleAndHandedToThePhoneOnceAllHaveCome) {
  // Dots and slashes drop out of the id when it becomes a file name: "../x/ab-1_c" gives
  // "xab-1_c", followed by the picture's number from 1.
  open(sale({{"id", R"("../x/ab-1_c")"}}));
  const QString gallery = app.phone().options.dataFolder() + "/gallery";
  // Both picture addresses contain "voucher", so this one replacement serves the two.
  network.replace("voucher", "picture bytes");
  auto* sheet = dynamic_cast<scenes::OrderSheet*>(app.app().topScreen());
  ASSERT_TRUE(sheet);
  sheet->downloadVoucher();
  app.rest();
  EXPECT_EQ(network.count("voucher"), 2u);
  EXPECT_THAT(app.phone().files.list(Folder::caches),
              IsSupersetOf<std::string>({"xab-1_c_1.jpg", "xab-1_c_2.jpg"}));
  EXPECT_EQ(QDir(gallery).entryList(QDir::Files), QStringList({"xab-1_c_1.jpg", "xab-1_c_2.jpg"}));

  // Removed so that the folder can exist at the end only if the second download handed something
  // over.
  QDir(gallery).removeRecursively();
  // One failed picture is enough: nothing of that download reaches the gallery.
  network.failNext("voucher", 404);
  sheet->downloadVoucher();
  app.rest();
  EXPECT_FALSE(QDir(gallery).exists());
}

}  // namespace
}  // namespace rovido
