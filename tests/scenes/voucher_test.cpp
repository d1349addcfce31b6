// The voucher screen with its gallery and its e-mail dialog, and the empty gift screen.
#include "harness/headless_phone.h"
#include "routes/order.h"
#include "support/blank_screen.h"
#include "ui/tab_bar.h"

namespace rovido {
namespace {

using testing::Each;
using testing::HasSubstr;

// Has a single picture of its own, while the gallery counts three, so a gallery that used the
// sale's pictures would show up in the tests.
SaleInfo ticket() {
  return SaleInfo::read(Json::decode(R"({"id": "ab12cd34ef", "is_pre": "Y", "sale_state": "4",
      "attached_image": ["http://voucher.test/voucher/1.jpg"]})"));
}

class VoucherTest : public testing::Test {
 protected:
  // The screen beneath leaves the tab bar as the test sets it.
  void SetUp() override { launchOnBlankScreen(app).tabBar = TabBarMode::untouched; }

  // The log is emptied after opening, so later counts leave out the requests of the launch and of
  // the opening itself.
  void open() {
    app.open(routes::Voucher{ticket()});
    network.clearLog();
  }
  bool onVoucher() const { return app.topScreen() == "scenes.sc_voucher"; }
  bool dialogIsOpen() const { return app.sees("이메일 입력"); }
  bool tabBarShows() const { return app.ui().MENU->state(); }
  void openDialog() {
    app.press("btn_email_a.png");
    ASSERT_TRUE(dialogIsOpen());
  }
  // The dialog's field shows no hint, so it is found by where it stands.
  static Point fieldPoint() { return {screen().centerX, screen().h * 0.35 - 10_h}; }
  // The focus is checked first, since a tap that missed the field would leave the typing without a
  // target. Submitting ends the input and leaves the text in the field for sending.
  void typeAddress(const std::string& text) {
    tapAt(fieldPoint());
    ASSERT_TRUE(app.phone().widgets.focused());
    app.type(text);
    app.submit();
    app.rest();
  }
  void send() { app.press("전송"); }
  void tapAt(Point point) {
    app.tap(point);
    app.rest();
  }

  // Declared before network, which refers to a member of it; members are built in the order of
  // declaration.
  TestApp app;
  harness::FakeTransport& network = app.network();
};

TEST_F(VoucherTest, ShowsItsTitleAndThreeSamplePicturesThatTheUserMovesBetween) {
  // The bar is turned on first, so finding it off afterwards shows that the voucher screen hid it.
  app.ui().MENU->enable();
  open();
  EXPECT_TRUE(app.sees("바우처"));
  EXPECT_FALSE(tabBarShows());
  EXPECT_TRUE(app.sees("images/tmp/voucher_1.jpg"));
  EXPECT_TRUE(app.sees("1 / 3"));
  EXPECT_TRUE(app.sees("btn_email_a.png"));
  EXPECT_TRUE(app.sees("btn_save_a.png"));

  // The first show's wait ends in nothing, and the sale's own pictures are never asked for.
  const auto before = app.texts();
  app.wait(600ms);
  app.rest();
  EXPECT_EQ(app.texts(), before);
  EXPECT_EQ(network.count("voucher"), 0u);

  const Point middle = screen().center();
  // Each drag of 120 to the left moves one picture on. The third finds no fourth picture and stays
  // at "3 / 3" instead of going round to the first.
  for (const char* shown : {"2 / 3", "3 / 3", "3 / 3"}) {
    app.drag(middle, middle - Point{120, 0});
    app.rest();
    EXPECT_TRUE(app.sees(shown));
  }
  EXPECT_TRUE(app.sees("images/tmp/voucher_3.jpg"));
  EXPECT_FALSE(app.sees("images/tmp/voucher_1.jpg"));
  app.drag(middle, middle + Point{120, 0});
  app.rest();
  EXPECT_TRUE(app.sees("2 / 3"));
  EXPECT_TRUE(app.sees("images/tmp/voucher_2.jpg"));

  // Saving does nothing yet.
  app.press("btn_save_a.png");
  EXPECT_TRUE(onVoucher());
  // Each also holds for an empty list, so this passes whether or not a report has been sent by
  // now.
  EXPECT_THAT(network.methods(), Each("tracking"));  // the 5-second report alone
  EXPECT_TRUE(app.alert().empty());
}

TEST_F(VoucherTest, TheCloseButtonAndTheBackKeyLeaveIt) {
  const Action ways[] = {[&] { app.press("btn_close_a.png"); }, [&] { app.pressBack(); }};
  for (const Action& leave : ways) {
    open();
    leave();
    EXPECT_EQ(app.topScreen(), BlankRoute::path);
    EXPECT_FALSE(app.sees("바우처"));
  }
}

struct SendCase {
  const char* name;
  std::string typed;
  bool success;
};

TEST_F(VoucherTest, SendsTheFieldsTextAsItIsAndTellsOnlyOfASuccess) {
  // The last address has a plus sign for the sake of the body check at the end. In form data a
  // bare plus is read as a space, so it must travel as %2B; encoding it twice would give %252B.
  const SendCase cases[] = {
      {"an address", "mina@example.com", true},
      {"not an address, sent all the same", "not an address", true},
      {"an unsent mail", "mina+trips@example.com", false},
  };
  open();
  openDialog();
  // All cases use the same open dialog, since neither a success nor a failure closes it. Each new
  // address has to replace the one before, or the sent value would hold both.
  for (const SendCase& c : cases) {
    SCOPED_TRACE(c.name);
    typeAddress(c.typed);
    EXPECT_TRUE(app.sees(c.typed));
    network.answer("sendVoucher", Json::object({{"is_success", c.success}}));
    // Without the hold the answer could arrive before the overlay is looked at.
    network.hold("sendVoucher");
    send();
    EXPECT_TRUE(app.isLoading());
    network.release("sendVoucher");
    app.rest();
    EXPECT_FALSE(app.isLoading());

    const harness::LoggedRequest sent = network.last("sendVoucher");
    EXPECT_EQ(sent["sale_id"], "ab12cd34ef");
    EXPECT_EQ(sent["recept_email"], c.typed);
    // The success alert has to be closed before the next case. An answer with is_success false
    // brings no alert, and the user sees just the overlay going away.
    if (c.success) {
      EXPECT_EQ(app.alert(), app.message("success_send_voucher"));
      app.press(app.message("yes"));
    }
    EXPECT_TRUE(app.alert().empty());
    EXPECT_TRUE(dialogIsOpen());
    EXPECT_TRUE(onVoucher());
  }
  // Encoded once on the way.
  EXPECT_THAT(network.last("sendVoucher").request.body,
              HasSubstr("recept_email=mina%2Btrips%40example%2Ecom"));
  EXPECT_EQ(network.count("sendVoucher"), 3u);
}

TEST_F(VoucherTest, AnEmptyFieldIsSentToo) {
  open();
  openDialog();
  // The answer is a false one, so no success alert covers the dialog.
  network.answer("sendVoucher", Json::object({{"is_success", false}}));
  send();
  EXPECT_EQ(network.last("sendVoucher")["recept_email"], "");
  EXPECT_TRUE(app.alert().empty());
  EXPECT_TRUE(dialogIsOpen());
}

TEST_F(VoucherTest, TheDialogClosesByItsButtonATapBesideItOrTheBackKeyAndThenTheBackKeyLeaves) {
  const std::pair<const char*, Action> ways[] = {
      {"close button", [&] { app.press("btn_close_a.png"); }},
      {"backdrop",
       [&] {
         // A point 20 above the lower edge, well below the dialog, so the tap lands on the
         // backdrop.
         tapAt({screen().centerX, screen().h - 20});
       }},
      {"back key", [&] { app.pressBack(); }},
  };
  // Opened once for all three ways: each has to leave the voucher screen in a state from which the
  // dialog can be opened again.
  open();
  for (const auto& [name, close] : ways) {
    SCOPED_TRACE(name);
    openDialog();
    tapAt({screen().centerX, screen().h * 0.35 - 100_h});  // the dialog's own face keeps it open
    EXPECT_TRUE(dialogIsOpen());
    close();
    EXPECT_FALSE(dialogIsOpen());
    EXPECT_TRUE(onVoucher());
    EXPECT_TRUE(app.sees("바우처"));
  }
  app.pressBack();
  EXPECT_EQ(app.topScreen(), BlankRoute::path);
}

TEST_F(VoucherTest, TheBackKeyClosesTheFieldsInputThenTheDialogThenTheScreen) {
  open();
  openDialog();
  // Not typeAddress, which submits: here the input has to be still open when the back key comes.
  tapAt(fieldPoint());
  ASSERT_TRUE(app.phone().widgets.focused());
  app.type("mina@example.com");
  app.pressBack();
  EXPECT_FALSE(app.phone().widgets.focused());
  EXPECT_TRUE(dialogIsOpen());
  // Leaving the input by the back key drops what was typed, as the text was never submitted.
  EXPECT_FALSE(app.sees("mina@example.com"));
  app.pressBack();
  EXPECT_FALSE(dialogIsOpen());
  EXPECT_TRUE(onVoucher());
  app.pressBack();
  EXPECT_EQ(app.topScreen(), BlankRoute::path);
  EXPECT_EQ(network.count("sendVoucher"), 0u);
}

TEST_F(VoucherTest, AnAnswerForAScreenThatIsGoneDoesNothingAndGivesTheOverlayBack) {
  open();
  openDialog();
  typeAddress("mina@example.com");
  network.answer("sendVoucher", Json::object({{"is_success", true}}));
  network.hold("sendVoucher");
  send();
  EXPECT_TRUE(app.isLoading());
  // Removes the screen together with its dialog while the request is held. The answer is a success
  // and would normally raise an alert, so the empty alert shows that the screen's callback did not
  // act.
  app.ui().currentScene->removeScene(*app.ui().currentScene->top());
  network.release("sendVoucher");
  app.rest();
  EXPECT_TRUE(app.alert().empty());
  EXPECT_FALSE(app.isLoading());
  EXPECT_EQ(app.topScreen(), BlankRoute::path);
}

// Without an error callback a refusal ends in the client's own alert.
TEST_F(VoucherTest, ARefusalEndsInTheClientsAlert) {
  open();
  openDialog();
  typeAddress("mina@example.com");
  network.refuse("sendVoucher", "Not your sale");
  send();
  // The server's text is looked for as a part, since the client's alert may put more around it.
  EXPECT_THAT(app.alert(), HasSubstr("Not your sale"));
  EXPECT_FALSE(app.isLoading());
}

// Both starting states are needed: with the bar shown alone, a screen that turned it on would pass
// unnoticed, and with it hidden alone, one that turned it off would.
TEST(Present, OpensEmptyAndLeavesTheTabBarAsItWas) {
  TestApp app;
  launchOnBlankScreen(app).tabBar = TabBarMode::untouched;
  TabBar& menu = *app.ui().MENU;
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "shown" : "hidden");
    shown ? menu.enable() : menu.disable();
    app.rest();
    app.open(routes::Present{});
    EXPECT_EQ(app.topScreen(), "scenes.sc_present");
    EXPECT_EQ(menu.state(), shown);
    EXPECT_TRUE(app.app().topScreen()->children().empty());
    // Gives anything delayed after the opening time to act, then the bar and the requests are
    // checked again.
    app.wait(1000ms);
    EXPECT_EQ(menu.state(), shown);
    EXPECT_THAT(app.network().methods(), Each("tracking"));
    app.pressBack();
    EXPECT_EQ(app.topScreen(), BlankRoute::path);
    EXPECT_EQ(menu.state(), shown);
  }
}

}  // namespace
}  // namespace rovido
