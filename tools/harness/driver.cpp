/*
 * Runs the real App on a HeadlessPhone, in frames on a virtual clock. Most inputs are handed to
 * the phone or the app and followed by a frame, in which due answers are delivered and the app
 * does its work; wait and settle are loops over that same frame. Lookups such as find and tree
 * take a new look at what is visible at every call, so they hold no state between commands. The
 * app must be started before a screen can be opened, and relaunch replaces the App while the phone
 * stays.
 */
#include "harness/driver.h"

#include <ranges>

#include "app/app.h"
#include "base/screen.h"
#include "components/services.h"
#include "desktop/qt_canvas.h"
#include "desktop/qt_values.h"
#include "engine/scroll_view.h"
#include "harness/headless_phone.h"
#include "routes/all.h"

namespace rovido::harness {
namespace {

// Measured on the virtual clock: about 3600 frames, however long they really take.
constexpr Millis longestSettling = 60s;

// A field under an alert counts as having no focus, so typing fails until the alert is answered.
FakeWidgets::Widget& focusedField(HeadlessPhone& phone) {
  if (!phone.widgets.focused() || phone.widgets.topAlert()) throw DriverError("no field has the focus");
  return *phone.widgets.focused();
}

// Walks the tree below the object and adds up its listeners; liveCounts starts it at the root.
size_t listenersIn(DisplayObject& object) {
  size_t count = object.touchListener() ? 1 : 0;
  if (const auto* list = dynamic_cast<const ScrollView*>(&object)) {
    count += list->scrolled.size() + list->positionChanged.size();
  }
  if (const auto* scene = dynamic_cast<const SceneObject*>(&object)) count += scene->backActionCount();
  if (const Group* group = object.asGroup()) {
    for (const auto& child : group->children()) count += listenersIn(*child);
  }
  return count;
}

}  // namespace

// The phone outlives a relaunch, so its signal is listened to once, here. The translations belong
// to the App, so build listens to them anew for each one. Both feed the same set, which relaunch
// does not empty.
Driver::Driver(const desktop::Options& options) : phone_(std::make_unique<HeadlessPhone>(options)) {
  phone_->pictures.pictureMissed.listen(*this, [this](const std::string& path) { missing_.insert(path); });
  build();
}

Driver::Driver(const PhoneSetup& setup)
    : Driver(desktop::Options{.phone = setup.phone,
                              .screen = setup.screen,
                              .locale = setup.locale,
                              .settings = {.IS_TEST = setup.IS_TEST,
                                           .ROVIDO_URL = setup.server,
                                           .chatRelayHost = setup.chatRelayHost,
                                           .chatRelayPort = setup.chatRelayPort},
                              .date = setup.date,
                              .autoAdvanceBookingsSeconds = setup.autoAdvanceBookingsSeconds}) {}

Driver::~Driver() = default;

void Driver::build() {
  app_ = std::make_unique<App>(phone_->phone, phone_->settings);
  // Pixels per content unit: 1280 pixels across 640 units give 2. paint uses the same scale.
  phone_->pictures.screenPixelsPerUnit = phone_->options.screen.width / screen().actualW;
  app().translate.keyMissed.listen(*this, [this](std::string_view key) { missing_.emplace(key); });
}

void Driver::start() { phone_->device.start(*app_); }

// The device is stopped and pending answers are dropped while the old App still exists. It is then
// destroyed before build, since the assignment there would otherwise create the new App with the
// old one still alive. The exit request has to be cleared, or frame would return early for ever.
void Driver::relaunch() {
  phone_->device.stop();
  phone_->network.dropPending();
  app_.reset();
  phone_->widgets.dropAlerts();
  phone_->androidPage.reset();
  phone_->exitRequested = false;
  build();
  start();
}

bool Driver::hasEnded() const { return phone_->exitRequested; }
FakeTransport& Driver::network() const { return phone_->network; }
Services& Driver::app() const { return app_->services(); }
Ui& Driver::ui() const { return app().ui; }

void Driver::frame() {
  // Two frames of 17 ms and one of 16 make 50 ms, which is exactly 60 frames a second in whole
  // milliseconds.
  const Millis step = ++frames_ % 3 == 0 ? 16ms : 17ms;
  phone_->clock.advance(step);
  // The clock has moved by now, even for an app that has ended or is suspended; without that, wait
  // would never finish.
  if (hasEnded() || phone_->device.suspended()) return;
  // While a real server owes an answer, the clock goes no faster than time does.
  phone_->waitForServer(step);
  // Answers are delivered before the app's own frame, so that it can act on them in the same
  // frame.
  phone_->device.frame();
  phone_->network.deliverDue();
  phone_->sockets.deliverDue();
  app_->frame();
}

// Runs whole frames and so may overshoot: 20 ms take two frames, 33 or 34 ms. Zero runs none.
void Driver::wait(Millis time) {
  for (const Millis end = phone_->clock.now() + time; phone_->clock.now() < end;) frame();
}

// An ended or suspended app counts as at rest, because its frames do no work and settle would run
// to its limit.
bool Driver::busy() const {
  if (hasEnded() || phone_->device.suspended()) return false;
  return phone_->device.busy() || phone_->network.busy() || phone_->sockets.busy() || ui().scheduler.busy();
}

// Needs three quiet frames in a row; a busy one starts the count again. At the time limit the
// state of that moment decides the result.
bool Driver::settle() {
  const Millis end = phone_->clock.now() + longestSettling;
  // Per-frame callbacks may start something in the frame after the last thing has ended.
  for (int quiet = 0; quiet < 3 && phone_->clock.now() < end;) {
    frame();
    quiet = busy() ? 0 : quiet + 1;
  }
  return !busy();
}

void Driver::tap(const std::string& target) {
  const auto found = find(target);
  if (!found) throw DriverError("nothing visible matches \"" + target + "\"");
  // An alert covers everything but its own buttons.
  if (phone_->widgets.topAlert() && found->kind != Seen::Kind::button) {
    throw DriverError("\"" + target + "\" lies under the alert \"" + alert() + "\"");
  }
  tap(found->bounds.center());
}

void Driver::tap(Point point) {
  if (phone_->widgets.topAlert()) {
    int index = 0;
    // The index counts buttons in the order they are seen, and is the number the alert is answered
    // with. A point beside the buttons answers nothing, and just a frame passes.
    for (const Seen& thing : seen()) {
      if (thing.kind != Seen::Kind::button) continue;
      if (thing.bounds.contains(point)) phone_->widgets.answerAlert(index);
      ++index;
    }
    return frame();
  }
  const auto widgets = phone_->widgets.visibleWidgets();
  // The last widget in the list that holds the point takes the tap, and the app gets no touch.
  // Only a field gains the focus by it.
  for (auto* widget : widgets | std::views::reverse) {
    if (!widget->frame.contains(point)) continue;
    if (widget->kind == FakeWidgets::Widget::Kind::field) phone_->widgets.focus(*widget);
    return frame();
  }
  touch(TouchPhase::began, point);
  touch(TouchPhase::ended, point);
}

// Makes one move a frame: 100 ms give five, at shares 0.2 to 1. The last move already reaches the
// end point, so lifting the finger adds no distance. A time under 17 ms still makes one move.
void Driver::drag(Point from, Point to, Millis time) {
  touch(TouchPhase::began, from);
  const auto steps = std::max<int64_t>(1, time / 17ms);
  for (int64_t step = 1; step <= steps; ++step) {
    const double share = static_cast<double>(step) / static_cast<double>(steps);
    touch(TouchPhase::moved, {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
  }
  touch(TouchPhase::ended, to);
}

void Driver::touch(TouchPhase phase, Point point) {
  // Only the start of a touch is withheld from a covered app. A touch that began before the cover
  // appeared still gets its moves and its end, so the app is not left with a finger down.
  const bool covered =
      phone_->widgets.topAlert() || phone_->androidPage || phone_->device.suspended() || hasEnded();
  if (!covered || phase != TouchPhase::began) app_->touch(phase, point);
  frame();
}

void Driver::wheel(Point point, Point delta) {
  if (!phone_->widgets.topAlert()) app_->wheel(point, delta);
  frame();
}

void Driver::scrollTo(const std::string& target) {
  constexpr int mostTurns = 150;
  std::optional<Rect> before;
  for (int turn = 0; turn < mostTurns; ++turn) {
    if (const auto found = find(target)) {
      // The target must lie in the upper three quarters, above 852 on a screen 1136 high. If it
      // has not moved since the last turn, the list can scroll no further, and its place is
      // accepted.
      if (found->bounds.center().y < screen().h * 0.75 || before == found->bounds) return;
      before = found->bounds;
    }
    wheel(screen().center(), {0, -screen().h / 6});
    settle();
  }
  throw DriverError("scrolling did not bring \"" + target + "\" into view");
}

// The text goes at the end of the field in one edit, so the listener is called once, not once a
// character.
void Driver::type(const std::string& text) {
  auto& field = focusedField(*phone_);
  field.text += text;
  field.listener(InputPhase::editing);
  frame();
}

void Driver::clear() {
  auto& field = focusedField(*phone_);
  field.text.clear();
  field.listener(InputPhase::editing);
  frame();
}

void Driver::openScreen(const std::string& path, const Json& params) {
  if (!ui().currentScene) throw DriverError("no scene stack is current yet: the app has not started");
  if (!ui().routes.open(*ui().currentScene, path, params)) {
    // Tells a known route that could not be opened from a path that is no route.
    throw DriverError(routes::isRoute(path) ? path + " has no screen yet" : "there is no screen " + path);
  }
  frame();
}

void Driver::submit() {
  focusedField(*phone_).listener(InputPhase::submitted);
  frame();
}

void Driver::back() {
  phone_->device.pressBack();
  frame();
}

// The phone's position reaches the app with the next frame, as a move from the Device menu does, so that
// what the next command opens already knows it.
void Driver::moveTo(Position position) {
  phone_->device.moveTo(position);
  frame();
}
// These four run no frame themselves; what the app does about them in its frames waits for the
// next command that runs one.
void Driver::setLocationOn(bool on) { phone_->device.setLocationOn(on); }
void Driver::push(const Json& data) { phone_->device.deliverPush(data); }
void Driver::suspend() { phone_->device.suspend(); }
void Driver::resume() { phone_->device.resume(); }

void Driver::openAppUrl(const std::string& url) {
  phone_->androidPage.reset();
  // The lambda holds its own copy of the URL, as it may run after the caller's string is gone.
  phone_->device.post([this, url] { phone_->device.openAppUrl(url); });
  frame();
}

std::string Driver::topScreen() const {
  // The start-up's own stack lies over the tabs, whichever stack is current.
  const SceneStack* stack =
      ui().mc_nickname.top() && ui().mc_nickname.isShown() ? &ui().mc_nickname : ui().currentScene;
  // Falls back to the home stack when no stack is current; an empty stack gives an empty name.
  const SceneObject* top = (stack ? *stack : ui().mc_home).top();
  return top ? top->entry().fileName : "";
}

std::vector<Seen> Driver::seen() const { return lookAt(ui(), *phone_); }

std::vector<std::string> Driver::texts() const {
  std::vector<std::string> texts;
  for (const Seen& thing : seen()) {
    if (thing.kind == Seen::Kind::text) texts.push_back(thing.label);
  }
  return texts;
}

// Searches from the last thing seen to the first. An exact match wins at once, while the first
// partial one is kept in case there is none. Images never match in part: "a.png" finds "img/a.png"
// but not "img/ba.png".
std::optional<Seen> Driver::find(const std::string& target) const {
  std::optional<Seen> partial;
  const std::vector<Seen> all = seen();
  for (const Seen& thing : all | std::views::reverse) {
    const bool isImage = thing.kind == Seen::Kind::image;
    if (thing.label == target || (isImage && thing.label.ends_with("/" + target))) return thing;
    if (!partial && !isImage && thing.label.find(target) != std::string::npos) partial = thing;
  }
  return partial;
}

std::string Driver::alert() const {
  const auto* alert = phone_->widgets.topAlert();
  return alert ? alert->options.message : "";
}

std::string Driver::tree() const {
  std::string tree = topScreen() + "\n";
  for (const Seen& thing : seen()) tree += "  " + describe(thing) + "\n";
  return tree;
}

LiveCounts Driver::liveCounts() const {
  return {.objects = ui().objectCount(),
          .timers = ui().scheduler.taskCount(),
          .listeners = app_->listenerCount() + phone_->device.listenerCount() + listenersIn(ui().root())};
}

QImage Driver::paint() {
  const Size pixels = phone_->options.screen;
  const double scale = phone_->pictures.screenPixelsPerUnit;
  QImage image(qRound(pixels.width), qRound(pixels.height), QImage::Format_RGB32);
  {
    // The block ends the canvas before the native widgets are painted over the same image.
    desktop::QtCanvas canvas(image, scale, phone_->pictures, desktop::QtCanvas::Photos::waitFor);
    app_->paint(canvas);
  }
  paintNativeWidgets(image, scale, *phone_);
  return image;
}

void Driver::shot(const std::string& file) {
  // Qt picks the format by the file's suffix, so an unknown suffix fails here just as an
  // unwritable path does.
  if (!paint().save(desktop::toQt(file))) throw DriverError("cannot write " + file);
}

}  // namespace rovido::harness
