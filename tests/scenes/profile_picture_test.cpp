// The member's picture on the my page: choosing a photo, cutting it square, uploading it, and deleting it.
#include "scenes/mypage/profile_picture.h"

#include <QImage>
#include <QPainter>

#include "engine/stage.h"
#include "harness/headless_phone.h"
#include "support/test_app.h"
#include "ui/style.h"

namespace rovido {
namespace {

constexpr auto upload = "uploadUserProfile";
constexpr auto pictureRequest = "getUserImage";
const Point picture{160, 80};  // the centre of the picture, at the top of the page

// The fixture is itself the phone, so the tests call tap(), press() or network() without an
// object. The constructor brings a member to the fifth tab and prepares empty successful answers
// for the upload and the removal; a test that wants a failure replaces them.
class ProfilePictureTest : public testing::Test, public TestApp {
 protected:
  ProfilePictureTest() {
    launchAsMember();
    selectTab(5);
    network().answer(upload, Json::object({}));
    network().answer("removeProfile", Json::object({}));
  }

  bool tabBarShows() const { return sees("menu/btn_home_a.png"); }

  void openChooser() {
    tap(picture);
    rest();
  }

  // A photo with red and blue ends along its longer side. Its green middle, three fifths of it, holds the
  // square that covers the shorter side.
  std::string photo(QSize size) {
    // For 900 by 500 the bands are red up to 180, green from 180 to 720 and blue from there. The
    // centred square of 500 runs from 200 to 700, so it lies in the green with 20 pixels to spare
    // on either side.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    const bool wide = size.width() > size.height();
    const int length = wide ? size.width() : size.height();
    const int across = wide ? size.height() : size.width();
    const auto band = [&](int from, int to) {
      return wide ? QRect(length * from / 5, 0, length * (to - from) / 5, across)
                  : QRect(0, length * from / 5, across, length * (to - from) / 5);
    };
    painter.fillRect(band(1, 4), Qt::green);
    painter.fillRect(band(4, 5), Qt::blue);
    painter.end();
    // Each call writes to the same path, so a later photo replaces the earlier one.
    const std::string path = app().phone.files.fullPath({Folder::documents, "picked.jpg"});
    image.save(QString::fromStdString(path), "JPG", 95);
    return path;
  }

  // The picker's answer has to be in place before the album entry is pressed. An empty optional
  // stands for a user who picks nothing.
  void chooseFromAlbum(std::optional<std::string> file) {
    phone().answerPhoto(std::move(file));
    openChooser();
    press(message("take_album"));
  }

  // Looks only among the top screen's direct children, and throws if the my page is not on top.
  // The control belongs to the screen, and the page is rebuilt after a change of picture, so ask
  // for it again instead of keeping the reference.
  scenes::ProfilePicture& control() const {
    for (const auto& child : app().topScreen()->children()) {
      if (auto* found = dynamic_cast<scenes::ProfilePicture*>(child.get())) return *found;
    }
    throw std::runtime_error("no profile picture");
  }

  // Gives a null image if the file is not there. The picture is decoded before the bytes go out of
  // scope, so the result does not depend on them.
  QImage workFile() const {
    const auto bytes = app().phone.files.read(scenes::ProfilePicture::workFile());
    if (!bytes) return {};
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size()));
  }
};

// JPEG does not keep pure green exactly, so the limits leave room for its losses while still
// telling green from the red and blue ends.
bool isGreen(QColor color) { return color.green() > 180 && color.red() < 90 && color.blue() < 90; }

TEST_F(ProfilePictureTest, TheChooserClosesInEveryWayAndTheTabBarComesBack) {
  const std::function<void()> closings[] = {
      [this] { press(message("take_album")); },
      [this] { press(message("delete_pic")); },
      [this] {
        tap(Point{10, 10});
      },
      [this] { pressBack(); },
  };
  // With no photo picked, the album entry closes the chooser without starting an upload.
  phone().answerPhoto(std::nullopt);
  for (const auto& close : closings) {
    openChooser();
    EXPECT_TRUE(sees(message("delete_pic")));
    EXPECT_FALSE(tabBarShows());
    close();
    rest();
    EXPECT_FALSE(sees(message("delete_pic")));
    EXPECT_TRUE(tabBarShows());
    EXPECT_EQ(topScreen(), "scenes.sc_mypage");
  }
  EXPECT_FALSE(app().RVN.mypage_is_reload);
}

TEST_F(ProfilePictureTest, APhotoBecomesASquareJpegOfTheScreensSharpness) {
  const double pixelsPerUnit = paint().width() / screen().w;
  for (const QSize size : {QSize(900, 500), QSize(500, 900)}) {
    SCOPED_TRACE(size.width());
    network().clearLog();
    chooseFromAlbum(photo(size));
    EXPECT_EQ(network().count(upload), 1);
    const QImage square = workFile();
    ASSERT_FALSE(square.isNull());
    // The side is 200 design units turned into pixels. On a paint surface with two pixels to the
    // unit that makes 400 by 400, whatever the photo's own size.
    EXPECT_EQ(square.size(), QSize(200, 200) * pixelsPerUnit);
    // Opposite corners, each two pixels in from the edge, are enough to catch a square that is off
    // centre or squeezed from the whole photo: either would bring in red or blue.
    for (const QPoint corner : {QPoint(2, 2), QPoint(square.width() - 3, square.height() - 3)}) {
      EXPECT_TRUE(isGreen(square.pixelColor(corner))) << square.pixelColor(corner).name().toStdString();
    }
    EXPECT_FALSE(isLoading());
  }
  EXPECT_FALSE(app().RVN.mypage_is_reload);
}

TEST_F(ProfilePictureTest, TheNewPictureComesAfterASecondAndAFade) {
  network().hold(upload);
  chooseFromAlbum(photo({600, 400}));
  EXPECT_TRUE(isLoading());
  // The count is taken while the upload is still held, so that a picture request made too early
  // would show up against it.
  const size_t asked = network().count(pictureRequest);
  network().release(upload);
  // Counted from the release, loading still shows at 900 ms and has gone by 1050 ms, but the
  // picture is asked for only after the fade, between 1050 and 1300 ms.
  wait(900ms);
  EXPECT_TRUE(isLoading());
  wait(150ms);
  EXPECT_FALSE(isLoading());
  EXPECT_EQ(network().count(pictureRequest), asked);
  wait(250ms);
  EXPECT_EQ(network().count(pictureRequest), asked + 1);
  rest();
  // The new picture takes the old one's tap.
  openChooser();
  EXPECT_TRUE(sees(message("take_album")));
}

TEST_F(ProfilePictureTest, AFailedUploadSaysWhyAndKeepsThePicture) {
  // The second row is a successful status with a body that is not JSON, which counts as a network
  // error. In the third the server itself refuses, and its own message is shown.
  const struct {
    std::string body;
    int status;
    std::string said;
  } failures[] = {
      {"", 500, "net_error"},
      {"<html>busy</html>", 200, "net_error"},
      {R"({"error": true, "message": "Too large."})", 200, "Too large."},
      {"", -1, "net_error"},
  };
  for (const auto& [body, status, said] : failures) {
    SCOPED_TRACE(body + std::to_string(status));
    network().replace(upload, body, status);
    const size_t asked = network().count(pictureRequest);
    chooseFromAlbum(photo({600, 400}));
    EXPECT_EQ(alert(), said == "net_error" ? message("net_error") : said);
    EXPECT_FALSE(isLoading());
    press(message("yes"));
    EXPECT_FALSE(hasEnded());
    EXPECT_EQ(network().count(pictureRequest), asked);
  }
}

TEST_F(ProfilePictureTest, DeletingAsksNothingAndRebuildsAtOnceUnlessItFails) {
  size_t asked = network().count(pictureRequest);
  openChooser();
  tap(message("delete_pic"));
  // Two single frames in place of rest() show that the page is rebuilt straight away, without the
  // second's wait that follows an upload.
  frame();
  frame();
  EXPECT_EQ(network().count("removeProfile"), 1);
  EXPECT_FALSE(isLoading());
  EXPECT_EQ(network().count(pictureRequest), asked + 1);

  network().fail("removeProfile");
  asked = network().count(pictureRequest);
  openChooser();
  press(message("delete_pic"));
  EXPECT_EQ(network().count("removeProfile"), 2);
  EXPECT_FALSE(isLoading());
  // A failed removal is silent: no alert, no new picture request, and the page stays as it was.
  EXPECT_TRUE(alert().empty());
  EXPECT_EQ(network().count(pictureRequest), asked);
  EXPECT_FALSE(app().RVN.mypage_is_reload);
}

TEST_F(ProfilePictureTest, NothingOpensWithoutALibraryOrThePermission) {
  phone().device.setPhotoSources(false);
  chooseFromAlbum(photo({600, 400}));
  EXPECT_EQ(alert(), message("this_device_not_library"));
  press(message("yes"));

  phone().device.setPhotoSources(true);
  phone().device.setConsent(Permission::READ_EXTERNAL_STORAGE, desktop::Device::Consent::refused);
  chooseFromAlbum(photo({600, 400}));
  // A refused permission stops the attempt before the picker is asked. The upload count that
  // follows covers both halves of the test.
  EXPECT_FALSE(phone().photoAsked());
  EXPECT_EQ(network().count(upload), 0);
}

// These two ways in are called on the control directly, since the chooser's entries used elsewhere
// here are only the album and the deletion.
TEST_F(ProfilePictureTest, TheCameraAndTheCropWorkWhenCalled) {
  phone().answerPhoto(photo({600, 400}));
  control().takeCamera();
  rest();
  EXPECT_EQ(network().count(upload), 1);

  phone().device.setPhotoSources(false);
  control().takeCamera();
  rest();
  EXPECT_EQ(alert(), message("this_device_not_camera"));
  press(message("yes"));

  const double pixelsPerUnit = paint().width() / screen().w;
  control().cropImage(phone().pictures.open(photo({400, 400})));
  rest();
  EXPECT_FALSE(tabBarShows());
  press(message("cancel"));
  EXPECT_FALSE(sees(message("complete")));
  EXPECT_TRUE(tabBarShows());
  EXPECT_EQ(network().count(upload), 1);

  // Removes what an earlier step may have left, so that the square read below can only come from
  // this crop.
  app().phone.files.remove(scenes::ProfilePicture::workFile());
  control().cropImage(phone().pictures.open(photo({400, 400})));
  rest();
  press(message("complete"));
  EXPECT_FALSE(sees(message("complete")));
  EXPECT_EQ(network().count(upload), 2);
  const QImage square = workFile();
  // The crop keeps its own size, 400_w in pixels and rounded, not the 200 units of a photo picked
  // from the album.
  EXPECT_EQ(square.size(), QSize(1, 1) * std::round(400_w * pixelsPerUnit));
  EXPECT_TRUE(isGreen(square.pixelColor(square.width() / 2, square.height() / 2)));
}

}  // namespace
}  // namespace rovido
