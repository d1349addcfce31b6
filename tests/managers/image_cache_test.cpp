/*
 * Runs the picture cache against a fake network and a headless phone, and judges it by the picture
 * handed back, the requests logged and the files left in the temporary folder. A test sets the
 * network's answer with serve and then asks for an address, either with load, which lets the app
 * come to rest first, or with ask, which leaves the request under way. An answer holds for later
 * requests until it is replaced, so serve has to come before the load it is meant for. Pictures
 * differ in width, which shows which answer a result came from.
 */
#include "managers/image_cache.h"

#include "harness/headless_phone.h"
#include "support/test_app.h"

namespace rovido {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;

class ImageCacheTest : public testing::Test {
 protected:
  ImageCacheTest() { serve(jpeg(10)); }

  std::string jpeg(double width) { return app.phone().pictures.offscreen({width, 10}, 1)->takeJpeg(0.9); }

  // Every address is answered so from now on.
  void serve(const std::string& body, int status = 200, bool isCutOff = false) {
    // The lambda copies the body, status and flag, because it is called after serve has returned.
    app.network().tamper = [=](const harness::LoggedRequest&, RequestEvent& event) {
      event = {.isError = isCutOff, .status = status, .response = body};
      return 0ms;
    };
  }

  // The callback writes through the reference, so result has to outlive the request. It stays null
  // if no picture comes.
  void ask(const std::string& url, PicturePtr& result, DownloadOptions options = {}) {
    images.load(url, {app, [&result](const PicturePtr& picture) { result = picture; }}, options);
  }

  PicturePtr load(const std::string& url, DownloadOptions options = {}) {
    PicturePtr result;
    ask(url, result, options);
    app.rest();
    return result;
  }

  std::vector<std::string> files() { return app.phone().files.list(Folder::temporary); }
  size_t downloads() { return app.network().log().size(); }

  // Declared before images, which is a reference into it.
  TestApp app;
  ImageCache& images = app.app().images;
  const std::string url = "http://sample.test/photos/a.jpg";
};

TEST_F(ImageCacheTest, DownloadsAnAddressOnceForAllWhoAsk) {
  PicturePtr first, second, later;
  ask(url, first);
  // This asks while the first download is still under way. The third ask comes after it and is
  // checked without a rest, so a kept picture must be handed over within the call.
  ask(url, second);
  app.rest();
  ask(url, later);

  ASSERT_TRUE(first);
  EXPECT_EQ(second, first);
  EXPECT_EQ(later, first);
  EXPECT_EQ(downloads(), 1);
  EXPECT_THAT(files(), ElementsAre("sample.test_photos_a.jpg"));
}

TEST_F(ImageCacheTest, KeepsOnlyAWholePictureThatCameWithStatus200) {
  struct Answer {
    std::string body;
    int status = 200;
    bool isCutOff = false;
  };
  // In turn: a good picture with status 404, one whose transfer failed, a body that is no picture,
  // and a picture 20,000 wide.
  for (const Answer& answer : {Answer{jpeg(10), 404}, {jpeg(10), 200, true}, {"<html>"}, {jpeg(20'000)}}) {
    serve(answer.body, answer.status, answer.isCutOff);
    EXPECT_FALSE(load(url));
    EXPECT_THAT(files(), IsEmpty());
  }
  // A failure must not stick to the address: the next good answer has to be taken.
  serve(jpeg(10));
  EXPECT_TRUE(load(url));
}

TEST_F(ImageCacheTest, AsksOnlyForWebAddresses) {
  for (const char* address : {"", "file:///etc/passwd", "ftp://sample.test/a.jpg"})
    EXPECT_FALSE(load(address));
  EXPECT_EQ(downloads(), 0);
}

TEST_F(ImageCacheTest, GivesEveryAddressAFileOfItsOwn) {
  // The two long addresses have 840 characters and differ only in the 420th, so a name cut down to
  // its beginning or its end would be the same for both.
  const std::string longFolder = "http://sample.test/" + std::string(400, 'x');
  const std::vector<std::string> addresses{"http://sample.test/a-b.jpg",
                                           "http://sample.test/ab.jpg",
                                           longFolder + "1/" + longFolder,
                                           longFolder + "2/" + longFolder,
                                           "http://sample.test/..\\..\\a.jpg?b=한",
                                           "http://.."};
  for (size_t i = 0; i < addresses.size(); ++i) {
    // Address i gets a picture 10 + i wide. After the loop a new download would be 15 wide, so the
    // first five addresses can pass below only with their own kept picture.
    serve(jpeg(10 + i));
    load(addresses[i]);
  }
  EXPECT_THAT(files(), SizeIs(addresses.size()));
  for (size_t i = 0; i < addresses.size(); ++i) {
    const PicturePtr picture = load(addresses[i]);
    ASSERT_TRUE(picture) << addresses[i];
    EXPECT_EQ(picture->size().width, 10 + i);
  }
}

TEST_F(ImageCacheTest, KeepsAReplacedFileOnlyWhileItsPictureIsInUse) {
  const PicturePtr onView = load(url);
  // The repeated download brings the same bytes, and the picture already in use is handed back for
  // them.
  EXPECT_EQ(load(url, {.is_recycle = false}), onView);
  EXPECT_EQ(downloads(), 2);

  // Each of these nine pictures is released at the end of its statement. What remains is the file
  // of the picture on view and the newest one.
  for (int width = 11; width < 20; ++width) {
    serve(jpeg(width));
    EXPECT_EQ(load(url, {.is_recycle = false})->size().width, width);
  }
  EXPECT_THAT(files(), SizeIs(2));
  EXPECT_EQ(app.phone().files.read({Folder::temporary, "sample.test_photos_a.jpg"}), jpeg(10));
}

TEST_F(ImageCacheTest, StartsACancelledDownloadAgain) {
  PicturePtr cancelled, spared;
  ask(url, cancelled);
  // With isCancel false the request survives cancelAll, which shows that the other one was
  // cancelled and not merely unanswered.
  ask(url + "?other", spared, {.isCancel = false});
  app.app().RVN.cancelAll();
  app.rest();
  EXPECT_FALSE(cancelled);
  EXPECT_TRUE(spared);
  EXPECT_TRUE(load(url));
}

TEST_F(ImageCacheTest, IsEmptiedAtTheStart) {
  load(url);
  app.start();
  EXPECT_THAT(files(), IsEmpty());
}

TEST_F(ImageCacheTest, DerivesNamesFromAnAddress) {
  const BuildSettings settings{.resourceHostWord = "mytrip"};
  const ImageCache cache(app.app().phone, settings, app.app().RVN);
  EXPECT_EQ(cache.convertImageName("http://res.my-trip.com/resize/a-1.jpg"), "com_ze_a1.jpg");
  // An empty address gives nothing to build a name from, so only the form of the result, two
  // numbers, is checked.
  EXPECT_THAT(cache.convertImageName({}), MatchesRegex("[0-9]{1,4}_[0-9]{1,4}"));
  EXPECT_EQ(urlToImageName(url), "a.jpg");
  EXPECT_EQ(urlToImageType(url), "jpg");
  EXPECT_EQ(urlToImageName("plain"), "plain");
}

}  // namespace
}  // namespace rovido
