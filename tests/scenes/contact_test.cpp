// The inquiry forms: their checks in order, what they send, and how they end.
#include "base/screen.h"
#include "routes/mypage.h"
#include "routes/settings.h"
#include "support/test_app.h"
#include "ui/style.h"

namespace rovido {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

// The tests write into the forms as a user would and then compare the logged request, the alert
// and the screen on top. The log is cleared after the launch, so counts start at zero for each
// test.
class ContactTest : public testing::Test {
 protected:
  void SetUp() override {
    app.launchAsMember();
    network.clearLog();
  }

  void openFromTheSettings() {
    app.selectTab(5);
    app.press("btn_setting_a.png");
    app.scrollTo(app.message("contact_us"));
    app.press(app.message("contact_us"));
    ASSERT_EQ(app.topScreen(), routes::Contact::path);
  }
  // The field is found by its placeholder text, so it has to be in view: not while the editor is
  // open or the form is still rising.
  void typeInto(const std::string& placeholderKey, const std::string& text) {
    app.tap(app.message(placeholderKey));
    app.type(text);
    app.wait(100ms);
  }
  // The middle of the body, under the title.
  void tapBody() { app.tap(Point{screen().centerX, SCALE::SCENE_TITLE_HEIGHT + 40_h + 60_h + 40_h + 90_h}); }
  // Through the editor, which keeps what it is given trimmed.
  void write(const std::string& text) {
    tapBody();
    app.rest();
    app.type(text);
    app.press("btn_write_a.png");
  }
  // An empty string leaves its field untouched. The body goes through the editor, which hides the
  // other fields, so the editor must be closed again before the email is typed.
  void fill(const std::string& title, const std::string& body, const std::string& email) {
    if (!title.empty()) typeInto("inquiry", title);
    if (!body.empty()) write(body);
    if (!email.empty()) typeInto("answer_email", email);
  }
  void submit() { app.press(app.message("submit")); }
  // The alert's message, which its button then closes.
  std::string answerAlert() {
    // The message is read before the button is pressed, as the press takes the alert away. Without
    // an alert nothing is pressed and the result is empty.
    std::string shown = app.alert();
    if (!shown.empty()) app.press(app.message("yes"));
    return shown;
  }

  TestApp app;
  harness::FakeTransport& network = app.network();
};

// The order is email, then length of the body, then title. The first two cases show that a missing
// email wins over all else, the last that the title is looked at when the rest is in order.
TEST_F(ContactTest, TheChecksStopAtTheFirstThatFails) {
  const std::string tenKorean = "가나다라마바사아자차";
  const struct {
    std::string title, body, email, alertKey;
  } cases[] = {{"", "", "", "please_email"},
               {"Lost bag", "A long enough text", "", "please_email"},
               {"", "", "a@b", "least_10_characters"},
               {"Title", "123456789", "a@b", "least_10_characters"},
               {"Title", "  123456789  ", "a@b", "least_10_characters"},
               {"Title", tenKorean.substr(0, tenKorean.size() - 3), "a@b", "least_10_characters"},
               {"", "1234567890", "a@b", "inquiry"}};
  for (const auto& c : cases) {
    app.open(routes::Contact{});
    fill(c.title, c.body, c.email);
    submit();
    EXPECT_EQ(answerAlert(), app.message(c.alertKey)) << c.title << "|" << c.body << "|" << c.email;
    EXPECT_EQ(network.count("submitContact"), 0u);
    EXPECT_EQ(app.topScreen(), routes::Contact::path);
    app.pressBack();
  }
}

// Ten is just enough, counted in characters and after trimming. The title goes out with its
// spaces, and the email needs no at sign.
TEST_F(ContactTest, TenCharactersGoTrimmedWithTheirLineBreaksAsCrLf) {
  network.answer("submitContact", Json::object({}));
  for (const std::string body : {"1234567890", "가나다라마바사아자차", "  first\nsecond  "}) {
    app.open(routes::Contact{});
    fill(" Lost bag ", body, "no-at-sign");
    submit();
    const auto sent = network.last("submitContact");
    EXPECT_EQ(sent["title"], " Lost bag ") << "as typed";
    EXPECT_EQ(sent["email"], "no-at-sign");
    EXPECT_EQ(answerAlert(), app.message("complete_contact_up"));
    // Just the third body starts with a space. It loses its outer spaces, and its line break is
    // sent as CR LF, which the encoded request carries as %0D%0A.
    if (body.starts_with(" ")) {
      EXPECT_EQ(sent["content"], "first\r\nsecond");
      EXPECT_THAT(sent.request.body, HasSubstr("content=first%0D%0Asecond&"));
    } else {
      EXPECT_EQ(sent["content"], body);
    }
  }
  EXPECT_EQ(network.count("submitContact"), 3u);
}

TEST_F(ContactTest, TheFieldsShowOnceTheFormStandsAndMakeWayForTheEditor) {
  app.selectTab(5);
  app.press("btn_setting_a.png");
  app.scrollTo(app.message("contact_us"));
  // A tap and a short wait catch the form on its way up, before the fields are put on it.
  app.tap(app.message("contact_us"));
  app.wait(100ms);
  EXPECT_FALSE(app.sees(app.message("inquiry"))) << "while the form rises";
  app.rest();
  EXPECT_TRUE(app.sees(app.message("inquiry")));
  EXPECT_TRUE(app.sees(app.message("answer_email")));

  tapBody();
  app.rest();
  EXPECT_TRUE(app.sees(app.message("title_write")));
  EXPECT_FALSE(app.sees(app.message("inquiry")));
  EXPECT_FALSE(app.sees(app.message("answer_email")));
  app.pressBack();
  EXPECT_TRUE(app.sees(app.message("inquiry")));
  EXPECT_TRUE(app.sees(app.message("answer_email")));
}

TEST_F(ContactTest, SentTheFormClosesUnderAnAlertThatStaysOverTheSettings) {
  network.answer("submitContact", Json::object({}));
  // Holding the answer keeps the request under way, so that the overlay, the hidden fields and the
  // swallowed second tap can be seen.
  network.hold("submitContact");
  openFromTheSettings();
  fill("Lost bag", "I left a bag on the bus", "mina@example.com");
  submit();
  EXPECT_TRUE(app.isLoading());
  EXPECT_FALSE(app.sees(app.message("inquiry")));
  submit();
  EXPECT_EQ(network.count("submitContact"), 1u) << "the overlay takes the second tap";

  network.release("submitContact");
  app.rest();
  EXPECT_FALSE(app.isLoading());
  // The form is gone before the alert is answered, and closing the alert leaves the settings on
  // top.
  EXPECT_EQ(app.topScreen(), routes::Setting::path);
  EXPECT_EQ(app.ui().currentScene->size(), 2u);
  EXPECT_EQ(answerAlert(), app.message("complete_contact_up"));
  EXPECT_EQ(app.topScreen(), routes::Setting::path);
}

TEST_F(ContactTest, AFailureShowsTheDialogAndKeepsWhatWasTyped) {
  network.refuse("submitContact", "down for a moment");
  openFromTheSettings();
  fill("Lost bag", "I left a bag on the bus", "mina@example.com");
  submit();
  EXPECT_TRUE(app.sees(app.message("net_error")));
  // The failure is told by a dialog drawn in the app and not by an alert, so answerAlert() would
  // find nothing here.
  EXPECT_THAT(app.alert(), IsEmpty());
  app.press(app.message("yes"));
  EXPECT_EQ(app.topScreen(), routes::Contact::path);
  EXPECT_TRUE(app.sees("Lost bag"));
  EXPECT_TRUE(app.sees("I left a bag on the bus"));
  EXPECT_TRUE(app.sees("mina@example.com"));

  network.answer("submitContact", Json::object({}));
  submit();
  // The refused request counts as well, hence two. Sending again takes the kept text without any
  // retyping.
  EXPECT_EQ(network.count("submitContact"), 2u);
  EXPECT_EQ(network.last("submitContact")["content"], "I left a bag on the bus");
  EXPECT_EQ(app.topScreen(), routes::Setting::path);
}

TEST_F(ContactTest, TheOlderFormSendsItsTextAsTypedAndClosesFromItsDialog) {
  network.answer("submitContact", Json::object({}));
  app.openScreen("scenes.sc_info_contact", Json());
  app.rest();
  ASSERT_EQ(app.topScreen(), routes::InfoContact::path);
  typeInto("inquiry", "Lost bag");
  typeInto("answer_email", "mina@example.com");
  // This form takes the body directly, without the editor, so nothing trims it: eight digits and
  // two spaces pass as ten characters and arrive with their spaces.
  tapBody();
  app.type(" 12345678 ");  // ten with its spaces
  submit();
  EXPECT_EQ(network.last("submitContact")["content"], " 12345678 ");
  EXPECT_THAT(app.alert(), IsEmpty());
  EXPECT_TRUE(app.sees(app.message("complete_contact_up")));
  // The form stays under its dialog until the button is pressed; the newer form closes before its
  // alert is answered.
  EXPECT_EQ(app.topScreen(), routes::InfoContact::path);
  app.press(app.message("yes"));
  EXPECT_NE(app.topScreen(), routes::InfoContact::path);
}

}  // namespace
}  // namespace rovido
