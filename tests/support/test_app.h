// The real app on a headless phone, for a test. A test fails when the app asks for a picture or a message key
// that does not exist.
//
//   TestApp app;                            an empty stage, for widgets and services
//   TestApp app({.locale = "ko"});
//   app.launch();                           the home tab, as a guest; or launchAsMember()
//   app.press("menu/btn_travel_a.png");
//   EXPECT_TRUE(app.sees(app.message("title_course")));
#pragma once

#include <gmock/gmock.h>

#include "components/services.h"
#include "harness/driver.h"

namespace rovido {

class TestApp : public harness::Driver {
 public:
  // The sample server's members.
  static constexpr const char* member = "mina@example.com";
  static constexpr const char* memberWithoutNickname = "newcomer@example.com";
  static constexpr const char* password = "seoul-to-jeju";

  explicit TestApp(const harness::PhoneSetup& setup = {}) : Driver(setup) {}
  ~TestApp() override;

  // Starts the app, with its tutorials already seen, and lets it come to rest.
  void launch();
  void launchAsMember(const std::string& email = member);

  // Each of these lets the app come to rest afterwards.
  void press(const std::string& target);
  void pressBack();
  void selectTab(int number);
  template <class Route>
  void open(Route route) {
    app().go(std::move(route));
    rest();
  }
  // settle(), failing the test when the app does not.
  void rest();

  std::string message(std::string_view key) const { return app().getMessage(key); }
  bool isLoading() const { return app().LoadingLayer.state(); }
};

}  // namespace rovido
