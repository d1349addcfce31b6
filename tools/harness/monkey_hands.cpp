#include "harness/monkey_hands.h"

#include <QImage>

#include "base/screen.h"
#include "components/services.h"
#include "engine/scroll_view.h"
#include "harness/headless_phone.h"
#include "harness/invariants.h"
#include "managers/restart.h"
#include "routes/account.h"
#include "routes/content.h"
#include "routes/map.h"
#include "routes/pages.h"
#include "sample-server/server.h"

namespace rovido::harness {
namespace {

using Widget = FakeWidgets::Widget;

constexpr const char* memberId = "mina";
constexpr const char* memberEmail = "mina@example.com";
constexpr const char* password = "seoul-to-jeju";

// ---- Fingers.

Point within(const Rect& area, Dice& dice) {
  return {dice.between(area.left, area.right), dice.between(area.top, area.bottom)};
}

Point anywhere(Dice& dice) { return within(Rect::at({}, screen().size()), dice); }

struct Control {
  const DisplayObject* object;
  Rect area;  // the part in view
};

void collectControls(DisplayObject& object, const Transform& parent, Rect clip,
                     std::vector<Control>& controls) {
  if (!object.isVisible() || object.alpha() <= 0) return;
  const Transform toStage = parent * object.toParent();
  const Rect area = toStage.map(object.localBounds()).intersected(clip);
  if (area.empty()) return;
  if (object.touchListener() && !dynamic_cast<const ScrollView*>(&object)) {
    controls.push_back({&object, area});
  }
  if (const Group* group = object.asGroup()) {
    for (const auto& child : group->children()) collectControls(*child, toStage, area, controls);
  }
}

// A point at which a control is the first to hear a finger. The tab bar has an event of its own.
Point onControl(const Driver& driver, Dice& dice) {
  constexpr int tries = 12;
  Ui& ui = driver.ui();
  std::vector<Control> controls;
  for (const auto& layer : ui.layer.children()) {
    if (layer.get() != &ui.MenuLayer) collectControls(*layer, {}, Rect::at({}, screen().size()), controls);
  }
  for (int i = 0; i < tries && !controls.empty(); ++i) {
    const Control& control = dice.pick(controls);
    const Point point = within(control.area, dice);
    const auto listeners = ui.listenersAt(point);
    if (!listeners.empty() && listeners.front().get() == control.object) return point;
  }
  return anywhere(dice);
}

void tapControl(Driver& driver, Dice& dice) { driver.tap(onControl(driver, dice)); }
void tapAnywhere(Driver& driver, Dice& dice) { driver.tap(anywhere(dice)); }

void tapSomethingSeen(Driver& driver, Dice& dice) {
  const std::vector<Seen> seen = driver.seen();
  if (!seen.empty()) driver.tap(dice.pick(seen).bounds.center());
}

void tapTwice(Driver& driver, Dice& dice) {
  const Point point = onControl(driver, dice);
  driver.tap(point);
  driver.tap(point);
}

void changeTab(Driver& driver, Dice& dice) {
  driver.tap(Point{80_w + 120_w * static_cast<double>(dice.below(5)), screen().h - 50_h});
}

void drag(Driver& driver, Dice& dice) {
  const Point from = anywhere(dice);
  driver.drag(from, anywhere(dice), Millis(30 + dice.below(150)));
}

void swipe(Driver& driver, Dice& dice) {
  const Point from = onControl(driver, dice);
  driver.drag(from, from + Point{dice.oneIn(4) ? 300_w : -300_w, 0}, 70ms);
}

void fling(Driver& driver, Dice& dice) {
  const Point low{dice.between(0, screen().w), screen().h * 0.85}, high{low.x, screen().h * 0.15};
  dice.oneIn(4) ? driver.drag(high, low, 100ms) : driver.drag(low, high, 100ms);
}

void wheel(Driver& driver, Dice& dice) {
  const double way = screen().h * dice.between(-1.5, 0.5) * (dice.oneIn(5) ? 6 : 1);
  const Point point = anywhere(dice);
  driver.wheel(point, dice.oneIn(8) ? Point{way, 0} : Point{0, way});
}

// The finger stays down while the world goes on.
void holdOn(Driver& driver, Dice& dice) {
  const Point point = onControl(driver, dice);
  driver.touch(TouchPhase::began, point);
  if (dice.oneIn(2)) driver.back();
  passSlowly(driver, Millis(dice.below(900)));
  const Point end = dice.oneIn(2) ? point : anywhere(dice);
  driver.touch(TouchPhase::moved, end);
  driver.touch(dice.oneIn(4) ? TouchPhase::cancelled : TouchPhase::ended, end);
}

// ---- Keys.

std::vector<Weak<Widget>> visibleFields(const Driver& driver) {
  std::vector<Weak<Widget>> fields;
  for (Widget* widget : driver.phone().widgets.visibleWidgets()) {
    if (widget->kind == Widget::Kind::field) fields.emplace_back(*widget);
  }
  return fields;
}

bool canType(const Driver& driver) {
  return driver.phone().widgets.focused() && !driver.phone().widgets.topAlert();
}

void typeInto(Driver& driver, const Weak<Widget>& field, const std::string& text, bool replaces) {
  if (field) driver.tap(field->frame.center());
  if (!canType(driver)) return;
  if (replaces) driver.phone().widgets.focused()->text.clear();
  driver.type(text);
}

void type(Driver& driver, Dice& dice) {
  const std::string texts[] = {"seoul",
                               "서울",
                               "a",
                               "e",
                               "market",
                               "",
                               " ",
                               "\n",
                               "😀👨‍👩‍👧",
                               "%s{val1}&a=b+\"\\",
                               "../../x",
                               std::string(600, 'W')};
  const auto fields = visibleFields(driver);
  if (fields.empty()) return;
  const Weak<Widget>& field = dice.pick(fields);
  const std::string& text = dice.pick(texts);
  typeInto(driver, field, text, !dice.oneIn(3));
  if (canType(driver) && !dice.oneIn(3)) driver.submit();
}

// Fills in an account form so that the sample server may take it, and sends it.
void fillInForm(Driver& driver, Dice& dice) {
  const std::string name = "m" + std::to_string(dice.below(1'000'000));
  const std::string emails[] = {memberEmail, memberEmail, "newcomer@example.com", name + "@example.com"};
  const std::string email = driver.topScreen() == routes::Signup::path ? emails[3] : dice.pick(emails);
  for (const Weak<Widget>& field : visibleFields(driver)) {
    if (!field) continue;
    const FieldOptions& options = field->options;
    typeInto(driver, field,
             options.isSecure                        ? password
             : options.inputType == InputType::email ? email
                                                     : name,
             true);
  }
  if (const auto box = driver.find("signup/btn_agree_a.png")) driver.tap(box->bounds.center());
  for (const char* key : {"log_in", "next_step", "submit", "complete"}) {
    const std::string label = driver.app().getMessage(key);
    for (const Seen& thing : driver.seen()) {
      if (thing.label == label) return driver.tap(thing.bounds.center());
    }
  }
}

// The first of two buttons often ends the app.
void answerAlert(Driver& driver, Dice& dice) {
  FakeWidgets& widgets = driver.phone().widgets;
  const bool asksToExit = driver.alert() == driver.app().getMessage("app_exit");
  const int last = static_cast<int>(widgets.topAlert()->options.buttons.size()) - 1;
  widgets.answerAlert(dice.oneIn(asksToExit ? 40 : 2) ? 0 : last);
}

// ---- The world around the phone.

void push(Driver& driver, Dice& dice) {
  constexpr std::pair<const char*, const char*> items[] = {{"content", "moon-gate-house"},
                                                           {"content", "gyeongbokgung"},
                                                           {"content", "bukchon"},
                                                           {"content", "pottery-class"},
                                                           {"content", "jinju-lanterns"},
                                                           {"course", "royal-seoul"},
                                                           {"featured", "seoul-palaces"},
                                                           {"stamp", "seoul-stamps"},
                                                           {"weblink", "by-train"},
                                                           {"review", "review-1"},
                                                           {"user_home", "jun"},
                                                           {"order_sheet", "sale00000001"},
                                                           {"nonsense", "../x"}};
  constexpr const char* kinds[] = {"admin", "admin", "admin", "admin", "system", "chat", ""};
  const auto& [type, id] = dice.pick(items);
  if (!dice.oneIn(4)) driver.suspend();
  driver.push(Json::object({{"alram_type", dice.pick(kinds)},
                            {"element_type", type},
                            {"element_id", id},
                            {"stacked_notifications", dice.oneIn(10) ? Json::array({1, 2}) : Json()}}));
}

// Onto a place, which checks in, or near one.
void move(Driver& driver, Dice& dice) {
  static const auto places = sample::places("US");
  const sample::Place& place = dice.pick(places);
  driver.moveTo({place.lat + (dice.oneIn(2) ? 0 : dice.between(0, 0.02)), place.lon});
}

void changeLocationSettings(Driver& driver, Dice& dice) {
  using enum desktop::Device::Consent;
  constexpr desktop::Device::Consent consents[] = {granted, granted, granted, granted, notAsked, refused};
  driver.setLocationOn(!dice.oneIn(5));
  driver.phone().device.setConsent(Permission::ACCESS_COARSE_LOCATION, dice.pick(consents));
}

// ---- What the app can do, though no control leads there.

bool takesTouches(const Driver& driver) {
  const Ui& ui = driver.ui();
  return ui.currentScene != &ui.mc_nickname && driver.app().topScreen() && !ui.IntroLayer.state() &&
         !ui.LoadingLayer.state() && !ui.pageMoveState() && openOverlays(driver) == 0;
}

void openUnlinkedScreen(Driver& driver, Dice& dice) {
  if (!takesTouches(driver)) return;
  Services& app = driver.app();
  const bool isMember = !app.USER_INFO.isGuest();
  const Position position = driver.phone().device.position();
  switch (dice.below(9)) {
    case 0: return isMember ? app.go(routes::ChangePass{}) : void();
    case 1: return isMember && app.USER_INFO.user_id.text != memberId ? app.go(routes::Leave{}) : void();
    case 2:
      return app.go(
          routes::EtcRoomDetail{{.title = "Inn", .room = {{{.code = "twin", .state = true}, "Quiet"}}}});
    case 3:
      return app.go(routes::WeblinkDetail{
          {.id = {"by-train"}, .title = "By train", .url = HeadlessPhone::sampleOrigin}});
    case 4: return app.go(routes::MapTravelEtc{.id = {"bukchon"}, .title = "Bukchon", .position = position});
    case 5: return app.go(routes::MapNavi{.title = "Bukchon", .target = position});
    case 6: return app.go(routes::MapStamp{.id = {"seoul-stamps"}, .title = "Seoul"});
    case 7: return app.go(routes::MapFeatured{.id = {"markets"}, .title = "Markets"});
    default: return app.go(routes::MapLocation{});
  }
}

constexpr MonkeyEvent events[] = {
    {"tap a control", 3300, tapControl},
    {"tap something seen", 600, tapSomethingSeen},
    {"tap anywhere", 400, tapAnywhere},
    {"tap twice", 200, tapTwice},
    {"change the tab", 600, changeTab},
    {"drag", 300, drag},
    {"swipe", 400, swipe},
    {"fling", 600, fling},
    {"wheel", 1300, wheel},
    {"hold on", 200, holdOn},
    {"back", 1400, [](Driver& driver, Dice&) { driver.back(); }},
    {"push", 120, push},
    {"move", 80, move},
    {"change the location settings", 30, changeLocationSettings},
    {"suspend", 60, [](Driver& driver, Dice&) { driver.suspend(); }},
    {"do nothing", 100, [](Driver& driver, Dice& dice) { passSlowly(driver, Millis(dice.below(6000))); }},
    {"paint", 100, [](Driver& driver, Dice&) { driver.paint(); }},
    {"open an unlinked screen", 50, openUnlinkedScreen},
    {"log out", 8, [](Driver& driver, Dice&) { logOut(driver); }},
    {"kill the app", 2, [](Driver& driver, Dice&) { driver.relaunch(); }},
};

constexpr MonkeyEvent resuming{"resume", 0, [](Driver& driver, Dice&) { driver.resume(); }};
constexpr MonkeyEvent answering{"answer the alert", 0, answerAlert};
constexpr MonkeyEvent typing{"type", 0, type};
constexpr MonkeyEvent fillingIn{"fill in the form", 0, fillInForm};

}  // namespace

const MonkeyEvent& nextEvent(const Driver& driver, Dice& dice) {
  if (driver.phone().device.suspended() && !dice.oneIn(4)) return resuming;
  if (driver.phone().widgets.topAlert() && !dice.oneIn(5)) return answering;
  if (!visibleFields(driver).empty() && dice.oneIn(5)) return dice.oneIn(3) ? fillingIn : typing;

  size_t total = 0;
  for (const MonkeyEvent& event : events) total += event.weight;
  const MonkeyEvent* event = events;
  for (size_t rest = dice.below(total); rest >= event->weight; ++event) rest -= event->weight;
  return *event;
}

void signInAsMember(Driver& driver) {
  Services& app = driver.app();
  if (!takesTouches(driver)) return;
  const auto onOk = [&app](const Identity& identity) {
    app.USER_INFO = {
        .user_id = identity.user_id, .access_token = identity.access_token, .user_type = identity.user_type};
    app.stores.UserInfoManager.save();
    app.restart.softRestart();
  };
  app.RVN.signin(memberEmail, password,
                 {.owner = *app.topScreen(), .hold = app.LoadingLayer.hold(), .onOk = onOk});
}

void logOut(Driver& driver) {
  Services& app = driver.app();
  if (!takesTouches(driver) || app.USER_INFO.isGuest()) return;
  app.RVN.logOut({.owner = *app.topScreen(), .hold = app.LoadingLayer.hold(), .onOk = [&app] {
                    app.restart.softRestart({.resetsLocalData = true});
                  }});
}

void passSlowly(Driver& driver, Millis time) {
  VirtualClock& clock = driver.phone().clock;
  for (const Millis end = clock.now() + time; clock.now() < end;) {
    clock.advance(33ms);
    driver.frame();
  }
}

}  // namespace rovido::harness
