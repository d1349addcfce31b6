/*
 * Checks when choosePhoto() opens a photo source, names a file and reports a picture. Chooser
 * makes its requests from one blank screen and records what the callbacks deliver: the files named
 * and the files chosen. The tests let the phone answer later, with a picture or with nothing, then
 * call rest() so that the answer is worked through before they look. A request can also end early,
 * through its own mayOpen check, a device without photo sources, a permission or the loss of its
 * screen.
 */
#include "components/photo_picker.h"

#include "desktop/options.h"
#include "harness/headless_phone.h"
#include "support/blank_screen.h"

namespace rovido {
namespace {

std::string picture() { return desktop::resourceDir().toStdString() + "/photos/avatar_1.jpg"; }
const FileRef destination{Folder::temporary, "chosen.jpg"};

struct Chooser {
  explicit Chooser(TestApp& app) : app(app), screen(launchOnBlankScreen(app)) {}

  void choose(PhotoSource source, std::function<bool()> mayOpen = {}) {
    // The destination callback records the file and returns it in one step, so the size of named
    // tells how often a file was asked for.
    choosePhoto(app.app(), {.owner = screen,
                            .source = source,
                            .mayOpen = std::move(mayOpen),
                            .destination = [this] { return named.emplace_back(destination); },
                            .onChosen = [this](const FileRef& file) { chosen.push_back(file.name); }});
  }

  TestApp& app;
  SceneObject& screen;
  std::vector<FileRef> named;
  std::vector<std::string> chosen;
};

TEST(ChoosePhoto, APictureComesIntoTheFileNamedWhenTheSourceOpened) {
  TestApp app;
  Chooser chooser(app);
  chooser.choose(PhotoSource::library);
  EXPECT_EQ(app.phone().photoAsked(), PhotoSource::library);
  ASSERT_EQ(chooser.named.size(), 1U);
  app.phone().answerPhoto(picture());
  app.rest();
  EXPECT_EQ(chooser.chosen, std::vector<std::string>{"chosen.jpg"});
  EXPECT_TRUE(app.phone().files.isSavedFile(destination));

  // Giving up calls nothing and leaves no file.
  app.phone().files.remove(destination);
  // With the first round's file removed, a file found at the end could only come from this
  // cancelled round.
  chooser.choose(PhotoSource::camera);
  app.phone().answerPhoto(std::nullopt);
  app.rest();
  EXPECT_EQ(chooser.chosen.size(), 1U);
  EXPECT_FALSE(app.phone().files.isSavedFile(destination));
}

TEST(ChoosePhoto, WhatStopsItBeforeTheSourceOpens) {
  TestApp app;
  Chooser chooser(app);
  chooser.choose(PhotoSource::library, [] { return false; });
  EXPECT_EQ(app.phone().photoAsked(), std::nullopt);
  EXPECT_TRUE(chooser.named.empty());

  app.phone().device.setPhotoSources(false);
  // Each source has its own alert, and the phone is not asked in either case.
  chooser.choose(PhotoSource::camera);
  EXPECT_EQ(app.alert(), app.message("this_device_not_camera"));
  chooser.choose(PhotoSource::library);
  EXPECT_EQ(app.alert(), app.message("this_device_not_library"));
  EXPECT_EQ(app.phone().photoAsked(), std::nullopt);
}

TEST(ChoosePhoto, OnAndroidTheCameraWaitsForBothPermissions) {
  TestApp app;
  Chooser chooser(app);
  app.phone().device.setConsent(Permission::WRITE_EXTERNAL_STORAGE, desktop::Device::Consent::notAsked);
  chooser.choose(PhotoSource::camera);
  EXPECT_EQ(app.phone().photoAsked(), std::nullopt);
  app.phone().device.setConsent(Permission::WRITE_EXTERNAL_STORAGE, desktop::Device::Consent::granted);
  app.phone().device.setConsent(Permission::READ_EXTERNAL_STORAGE, desktop::Device::Consent::refused);
  chooser.choose(PhotoSource::library);
  EXPECT_EQ(app.phone().photoAsked(), std::nullopt);
  chooser.choose(PhotoSource::camera);
  EXPECT_EQ(app.phone().photoAsked(), PhotoSource::camera);
}

TEST(ChoosePhoto, APictureThatComesAfterItsScreenIsGoneIsDropped) {
  TestApp app;
  Chooser chooser(app);
  chooser.choose(PhotoSource::library);
  app.ui().currentScene->backScene();
  // The screen has to be fully gone before the picture arrives, as it is the owner of the request.
  app.rest();
  app.phone().answerPhoto(picture());
  app.rest();
  EXPECT_TRUE(chooser.chosen.empty());
}

}  // namespace
}  // namespace rovido
