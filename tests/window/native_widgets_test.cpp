// The real widgets of the window, on Qt's offscreen platform.
#include <gmock/gmock.h>

#include <httplib.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "desktop/qt_fonts.h"
#include "desktop/web/web_page.h"
#include "desktop/window/qt_widgets.h"
#include "desktop/window/surface.h"

namespace rovido::desktop {
namespace {

using testing::ElementsAre;

// It fills the screen with one colour, and says when that has changed since its last paint.
struct OneColourApp final : PhoneApp {
  void systemEvent(const SystemEvent& /*event*/) override {}
  bool keyEvent(const KeyEvent& /*event*/) override { return false; }
  void touch(TouchPhase /*phase*/, Point /*point*/) override {}
  void wheel(Point /*point*/, Point /*delta*/) override {}
  bool frame() override { return changed; }
  void paint(Canvas& canvas) override {
    changed = false;
    canvas.drawShape({}, Rect::around({}, canvas.pixelSize() * 2), {.fill = colour});
  }

  Color colour = white;
  bool changed = true;
};

class RealWidgets : public testing::Test, public Owner {
 protected:
  void SetUp() override {
    surface.resize(320, 568);
    surface.show();
    surface.activateWindow();
    QApplication::processEvents();
  }

  std::unique_ptr<NativeField> newField(const FieldOptions& options = {}) {
    auto field = widgets.newField(options, {*this, [this](InputPhase phase) { phases.push_back(phase); }});
    field->place({10, 20, 210, 80}, true);
    return field;
  }

  // As an input method does it: a finished piece, and the syllable that is still being composed.
  static void compose(const QString& committed, const QString& composing) {
    QInputMethodEvent event(composing, {});
    event.setCommitString(committed);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
  }

  static void pressReturn() {
    QKeyEvent event(QEvent::KeyPress, Qt::Key_Return, {});
    QApplication::sendEvent(QApplication::focusWidget(), &event);
  }

  QtFonts fonts;
  QtPictures pictures{""};
  Surface surface{nullptr, pictures};
  QtWidgets widgets{surface, fonts, Os::android};
  std::vector<InputPhase> phases;
};

TEST_F(RealWidgets, KoreanIsReadWholeWithTheSyllableBeingComposed) {
  for (const bool multiLine : {false, true}) {
    const auto field = newField({.multiLine = multiLine});
    field->focus();
    compose("경", "복");
    compose("복", "구");
    EXPECT_EQ(field->text(), "경복구");
    compose("", "궁");
    EXPECT_EQ(field->text(), "경복궁");
    compose("궁", "");
    EXPECT_EQ(field->text(), "경복궁");

    compose("", "앞");
    field->setText("");
    EXPECT_EQ(field->text(), "");
  }
}

TEST_F(RealWidgets, AFieldReportsItsPhasesAndHandsItsFocusToNoOther) {
  const auto field = newField(), other = newField();
  field->setText("quiet");
  field->focus();
  EXPECT_EQ(QApplication::focusWidget()->inputMethodQuery(Qt::ImEnterKeyType).toInt(), Qt::EnterKeyDone);
  compose("a", "");
  pressReturn();
  field->place({}, false);
  EXPECT_THAT(phases,
              ElementsAre(InputPhase::began, InputPhase::editing, InputPhase::submitted, InputPhase::ended));
}

TEST_F(RealWidgets, AFieldKeepsItsPlaceWhenTheWindowGrows) {
  const auto field = newField();
  surface.resize(640, 1136);
  QApplication::processEvents();
  EXPECT_EQ(surface.findChild<QLineEdit*>()->geometry(), QRect(20, 40, 400, 120));
}

// Qt paints the place of a widget that shows, or of a cursor that blinks, whenever it likes. Once the app has
// painted, it asks for no other paint until it changes again, so all of that paint must reach the screen.
TEST_F(RealWidgets, TheWholeSurfaceShowsTheAppsChangeWhenAFieldShowsWithIt) {
  OneColourApp app;
  surface.setApp(&app);
  const auto frame = [&] {  // the phone window's, with its paint at once
    if (app.frame()) surface.repaint();
  };
  const auto shown = [this](QPoint point) {
    return QApplication::primaryScreen()
        ->grabWindow(surface.winId())
        .toImage()
        .pixelColor(point)
        .name()
        .toStdString();
  };
  frame();
  EXPECT_EQ(shown({300, 500}), "#ffffff");

  app.colour = black;
  app.changed = true;
  const auto field = newField();
  surface.repaint(surface.findChild<QLineEdit*>()->geometry());  // as Qt does, in its own time
  frame();
  EXPECT_EQ(shown({300, 500}), "#000000");
  surface.setApp(nullptr);
}

TEST_F(RealWidgets, AnAlertCoversLaterFieldsAndAnswersOnce) {
  std::vector<int> answers;
  const AlertHandle handle = widgets.showAlert({"Title", "Leave?", {"Yes", "No"}},
                                               {*this, [&](int button) { answers.push_back(button); }});
  const auto field = newField();
  field->focus();
  compose("typed blind", "");
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(qobject_cast<QLineEdit*>(surface.childAt(50, 50)), nullptr);

  QPushButton* no = surface.findChildren<QPushButton*>().at(1);
  no->click();
  no->click();
  EXPECT_THAT(answers, ElementsAre(1));
  EXPECT_FALSE(handle);
  EXPECT_FALSE(widgets.hasAlert());
}

// The programs that this one has started and that still run.
int children() {
  int count = 0;
  for (const QString& task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile file("/proc/self/task/" + task + "/children");
    if (file.open(QIODevice::ReadOnly)) count += int(file.readAll().split(' ').count() - 1);
  }
  return count;
}

// The browser engine is a real program, which takes its own time to start.
bool awaitFor(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 60000) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  return done();
}

// A page that sends the user back to the app at once, and one that follows a link to a file before it does.
struct PageServer {
  PageServer() {
    server.Get("/pay", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("<script>location.href = 'rovido://order?id=7&state=paid%20now'</script>",
                           "text/html");
    });
    server.Get("/links", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(
          "<a id=f href='file:///etc/passwd'>f</a><script>"
          "document.getElementById('f').click();"
          "setTimeout(() => location.href = 'rovido://home', 200)</script>",
          "text/html");
    });
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
  }
  ~PageServer() {
    server.stop();
    thread.join();
  }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  httplib::Server server;
  int port;
  std::thread thread;
};

TEST_F(RealWidgets, APageRunsInAProgramOfItsOwnThatHandsBackOtherAddressesAndEndsWithThePage) {
  const PageServer pages;
  const int before = children();
  std::vector<std::string> addresses;
  widgets.onOtherAddress = [&](const QUrl& url) { addresses.push_back(url.toString().toStdString()); };
  {
    const auto view = widgets.newWebView();
    view->place({0, 0, 320, 400}, true);
    view->request("file:///etc/passwd");  // ignored: no program starts for it
    EXPECT_EQ(children(), before);
    view->request(pages.url("/pay"));
    EXPECT_EQ(children(), before + 1);
    ASSERT_TRUE(awaitFor([&] { return !addresses.empty(); }));
    EXPECT_THAT(addresses, ElementsAre("rovido://order/?id=7&state=paid now"));

    addresses.clear();
    view->request(pages.url("/links"));
    ASSERT_TRUE(awaitFor([&] { return !addresses.empty(); }));
    EXPECT_THAT(addresses, ElementsAre("rovido://home/"));  // the file is neither loaded nor handed on
    EXPECT_EQ(children(), before + 1);                      // one program for all of a view's pages
  }
  EXPECT_TRUE(awaitFor([&] { return children() == before; }));
}

}  // namespace
}  // namespace rovido::desktop

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
