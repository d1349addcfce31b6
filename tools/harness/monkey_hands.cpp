/*
 * Picks what a random user does next and carries it out on the driven phone. nextEvent first
 * serves whatever waits for an answer, such as an alert or a photo request, then favours things
 * not yet tried on the screen, and otherwise draws from a weighted table; its caller runs the act
 * of the event it returns. The acts take their random choices from the Dice they are handed, so
 * the order of the draws shapes the run. Visits links one event to the next: the acts here record
 * taps and photos in it, while the count of events per screen is only read here.
 */
#include "harness/monkey_hands.h"

#include <QImage>
#include <QTemporaryDir>

#include "base/screen.h"
#include "components/services.h"
#include "engine/scroll_view.h"
#include "harness/headless_phone.h"
#include "harness/invariants.h"
#include "managers/restart.h"
#include "routes/account.h"
#include "routes/chat.h"
#include "routes/content.h"
#include "routes/map.h"
#include "routes/pages.h"
#include "sample-server/server.h"

namespace rovido::harness {
namespace {

using Widget = FakeWidgets::Widget;

// Compared with the signed-in user's id before an account is left, so that this one survives the
// run.
constexpr const char* memberId = "mina";
constexpr const char* memberEmail = "mina@example.com";
// Also typed into the secure fields of the forms, so an account signed up by the monkey has the
// same password as the member.
constexpr const char* password = "seoul-to-jeju";

// ---- Fingers.

Point within(const Rect& area, Dice& dice) {
  // The braces matter: they fix that x is drawn before y, so a seed gives the same point with
  // every compiler.
  return {dice.between(area.left, area.right), dice.between(area.top, area.bottom)};
}

Point anywhere(Dice& dice) { return within(Rect::at({}, screen().size()), dice); }

// Borrows the object from the display tree, so it holds only until the tree changes. onControl
// collects and uses these before any finger goes down.
struct Control {
  const DisplayObject* object;
  Rect area;  // the part in view
};

// Walks the tree depth first and narrows the clip at each level. A child from 80 to 140 in a
// parent seen from 0 to 100 is kept as 80 to 100, so a point drawn from the area is one in view.
void collectControls(DisplayObject& object, const Transform& parent, Rect clip,
                     std::vector<Control>& controls) {
  // Ends the whole branch: the children of a hidden or fully transparent object are not visited
  // either.
  if (!object.isVisible() || object.alpha() <= 0) return;
  const Transform toStage = parent * object.toParent();
  const Rect area = toStage.map(object.localBounds()).intersected(clip);
  if (area.empty()) return;
  // A scroll view listens too, but would be a target as large as its list; it is passed over while
  // its children are still visited below.
  if (object.touchListener() && !dynamic_cast<const ScrollView*>(&object)) {
    controls.push_back({&object, area});
  }
  if (const Group* group = object.asGroup()) {
    for (const auto& child : group->children()) collectControls(*child, toStage, area, controls);
  }
}

// A point at which a control is the first to hear a finger. The tab bar has an event of its own.
Point onControl(const Driver& driver, Dice& dice) {
  // A control may be covered by another at the drawn point, so each try draws a new control and a
  // new point. After twelve misses, or with no control at all, the finger lands anywhere.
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

// Goes by what is seen, not by what listens, so it also taps labels and pictures that may do
// nothing.
void tapSomethingSeen(Driver& driver, Dice& dice) {
  const std::vector<Seen> seen = driver.seen();
  if (!seen.empty()) driver.tap(dice.pick(seen).bounds.center());
}

// The point is drawn once: the second tap lands on the same spot even if the first has changed
// what is there.
void tapTwice(Driver& driver, Dice& dice) {
  const Point point = onControl(driver, dice);
  driver.tap(point);
  driver.tap(point);
}

void changeTab(Driver& driver, Dice& dice) {
  // The draw is 0 to 4, which gives the five tab centres 80, 200, 320, 440 and 560 in units of
  // width, a little above the bottom edge.
  driver.tap(Point{80_w + 120_w * static_cast<double>(dice.below(5)), screen().h - 50_h});
}

void drag(Driver& driver, Dice& dice) {
  const Point from = anywhere(dice);
  driver.drag(from, anywhere(dice), Millis(30 + dice.below(150)));
}

void swipe(Driver& driver, Dice& dice) {
  const Point from = onControl(driver, dice);
  // Three in four go to the left; the drag starts on a control, so that something is there to take
  // it.
  driver.drag(from, from + Point{dice.oneIn(4) ? 300_w : -300_w, 0}, 70ms);
}

void fling(Driver& driver, Dice& dice) {
  // Both ends share one x, so the drag is purely vertical. Three in four go upwards.
  const Point low{dice.between(0, screen().w), screen().h * 0.85}, high{low.x, screen().h * 0.15};
  dice.oneIn(4) ? driver.drag(high, low, 100ms) : driver.drag(low, high, 100ms);
}

void wheel(Driver& driver, Dice& dice) {
  // From 1.5 screen heights one way to 0.5 the other, so one way is three times as likely; one in
  // five is six times as long, up to 9 and 3 heights. One in eight turns sideways.
  const double way = screen().h * dice.between(-1.5, 0.5) * (dice.oneIn(5) ? 6 : 1);
  const Point point = anywhere(dice);
  driver.wheel(point, dice.oneIn(8) ? Point{way, 0} : Point{0, way});
}

// The finger stays down while the world goes on.
void holdOn(Driver& driver, Dice& dice) {
  // The point is not looked up again, though the back key or the passing frames may have replaced
  // what lies under the finger. Every path ends the touch, as ended or cancelled, so no finger
  // stays down for the next event.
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
  // Weak, because tapping or typing into one field may remove others while a caller still walks
  // the list. Callers test each before they use it.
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
  // The tap gives the field its focus. Whether typing is possible is asked only afterwards, as the
  // tap may have raised an alert or missed. If the field is gone, the text goes to whichever one
  // has the focus.
  if (field) driver.tap(field->frame.center());
  if (!canType(driver)) return;
  if (replaces) driver.phone().widgets.focused()->text.clear();
  driver.type(text);
}

void type(Driver& driver, Dice& dice) {
  // Beside plain searches: empty and blank text, a line break, joined emoji, characters with a
  // meaning in formats, addresses and paths, and one text far too long for a line.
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
  // Asked again, since typing itself may have taken the focus away or brought up an alert.
  if (canType(driver) && !dice.oneIn(3)) driver.submit();
}

// Fills in an account form so that the sample server may take it, and sends it.
void fillInForm(Driver& driver, Dice& dice) {
  const std::string name = "m" + std::to_string(dice.below(1'000'000));
  const std::string emails[] = {memberEmail, memberEmail, "newcomer@example.com", name + "@example.com"};
  const std::string email = driver.topScreen() == routes::Signup::path ? emails[3] : dice.pick(emails);
  // The sample server's member stays one: her account is left only with a wrong password.
  const bool keepsMember =
      driver.topScreen() == routes::Leave::path && driver.app().USER_INFO.user_id.text == memberId;
  for (const Weak<Widget>& field : visibleFields(driver)) {
    if (!field) continue;
    const FieldOptions& options = field->options;
    typeInto(driver, field,
             options.isSecure                        ? (keepsMember ? "not-her-password" : password)
             : options.inputType == InputType::email ? email
                                                     : name,
             true);
  }
  // Before the button is sought, as the search below returns at its first tap.
  if (const auto box = driver.find("signup/btn_agree_a.png")) driver.tap(box->bounds.center());
  // The order of the keys wins over the order on the screen: a log_in label is tapped even if a
  // submit label was seen before it. With none in view the form stays filled in but unsent.
  for (const char* key : {"log_in", "next_step", "submit", "complete", "title_leave"}) {
    const std::string label = driver.app().getMessage(key);
    for (const Seen& thing : driver.seen()) {
      if (thing.label == label) return driver.tap(thing.bounds.center());
    }
  }
}

// The first of two buttons often ends the app.
void answerAlert(Driver& driver, Dice& dice) {
  // Needs an alert to be up, which nextEvent checks before it chooses this event. The exit
  // question gets its first button one time in 40, other alerts one in two; with a single button
  // both choices are index 0.
  FakeWidgets& widgets = driver.phone().widgets;
  const bool asksToExit = driver.alert() == driver.app().getMessage("app_exit");
  const int last = static_cast<int>(widgets.topAlert()->options.buttons.size()) - 1;
  widgets.answerAlert(dice.oneIn(asksToExit ? 40 : 2) ? 0 : last);
}

// What is in view on the screen that has not been tried there yet.
std::vector<Seen> untried(const Driver& driver, const Visits& visits) {
  // Things are told apart by screen and label alone, so two with the same label count as one. The
  // centre must be on the stage because that is where the tap will go.
  const std::string screenPath = driver.topScreen();
  const Rect stage = Rect::at({}, screen().size());
  std::vector<Seen> things;
  for (const Seen& thing : driver.seen()) {
    const bool isTappable = thing.kind != Seen::Kind::webView && thing.kind != Seen::Kind::mapView &&
                            thing.kind != Seen::Kind::alert && stage.contains(thing.bounds.center());
    if (isTappable && !visits.tried.contains({screenPath, thing.label})) things.push_back(thing);
  }
  return things;
}

// What a user does first on a screen: tries each thing in view that has not been tried there yet.
void tapSomethingNew(Driver& driver, Dice& dice, Visits& visits) {
  const std::vector<Seen> things = untried(driver, visits);
  if (things.empty()) return tapControl(driver, dice);
  const Seen& thing = dice.pick(things);
  // Recorded before the tap, which may open another screen; afterwards topScreen() could file the
  // label under the wrong one.
  visits.tried.emplace(driver.topScreen(), thing.label);
  driver.tap(thing.bounds.center());
}

// Down a list to its end, where more may load, and sometimes back up.
void scrollToTheEnd(Driver& driver, Dice& dice) {
  const Point low{screen().w / 2, screen().h * 0.8}, high{low.x, screen().h * 0.2};
  // Two to nine flings, with 100 to 599 ms after each for the motion and for answers that bring
  // more of the list.
  for (size_t flings = 2 + dice.below(8); flings > 0; --flings) {
    driver.drag(low, high, 80ms);
    passSlowly(driver, Millis(100 + dice.below(500)));
  }
  if (dice.oneIn(4)) driver.drag(high, low, 80ms);
}

// The file chooser that stands in for the camera and the library: a picture of its own each time, so that
// two photos of a draft never share their bytes; or the user gives up.
void choosePhoto(Driver& driver, Dice& dice, Visits& visits) {
  // Static, so that a chosen file outlives this event; the folder is removed when the program
  // exits.
  static const QTemporaryDir folder;
  if (dice.oneIn(6)) return driver.phone().answerPhoto(std::nullopt);
  QImage picture(static_cast<int>(40 + dice.below(120)), static_cast<int>(40 + dice.below(120)),
                 QImage::Format_RGB32);
  picture.fill(QColor::fromRgb(static_cast<QRgb>(dice.next())));
  for (int i = 0; i < 40; ++i) {
    picture.setPixel(static_cast<int>(dice.below(static_cast<size_t>(picture.width()))),
                     static_cast<int>(dice.below(static_cast<size_t>(picture.height()))),
                     static_cast<QRgb>(dice.next()));
  }
  // The names go round from 0 to 7: the first photo is 1.png, the eighth 0.png, and the ninth
  // overwrites 1.png. So a long run keeps at most eight files.
  const QString file = folder.filePath(QString::number(++visits.photos % 8) + ".png");
  picture.save(file);
  driver.phone().answerPhoto(file.toStdString());
}

// The sample server's payment page in the Android part's web view: pay, fail, or leave it by the back key.
void answerPayPage(Driver& driver, Dice& dice) {
  HeadlessPhone& phone = driver.phone();
  const std::string page = phone.androidPage.value_or("");
  const size_t sale = page.find("sale_id=");
  // Also the way out when no page is open: the empty text holds no sale_id.
  if (dice.oneIn(5) || sale == std::string::npos) return driver.back();
  // The 8 is the length of "sale_id=". All that follows it is taken as the id, so it has to be the
  // last parameter of the page's address.
  const RequestEvent answer = phone.browse(
      {.method = HttpRequest::Method::POST,
       .url = std::string(HeadlessPhone::sampleOrigin) + "/payment",
       .body = "sale_id=" + page.substr(sale + 8) + "&result=" + (dice.oneIn(4) ? "failed" : "paid")});
  // The answer sends the browser on by script; the address between the quotes is handed to the app
  // in the browser's place.
  const std::string marker = "location.replace(\"";
  const size_t start = answer.response.find(marker);
  if (start == std::string::npos) return driver.back();
  const size_t begin = start + marker.size();
  driver.openAppUrl(answer.response.substr(begin, answer.response.find('"', begin) - begin));
}

// ---- The world around the phone.

void push(Driver& driver, Dice& dice) {
  constexpr std::pair<const char*, const char*> items[] = {
      {"content", "moon-gate-house"}, {"content", "gyeongbokgung"},  {"content", "bukchon"},
      {"content", "pottery-class"},   {"content", "jinju-lanterns"}, {"course", "royal-seoul"},
      {"featured", "seoul-palaces"},  {"stamp", "seoul-stamps"},     {"weblink", "by-train"},
      {"review", "review-1"},         {"user_home", "jun"},          {"order_sheet", "sale00000001"},
      {"order", "sale00000001"},      {"nonsense", "../x"}};
  constexpr const char* kinds[] = {"admin", "admin", "admin", "admin", "system", "chat", ""};
  const auto& [type, id] = dice.pick(items);
  // Three in four arrive while the app is in the background; nextEvent then mostly chooses to
  // resume.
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
  // Half the moves hit the place exactly; the others end up to 0.02 degrees north of it, about 2.2
  // km.
  driver.moveTo({place.lat + (dice.oneIn(2) ? 0 : dice.between(0, 0.02)), place.lon});
}

void changeLocationSettings(Driver& driver, Dice& dice) {
  using enum desktop::Device::Consent;
  // Repeats serve as weights: consent is granted in four of six draws.
  constexpr desktop::Device::Consent consents[] = {granted, granted, granted, granted, notAsked, refused};
  driver.setLocationOn(!dice.oneIn(5));
  driver.phone().device.setConsent(Permission::ACCESS_COARSE_LOCATION, dice.pick(consents));
}

// ---- What the app can do, though no control leads there.

bool takesTouches(const Driver& driver) {
  // Callers rely on this before they dereference topScreen(), so the test for a top screen must
  // stay.
  const Ui& ui = driver.ui();
  return ui.currentScene != &ui.mc_nickname && driver.app().topScreen() && !ui.IntroLayer.state() &&
         !ui.LoadingLayer.state() && !ui.pageMoveState() && openOverlays(driver) == 0;
}

void openUnlinkedScreen(Driver& driver, Dice& dice) {
  if (!takesTouches(driver)) return;
  Services& app = driver.app();
  const bool isMember = !app.USER_INFO.isGuest();
  const Position position = driver.phone().device.position();
  // Draws 0 to 10, with 10 falling to the default. The first two cases do nothing for a guest, and
  // the second also spares the sample server's member, whose account must remain.
  switch (dice.below(11)) {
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
    // The rooms talk to the sample server's relay through the phone's sockets.
    case 8: return app.go(routes::LivechatOld{.room_info = {"lobby"}});
    case 9:
      return app.go(routes::Livechat{.content_id = {"moon-gate-house"},
                                     .live_chat_info = LiveChatInfo::read(Json::object(
                                         {{"channel_info", Json::object({{"id", "moon-gate-live"}})}}))});
    default: return app.go(routes::MapLocation{});
  }
}

// Gives an act that needs no Visits the signature that MonkeyEvent asks for. The act is a template
// argument, so the result is a plain function that a pointer can hold.
template <void (*act)(Driver&, Dice&)>
void plain(Driver& driver, Dice& dice, Visits&) {
  act(driver, dice);
}

// The weights add up to 11350, so back comes in about 12 of 100 draws and killing the app once in
// 5675. Changing one weight shifts the share of all the others.
constexpr MonkeyEvent events[] = {
    {"tap a control", 3300, plain<tapControl>},
    {"tap something seen", 600, plain<tapSomethingSeen>},
    {"tap something new", 1200, tapSomethingNew},
    {"tap anywhere", 400, plain<tapAnywhere>},
    {"tap twice", 200, plain<tapTwice>},
    {"change the tab", 600, plain<changeTab>},
    {"drag", 300, plain<drag>},
    {"swipe", 400, plain<swipe>},
    {"fling", 600, plain<fling>},
    {"scroll to the end", 300, plain<scrollToTheEnd>},
    {"wheel", 1300, plain<wheel>},
    {"hold on", 200, plain<holdOn>},
    {"back", 1400, [](Driver& driver, Dice&, Visits&) { driver.back(); }},
    {"push", 120, plain<push>},
    {"move", 80, plain<move>},
    {"change the location settings", 30, plain<changeLocationSettings>},
    {"suspend", 60, [](Driver& driver, Dice&, Visits&) { driver.suspend(); }},
    {"do nothing", 100,
     [](Driver& driver, Dice& dice, Visits&) { passSlowly(driver, Millis(dice.below(6000))); }},
    {"paint", 100, [](Driver& driver, Dice&, Visits&) { driver.paint(); }},
    {"open an unlinked screen", 50, plain<openUnlinkedScreen>},
    {"log out", 8, [](Driver& driver, Dice&, Visits&) { logOut(driver); }},
    {"kill the app", 2, [](Driver& driver, Dice&, Visits&) { driver.relaunch(); }},
};

// Counted from 0. An entry added or moved above it breaks the build at the assertion below, rather
// than making nextEvent hold back the wrong event.
constexpr size_t leaving = 12;  // the back key's place among the events
static_assert(events[leaving].name == "back");

// This and the next six stand outside the table, so their weight of 0 is never drawn on; nextEvent
// returns them by reference, which their static lifetime allows.
constexpr MonkeyEvent resuming{"resume", 0, [](Driver& driver, Dice&, Visits&) { driver.resume(); }};
constexpr MonkeyEvent answering{"answer the alert", 0, plain<answerAlert>};
constexpr MonkeyEvent typing{"type", 0, plain<type>};
constexpr MonkeyEvent fillingIn{"fill in the form", 0, plain<fillInForm>};
constexpr MonkeyEvent choosing{"choose a photo", 0, choosePhoto};
constexpr MonkeyEvent paying{"answer the payment page", 0, plain<answerPayPage>};
constexpr MonkeyEvent lookingAround{"look around", 0, tapSomethingNew};

// Events on a screen until it counts as known, and the new is no longer sought first.
constexpr int newScreen = 60;

}  // namespace

// The order of the tests is the order of urgency. Each lets some draws through, so that the phone
// is also pushed, dragged or left alone while it is suspended or waits for an answer.
const MonkeyEvent& nextEvent(const Driver& driver, Dice& dice, const Visits& visits) {
  if (driver.phone().device.suspended() && !dice.oneIn(4)) return resuming;
  if (driver.phone().widgets.topAlert() && !dice.oneIn(5)) return answering;
  if (driver.phone().photoAsked() && !dice.oneIn(4)) return choosing;
  if (driver.phone().androidPage && !dice.oneIn(4)) return paying;
  if (!visibleFields(driver).empty() && dice.oneIn(5)) return dice.oneIn(3) ? fillingIn : typing;
  // A screen without an entry has had no events yet and counts as new.
  const auto known = visits.screens.find(driver.topScreen());
  const bool isNew = known == visits.screens.end() || known->second < newScreen;
  // Each step of a wizard shows new things, so that the user goes on to its end more often than back.
  const bool isUnexplored = !untried(driver, visits).empty();
  // One in two while something is untried, one in three on a screen that is merely new; there
  // tapSomethingNew falls back to tapping a control.
  if ((isNew || isUnexplored) && dice.oneIn(isUnexplored ? 2 : 3)) return lookingAround;

  size_t total = 0;
  for (const MonkeyEvent& event : events) total += event.weight;
  const auto pick = [&dice, total] {
    const MonkeyEvent* event = events;
    // Walks down the table, taking off each weight: a draw of 4000 leaves 700 after the first
    // entry and 100 after the second, which is below 1200, so the third is chosen. As the draw is
    // below the total, the walk cannot pass the end.
    for (size_t rest = dice.below(total); rest >= event->weight; ++event) rest -= event->weight;
    return event;
  };
  const MonkeyEvent* event = pick();
  // With untried things in view, two of three backs are drawn again, and the second draw stands
  // even if it is back once more. This takes back from about 12 to about 5 in 100 draws.
  if (isUnexplored && event == &events[leaving] && !dice.oneIn(3)) event = pick();
  return *event;
}

// Does nothing while the app cannot take touches. Otherwise it only sends the request; the user
// changes when onOk runs.
void signInAsMember(Driver& driver) {
  Services& app = driver.app();
  if (!takesTouches(driver)) return;
  const auto onOk = [&app](const Identity& identity) {
    // Set and saved before the restart, so that the app comes up again with the member in both
    // USER_INFO and its store.
    app.USER_INFO = {
        .user_id = identity.user_id, .access_token = identity.access_token, .user_type = identity.user_type};
    app.stores.UserInfoManager.save();
    app.restart.softRestart();
  };
  app.RVN.signin(memberEmail, password,
                 {.owner = *app.topScreen(), .hold = app.LoadingLayer.hold(), .onOk = onOk});
}

// Does nothing for a guest or a busy app. The restart, which resets the local data, waits for the
// request to succeed.
void logOut(Driver& driver) {
  Services& app = driver.app();
  if (!takesTouches(driver) || app.USER_INFO.isGuest()) return;
  app.RVN.logOut({.owner = *app.topScreen(), .hold = app.LoadingLayer.hold(), .onOk = [&app] {
                    app.restart.softRestart({.resetsLocalData = true});
                  }});
}

void passSlowly(Driver& driver, Millis time) {
  VirtualClock& clock = driver.phone().clock;
  // The end is fixed at the start and time moves in whole frames, so it may overshoot: 100 ms
  // takes four frames and 132 ms, 1 ms takes one frame, and 0 takes none.
  for (const Millis end = clock.now() + time; clock.now() < end;) {
    clock.advance(33ms);
    driver.frame();
  }
}

}  // namespace rovido::harness
