// The wizards that write and edit a review: stars, photos, text, and the upload that opens the review.
#include <regex>

#include "desktop/options.h"
#include "harness/headless_phone.h"
#include "platform/files.h"
#include "routes/review.h"
#include "support/blank_screen.h"
#include "ui/style.h"

namespace rovido {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

std::string photo(int number) {
  return desktop::resourceDir().toStdString() + "/photos/avatar_" + std::to_string(number) + ".jpg";
}

// The fields and the file parts of a multipart upload.
struct Upload {
  // The key includes the blank line after the name, so a file part, whose name is followed by a
  // file name, does not match. "<absent>" keeps a missing field distinct from one sent empty.
  std::string field(const std::string& name) const {
    const std::string key = "name=\"" + name + "\"\r\n\r\n";
    const size_t at = body.find(key);
    if (at == std::string::npos) return "<absent>";
    const size_t begin = at + key.size();
    // The last field stands before the closing line's own line end.
    std::string value = body.substr(begin, body.find("\r\n--", begin) - begin);
    if (value.ends_with("\r\n")) value.resize(value.size() - 2);
    return value;
  }
  // "part/file name" of each, in order.
  std::vector<std::string> files() const {
    // The first group is the part's name and the second its file name, which files() joins as
    // "review_upload_1/image1.jpg". The order is that of the body, so tests can check the order of
    // sending.
    static const std::regex part("name=\"(review_upload_[0-9]+)\"; filename=\"([^\"]+)\"");
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(body.begin(), body.end(), part); it != std::sregex_iterator(); ++it) {
      names.push_back((*it)[1].str() + "/" + (*it)[2].str());
    }
    return names;
  }
  // The base64 lines of a file part, joined.
  std::string content(const std::string& partName) const {
    // Unlike in field(), the key stops at the name, because more header text follows it in a file
    // part. The content starts after the next blank line, hence the 4 for "\r\n\r\n".
    const std::string key = "name=\"" + partName + "\"";
    const size_t at = body.find(key);
    if (at == std::string::npos) return "";
    const size_t begin = body.find("\r\n\r\n", at) + 4;
    std::string lines = body.substr(begin, body.find("\r\n--", begin) - begin);
    // The encoded text is broken into lines in the body. Without its line ends it can be compared
    // directly with base64Of().
    std::erase(lines, '\r');
    std::erase(lines, '\n');
    return lines;
  }

  std::string body;
};

Json reviewAnswer(const std::string& id) {
  return Json::object({{"review_info", Json::object({{"id", id}, {"contents", "Fresh"}})}});
}

class ReviewWizardScreen : public testing::Test {
 protected:
  // A blank screen is opened first, so that each wizard has an opener to return to and "blank" on
  // top means that the wizard has gone. Both uploads succeed by default, and tests that need a
  // failure or a delay change this afterwards.
  ReviewWizardScreen() {
    app.launchAsMember();
    standInFor<BlankRoute, routes::ReviewDetail>(app);
    app.open(BlankRoute{});
    network.answer("uploadReview", Json::object({{"upload_info", Json::object({{"id", "r-9"}})}}));
    network.answer("modifyReview", Json::object({{"upload_info", Json::object({{"id", "r-1"}})}}));
    network.answer("getReviewDetail", reviewAnswer("r-9"));
    // The flag starts out false, so a test that finds it true knows that the upload set it.
    app.app().RVN.mypage_is_reload = false;
    network.clearLog();
  }

  // The default is a check-in, so a plain openWriter() gives a review marked as real. Pass an
  // empty id for one without.
  void openWriter(Id activate_id = {"checkin-1"}) {
    app.open(routes::WriteReview{.travel_info = {.id = {"gyeongbokgung"}, .title = "Gyeongbokgung Palace"},
                                 .activate_id = std::move(activate_id)});
  }
  void openEditor(ReviewInfo review, Callback<> callBack = {}) {
    app.open(routes::ModifyReview{.review_info = std::move(review),
                                  .travel_info = {.id = {"gyeongbokgung"}, .title = "Gyeongbokgung Palace"},
                                  .callBack = std::move(callBack)});
  }

  void next() { app.press(app.message("next_step")); }
  // The name of the new photo in the documents folder, or nothing.
  std::optional<std::string> addPhoto(std::optional<std::string> file, const char* entry = "take_album") {
    // The new file's name is not known beforehand, so it is found by comparing the folder before
    // and after. A pick that is given up, refused or impossible leaves the two lists equal and
    // gives nullopt.
    const auto before = documents();
    app.press("btn_photo_add_a.png");
    app.press(app.message(entry));
    app.phone().answerPhoto(std::move(file));
    app.rest();
    const auto after = documents();
    for (const std::string& name : after) {
      if (std::ranges::find(before, name) == before.end()) return name;
    }
    return std::nullopt;
  }
  void write(const std::string& text) {
    // The text field is found by its placeholder, so this works only while the field is still
    // empty.
    app.press(app.message("please_input_review"));
    app.type(text);
    app.press("btn_write_a.png");
  }
  void submit() { app.press(app.message("submit")); }
  // From step 1, with the photos and stars left as they are.
  void writeAndSend(const std::string& text = "A lovely palace") {
    // The first press goes from the stars to the photos, the second from the photos to the text.
    next();
    next();
    write(text);
    submit();
  }
  void closeAlert() {
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_THAT(app.alert(), Not(IsEmpty()));
    app.press(app.message("yes"));
  }

  std::vector<std::string> documents() const { return app.phone().files.list(Folder::documents); }
  std::vector<std::string> temporaryPictures() const {
    std::vector<std::string> pictures;
    for (const std::string& name : app.phone().files.list(Folder::temporary)) {
      // The whole name must match, digits on both sides of the underscore, so other temporary
      // files are not counted.
      if (std::regex_match(name, std::regex("[0-9]+_[0-9]+\\.jpg"))) pictures.push_back(name);
    }
    return pictures;
  }
  // The body is copied out of the latest request, so the result stays usable after the log is
  // cleared.
  Upload sent(const std::string& method) const { return {network.last(method).request.body}; }
  std::string base64Of(const std::string& documentName) const {
    // The file must exist, since the result of the read is dereferenced without a check.
    return app.phone().codecs.base64(*app.phone().files.read({Folder::documents, documentName}));
  }
  std::string top() const { return app.topScreen(); }
  // The tiles' backgrounds, left to right.
  std::vector<Point> tiles() const {
    std::vector<Point> centres;
    for (const auto& seen : app.seen()) {
      if (seen.label.ends_with("btn_photo_none.png")) centres.push_back(seen.bounds.center());
    }
    // Sorting by x makes an index mean a place in the strip, whatever order the screen lists its
    // parts in.
    std::ranges::sort(centres, {}, &Point::x);
    return centres;
  }
  void removeTile(size_t index) {
    // The tiles are looked up anew on each call, because the others move up after a removal.
    // Calling removeTile(0) twice therefore empties a strip of two.
    app.tap(tiles().at(index));
    app.rest();
    app.press(app.message("yes"));
  }
  // The progress bar's width, while the screen has one.
  std::optional<double> barWidth() const {
    std::optional<double> width;
    // The lambda is held in a std::function because it calls itself for nested groups.
    std::function<void(const Group&)> walk = [&](const Group& group) {
      for (const auto& child : group.children()) {
        // The bar has no name to search for, so it is known by its colour and by being lower than
        // 5_h. Another thin rectangle of that colour on the screen would be taken for it.
        if (const auto* bar = dynamic_cast<const Rectangle*>(child.get());
            bar && bar->fill() == COLOR::PRIMARY_DEEP && bar->size().height < 5_h) {
          width = bar->size().width;
        }
        if (const auto* inner = dynamic_cast<const Group*>(child.get())) walk(*inner);
      }
    };
    if (const SceneObject* screen = app.app().topScreen()) walk(*screen);
    return width;
  }

  // `app` must stay declared before `network`, which is bound to a part of it. Members are
  // initialised in the order of their declaration.
  TestApp app;
  harness::FakeTransport& network = app.network();
};

TEST_F(ReviewWizardScreen, TheStarsGiveTheScoreAndACheckInMarksTheReviewReal) {
  struct Case {
    const char* opening;
    Id activate_id;
    bool real;
    std::string active_id;
  };
  // An empty id and the text "false" must end alike: no icon on the screen, and "false" in the
  // upload's `active_id`.
  for (const Case& c : {Case{"from a check-in", {"checkin-1"}, true, "checkin-1"},
                        Case{"without a check-in", {}, false, "false"},
                        Case{"with a false check-in", {"false"}, false, "false"}}) {
    SCOPED_TRACE(c.opening);
    openWriter(c.activate_id);
    EXPECT_EQ(app.sees("write_review/icon_real.png"), c.real);
    EXPECT_TRUE(app.sees(app.message("touch_star_insert_point")));
    EXPECT_TRUE(app.sees("Gyeongbokgung Palace"));
    // The writing wizard turns this permission off, while the editing wizard leaves it on.
    EXPECT_FALSE(app.app().topScreen()->permitAlarm.pop);
    writeAndSend();
    EXPECT_FALSE(app.sees("write_review/icon_real.png"));
    const Upload upload = sent("uploadReview");
    EXPECT_EQ(upload.field("travel_id"), "gyeongbokgung");
    EXPECT_EQ(upload.field("active_id"), c.active_id);
    // No star was touched, so this is the score the wizard starts with.
    EXPECT_EQ(upload.field("rating_score"), "5");
    EXPECT_EQ(upload.field("content"), "A lovely palace");
    // Going back to the blank screen lets the next case open its wizard from the same place.
    app.pressBack();
  }

  openWriter();
  const auto stars = [&] {
    std::vector<Point> centres;
    for (const auto& seen : app.seen()) {
      // Lit and unlit stars have different pictures, and both must be collected for an index to
      // match a star's place.
      if (seen.label.ends_with("btn_star_a.png") || seen.label.ends_with("btn_star_b.png")) {
        centres.push_back(seen.bounds.center());
      }
    }
    std::ranges::sort(centres, {}, &Point::x);
    return centres;
  };
  const Point third = stars().at(2);
  app.tap(third);
  app.wait(100ms);
  const auto popped = app.find("btn_star_b.png");
  ASSERT_TRUE(popped);
  // Shortly after the tap the star is caught in its enlarged state: more than 1.3 times 76_h,
  // which is 98.8_h.
  EXPECT_GT(popped->bounds.width(), 76_h * 1.3);
  app.rest();
  // A second tap on the same star must not take the score back: three stars stay lit, and "3" is
  // sent.
  app.tap(third);
  app.rest();
  const auto lit = [&] {
    return std::ranges::count_if(app.seen(),
                                 [](const auto& seen) { return seen.label.ends_with("btn_star_b.png"); });
  };
  EXPECT_EQ(lit(), 3);
  writeAndSend();
  EXPECT_EQ(sent("uploadReview").field("rating_score"), "3");
}

TEST_F(ReviewWizardScreen, PhotosGoInTheOrderOfTheStripAndTheirFilesStay) {
  openWriter();
  next();
  EXPECT_TRUE(app.sees(app.message("insert_review_photo")));
  std::vector<std::string> names;
  for (int i = 1; i <= 3; ++i) {
    const auto name = addPhoto(photo(i));
    ASSERT_TRUE(name);
    EXPECT_THAT(*name, testing::MatchesRegex("[0-9]+_[0-9]+\\.jpg"));
    // FF D8 are the two bytes every JPEG file begins with, so this shows that a picture was
    // written and not just an empty file.
    EXPECT_EQ(app.phone().files.read({Folder::documents, *name})->substr(0, 2), "\xFF\xD8");
    names.push_back(*name);
  }
  // Adding a photo must leave no picture behind in the temporary folder.
  EXPECT_THAT(temporaryPictures(), IsEmpty());
  // Each file holds its own picture.
  EXPECT_NE(base64Of(names[0]), base64Of(names[1]));
  ASSERT_EQ(tiles().size(), 3);
  removeTile(1);
  EXPECT_EQ(tiles().size(), 2);
  // Removing a tile takes the photo out of the review but leaves its file in the documents folder.
  // The same is checked again after the upload.
  EXPECT_TRUE(app.phone().files.isSavedFile({Folder::documents, names[1]}));

  next();
  write("Three photos, one dropped");
  submit();
  const Upload upload = sent("uploadReview");
  EXPECT_EQ(upload.field("cnt_image"), "2");
  EXPECT_THAT(upload.files(), ElementsAre("review_upload_1/image1.jpg", "review_upload_2/image2.jpg"));
  EXPECT_EQ(upload.content("review_upload_1"), base64Of(names[0]));
  // Parts are numbered by their place in the strip at the time of sending. With the middle photo
  // gone, the third one moves up and is sent as number 2.
  EXPECT_EQ(upload.content("review_upload_2"), base64Of(names[2]));
  EXPECT_TRUE(app.phone().files.isSavedFile({Folder::documents, names[1]}));
}

TEST_F(ReviewWizardScreen, NoPhotoSendsNoFilePart) {
  openWriter();
  writeAndSend();
  EXPECT_EQ(sent("uploadReview").field("cnt_image"), "0");
  EXPECT_THAT(sent("uploadReview").files(), IsEmpty());
}

TEST_F(ReviewWizardScreen, ASeventhPhotoIsRefusedAfterTheChecks) {
  openWriter();
  next();
  for (int i = 1; i <= 6; ++i) ASSERT_TRUE(addPhoto(photo(i)));
  // The row is now wider than the screen, and has scrolled on to the add button.
  ASSERT_TRUE(app.find("btn_photo_add_a.png"));
  EXPECT_LT(app.find("btn_photo_add_a.png")->bounds.right, screen().w);
  const auto before = documents();
  app.press("btn_photo_add_a.png");
  app.press(app.message("take_album"));
  EXPECT_EQ(app.alert(), app.message("image_up_to_six"));
  // The limit is checked before the phone is asked for a picture, so no pick is left open and no
  // file is written.
  EXPECT_FALSE(app.phone().photoAsked());
  EXPECT_EQ(documents(), before);
  closeAlert();

  next();
  write("Six is the most");
  submit();
  EXPECT_EQ(sent("uploadReview").field("cnt_image"), "6");
  EXPECT_EQ(sent("uploadReview").files().size(), 6);
}

TEST_F(ReviewWizardScreen, APickGivenUpLeavesNoTileAndNoFile) {
  openWriter();
  next();
  const auto before = documents();
  // An empty answer stands for a user who leaves the picker without choosing.
  EXPECT_FALSE(addPhoto(std::nullopt));
  EXPECT_THAT(tiles(), IsEmpty());
  EXPECT_EQ(documents(), before);
  EXPECT_THAT(temporaryPictures(), IsEmpty());
}

TEST_F(ReviewWizardScreen, APhoneWithoutCameraOrLibrarySaysSo) {
  app.phone().device.setPhotoSources(false);
  openWriter();
  next();
  for (const auto& [entry, alert] : {std::pair{"take_camera", "this_device_not_camera"},
                                     std::pair{"take_album", "this_device_not_library"}}) {
    EXPECT_FALSE(addPhoto(photo(1), entry));
    EXPECT_EQ(app.alert(), app.message(alert));
    // The alert has to be closed before the next round, which presses the add button again.
    closeAlert();
  }
  EXPECT_THAT(tiles(), IsEmpty());
}

TEST_F(ReviewWizardScreen, RefusedPermissionsOpenNothing) {
  using Consent = desktop::Device::Consent;
  struct Case {
    Permission refused;
    const char* entry;
  };
  openWriter();
  next();
  // The camera entry needs two permissions, and refusing either one is enough to stop it. The
  // album entry is tried with the reading permission alone.
  for (const Case& c :
       {Case{Permission::CAMERA, "take_camera"}, Case{Permission::WRITE_EXTERNAL_STORAGE, "take_camera"},
        Case{Permission::READ_EXTERNAL_STORAGE, "take_album"}}) {
    SCOPED_TRACE(c.entry);
    app.phone().device.setConsent(c.refused, Consent::refused);
    app.press("btn_photo_add_a.png");
    app.press(app.message(c.entry));
    EXPECT_FALSE(app.phone().photoAsked());
    while (!app.alert().empty()) app.press(app.phone().widgets.topAlert()->options.buttons.back());
    // A picture is offered although none was asked for. It must not become a tile.
    app.phone().answerPhoto(photo(1));
    app.rest();
    EXPECT_THAT(tiles(), IsEmpty());
    // Consent is given back at the end of each round, so that a single permission is refused at a
    // time and the camera works after the loop.
    app.phone().device.setConsent(c.refused, Consent::granted);
  }
  EXPECT_TRUE(addPhoto(photo(1), "take_camera"));
  EXPECT_EQ(tiles().size(), 1);
}

TEST_F(ReviewWizardScreen, TheTextNeedsTenCharacters) {
  struct Case {
    std::string text;
    bool sent;
  };
  // Nine and ten characters stand on either side of the limit. Nine Hangul syllables take 27 bytes
  // in UTF-8 and are still refused, so the length is counted in characters and not in bytes.
  for (const Case& c : {Case{"123456789", false}, Case{"     ", false}, Case{"1234567890", true},
                        Case{"가나다라마바사아자차", true}, Case{"가나다라마바사아자", false}}) {
    SCOPED_TRACE(c.text);
    openWriter();
    next();
    next();
    write(c.text);
    submit();
    EXPECT_EQ(network.count("uploadReview"), c.sent ? 1 : 0);
    if (!c.sent) {
      EXPECT_EQ(app.alert(), app.message("least_10_characters"));
      closeAlert();
      EXPECT_TRUE(app.sees(app.message("submit")));
    }
    network.clearLog();
    // One step back is enough in both cases: a refused text leaves the wizard on top, and an
    // accepted one puts the review in the wizard's place.
    app.ui().currentScene->backScene();
    app.rest();
  }
}

TEST_F(ReviewWizardScreen, TheBarFollowsTheUploadAndASuccessOpensTheReviewInTheWizardsPlace) {
  openWriter();
  // Both answers are held so that the stages can be seen one by one: first the waiting upload,
  // then the full bar with the review still awaited.
  network.hold("uploadReview");
  network.hold("getReviewDetail");
  writeAndSend();
  EXPECT_TRUE(app.sees(app.message("wait_upload")));
  EXPECT_FALSE(app.sees("btn_close_a.png"));
  EXPECT_FALSE(app.sees("img_pimlo_1.png"));
  EXPECT_EQ(barWidth(), 1);

  network.release("uploadReview");
  app.frame();
  app.wait(75ms);
  ASSERT_TRUE(barWidth());
  // The bar grows from 1 to 480_h and is expected to have covered 0.96875 of that way here. The
  // tolerance of 8 allows for small differences in timing.
  EXPECT_NEAR(*barWidth(), 1 + (480_h - 1) * 0.96875, 8);
  app.wait(100ms);
  // With 175 ms gone since the release, the bar must have reached its full width exactly.
  EXPECT_DOUBLE_EQ(*barWidth(), 480_h);
  EXPECT_TRUE(app.app().RVN.mypage_is_reload);
  // The review is asked for without the loading overlay.
  EXPECT_EQ(network.last("getReviewDetail")["review_id"], "r-9");
  EXPECT_FALSE(app.isLoading());

  network.release("getReviewDetail");
  app.rest();
  EXPECT_FALSE(app.isLoading());
  EXPECT_EQ(top(), "scenes.sc_review_detail");
  EXPECT_EQ(app.ui().currentScene->getParam<routes::ReviewDetail>()->info.id, Id{"r-9"});
  EXPECT_EQ(app.ui().currentScene->size(), 3);  // the tab's root, the opener, the review
  app.pressBack();
  EXPECT_EQ(top(), "blank");
}

TEST_F(ReviewWizardScreen, AFailedUploadGoesBackToTheTextWithEverythingKept) {
  struct Case {
    const char* failure;
    std::string body;
    int status;
    std::string alert;
  };
  // Only a refusal brings its own message to the alert. The other failures show the general
  // network error, including a well-formed answer that lacks the id of the new review.
  const std::vector<Case> cases = {
      {"a status of 500", "", 500, app.message("net_error")},
      {"no connection", "", -1, app.message("net_error")},
      {"no envelope", "<html>busy</html>", 200, app.message("net_error")},
      {"a refusal", R"({"error": true, "message": "Too many reviews today"})", 200, "Too many reviews today"},
      {"no review id", R"({"error": false, "status": "ok", "response": {}})", 200, app.message("net_error")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failure);
    network.replace("uploadReview", c.body, c.status);
    openWriter();
    next();
    ASSERT_TRUE(addPhoto(photo(1)));
    next();
    write("Kept through a failure");
    submit();
    EXPECT_EQ(app.alert(), c.alert);
    closeAlert();
    EXPECT_TRUE(app.sees(app.message("insert_review_content")));
    EXPECT_TRUE(app.sees("Kept through a failure"));
    EXPECT_TRUE(app.sees("btn_close_a.png"));
    EXPECT_TRUE(app.sees("write_review/icon_real.png"));
    EXPECT_EQ(network.count("getReviewDetail"), 0);
    // A failed upload must leave the flag alone, since nothing was changed on the server.
    EXPECT_FALSE(app.app().RVN.mypage_is_reload);

    network.answer("uploadReview", Json::object({{"upload_info", Json::object({{"id", "r-9"}})}}));
    // Nothing is entered again before this second try, so the photo and the text in it come from
    // what the wizard kept.
    submit();
    EXPECT_EQ(network.count("uploadReview"), 2);
    EXPECT_EQ(sent("uploadReview").field("cnt_image"), "1");
    EXPECT_EQ(sent("uploadReview").field("content"), "Kept through a failure");
    EXPECT_EQ(top(), "scenes.sc_review_detail");
    app.pressBack();
    network.clearLog();
    // All cases share one fixture, so the log and the flag are reset for the next one.
    app.app().RVN.mypage_is_reload = false;
  }
}

TEST_F(ReviewWizardScreen, ARefusedDetailClosesTheWizardWithoutSendingAgain) {
  network.refuse("getReviewDetail", "gone");
  openWriter();
  writeAndSend();
  EXPECT_EQ(top(), "blank");
  EXPECT_FALSE(app.isLoading());
  // The review is already uploaded when its detail is refused. Closing the wizard, rather than
  // returning to the text, keeps the user from sending the same review twice.
  EXPECT_EQ(network.count("uploadReview"), 1);
  EXPECT_EQ(network.count("getReviewDetail"), 1);
}

TEST_F(ReviewWizardScreen, AnUploadThatEndsAfterTheWizardHasGoneTouchesNothing) {
  network.hold("uploadReview");
  openWriter();
  writeAndSend();
  app.pressBack();
  EXPECT_EQ(top(), "blank");
  network.release("uploadReview");
  app.rest();
  EXPECT_EQ(network.count("getReviewDetail"), 0);
  // The late answer is a success, yet it has no effect on the app: no detail is asked for, the
  // flag stays false and no alert appears.
  EXPECT_FALSE(app.app().RVN.mypage_is_reload);
  EXPECT_EQ(app.alert(), "");
  EXPECT_EQ(top(), "blank");

  // Nor one that ends while the wizard is still closing.
  network.hold("uploadReview");
  openWriter();
  writeAndSend();
  app.back();
  app.frame();
  // back() and a single frame leave the closing move unfinished. This check makes sure of it,
  // since otherwise the case would repeat the one above.
  ASSERT_TRUE(app.ui().pageMoveState());
  network.release("uploadReview");
  app.rest();
  EXPECT_EQ(network.count("getReviewDetail"), 0);
  EXPECT_EQ(top(), "blank");
}

ReviewInfo review(int stars, std::vector<std::string> photos) {
  // The blanks around the text are there on purpose: the editor is expected to send it back
  // trimmed.
  ReviewInfo info{.id = {"r-1"}, .rating_score = stars, .contents = "  The old text of it  "};
  for (std::string& url : photos) info.image_review.push_back(std::move(url));
  return info;
}

std::vector<std::string> urls(int count) {
  std::vector<std::string> list;
  for (int i = 1; i <= count; ++i)
    list.push_back("http://sample.test/review-photos/" + std::to_string(i) + ".jpg");
  return list;
}

// With no overlay over it, the back key still leaves step 4; the review's answer then opens nothing.
TEST_F(ReviewWizardScreen, TheNewReviewsAnswerAfterTheWizardHasGoneOpensNothing) {
  // Both wizards are taken through the same steps, because each opens the detail after its own
  // upload.
  for (const bool edits : {false, true}) {
    SCOPED_TRACE(edits ? "editing" : "writing");
    network.hold("getReviewDetail");
    if (edits) {
      openEditor(review(3, {}));
      next();
      next();
      submit();
    } else {
      openWriter();
      writeAndSend();
    }
    // The upload is through and the detail has been asked for but not answered, which is the
    // moment the wizard is left.
    ASSERT_EQ(network.count("getReviewDetail"), 1);
    EXPECT_FALSE(app.isLoading());
    app.pressBack();
    EXPECT_EQ(top(), "blank");
    network.release("getReviewDetail");
    app.rest();
    EXPECT_EQ(top(), "blank");
    EXPECT_EQ(app.alert(), "");
    EXPECT_FALSE(app.isLoading());
    network.clearLog();
  }
}

TEST_F(ReviewWizardScreen, AnEditStartsFromTheReviewAndSendsOnlyItsNewPhotos) {
  const auto list = urls(3);
  struct Case {
    const char* edit;
    ReviewInfo review;
    std::function<void()> change;
    std::string rating;
    std::string cnt_image;
    std::vector<std::string> files;
    std::string upload_index;
  };
  // `upload_index` describes the final strip in order, with the address of each kept photo and
  // `true` for each new one. `cnt_image` counts both kinds, while `files` holds new photos only.
  const std::vector<Case> cases = {
      {"untouched",
       review(3, urls(2)),
       [] {},
       "3",
       "2",
       {},
       R"(["http://sample.test/review-photos/1.jpg","http://sample.test/review-photos/2.jpg"])"},
      {"kept, kept, new",
       review(3, urls(3)),
       [&] {
         // Dropping the middle one of three leaves 1.jpg and 3.jpg, so the new photo stands third.
         // Its part is therefore review_upload_3, although it is the only file sent.
         removeTile(1);
         ASSERT_TRUE(addPhoto(photo(1)));
       },
       "3",
       "3",
       {"review_upload_3/image3.jpg"},
       R"(["http://sample.test/review-photos/1.jpg","http://sample.test/review-photos/3.jpg",true])"},
      {"all dropped",
       review(4, urls(2)),
       [&] {
         removeTile(0);
         removeTile(0);
       },
       "4",
       "0",
       {},
       "[]"},
      {"without photos", review(2, {}), [&] { EXPECT_THAT(tiles(), IsEmpty()); }, "2", "0", {}, "[]"},
  };
  // The old photos cannot be loaded in this test, yet each must still have its tile and be kept in
  // the upload.
  network.fail("review-photos", 404);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    openEditor(c.review);
    EXPECT_TRUE(app.app().topScreen()->permitAlarm.pop);
    EXPECT_FALSE(app.sees("write_review/icon_real.png"));
    next();
    EXPECT_EQ(tiles().size(), c.review.image_review.size());
    c.change();
    next();
    EXPECT_TRUE(app.sees("The old text of it"));
    submit();
    const Upload upload = sent("modifyReview");
    EXPECT_EQ(upload.field("review_id"), "r-1");
    EXPECT_EQ(upload.field("rating_score"), c.rating);
    EXPECT_EQ(upload.field("content"), "The old text of it");
    EXPECT_EQ(upload.field("cnt_image"), c.cnt_image);
    EXPECT_EQ(upload.files(), c.files);
    EXPECT_EQ(upload.field("upload_index"), c.upload_index);
    EXPECT_EQ(top(), "scenes.sc_review_detail");
    app.pressBack();
    network.clearLog();
  }

  openEditor(review(3, urls(1)));
  std::vector<Point> stars;
  for (const auto& seen : app.seen()) {
    if (seen.label.ends_with("btn_star_a.png")) stars.push_back(seen.bounds.center());
  }
  // Three of the five stars are lit, which leaves two unlit. The rightmost of these is the fifth,
  // so tapping it gives a score of 5.
  ASSERT_EQ(stars.size(), 2);
  app.tap(std::ranges::max(stars, {}, &Point::x));
  app.rest();
  next();
  next();
  submit();
  EXPECT_EQ(sent("modifyReview").field("rating_score"), "5");
}

TEST_F(ReviewWizardScreen, AReviewWithSixPhotosTakesNoSeventh) {
  // Photos that are already part of the review count towards the limit of six just as new ones do.
  openEditor(review(5, urls(6)));
  next();
  app.press("btn_photo_add_a.png");
  app.press(app.message("take_camera"));
  EXPECT_EQ(app.alert(), app.message("image_up_to_six"));
  EXPECT_FALSE(app.phone().photoAsked());
}

TEST_F(ReviewWizardScreen, TheEditorsCallBackRunsOnceJustBeforeTheNewDetailOpens) {
  std::vector<std::string> calls;
  // The callback notes which screen is on top while it runs, which shows its place in the order of
  // events as well as how often it is called.
  openEditor(review(3, {}), {app, [&] { calls.push_back(top()); }});
  network.hold("getReviewDetail");
  next();
  next();
  submit();
  // The upload has succeeded by now, but the callback also waits for the answer with the review's
  // detail.
  EXPECT_THAT(calls, IsEmpty());
  network.release("getReviewDetail");
  app.rest();
  // The editor is still on top when the callback runs, so it comes before the detail takes the
  // editor's place.
  EXPECT_THAT(calls, ElementsAre("scenes.sc_modify_review"));
  EXPECT_EQ(top(), "scenes.sc_review_detail");
  app.pressBack();
  EXPECT_EQ(top(), "blank");
  EXPECT_EQ(calls.size(), 1);
}

}  // namespace
}  // namespace rovido
