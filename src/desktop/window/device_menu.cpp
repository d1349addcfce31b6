/*
 * Fills the menu with actions that work on the Device directly: back, location, permissions, push
 * messages and suspending. The ticks for consent and suspension are read from the device whenever
 * their menu is about to show, so they follow changes made elsewhere. Typed input goes through
 * ask(), which returns at once and leaves the rest to its callback. The actions hold the device by
 * reference, so it must live as long as one of them can fire.
 */
#include "desktop/window/device_menu.h"

#include <QActionGroup>
#include <QInputDialog>
#include <QMenu>

#include "desktop/device.h"
#include "desktop/qt_values.h"
#include "sample-server/server.h"

namespace rovido::desktop {
namespace {

constexpr double nearbyDegrees = 0.004;  // about 450 m to the south

// One entry of the push menu: its label, and the JSON text that is decoded only when the entry is
// chosen.
struct SamplePush {
  const char* name;
  const char* data;
};

// What the service sends as it makes a notification names the notification's item; the sale is mina's, and
// opens for her alone.
constexpr SamplePush samplePushes[] = {
    {"A place", R"({"alram_type": "admin", "element_type": "content", "element_id": "gyeongbokgung"})"},
    {"A course", R"({"alram_type": "admin", "element_type": "course", "element_id": "royal-seoul"})"},
    {"An article", R"({"alram_type": "admin", "element_type": "weblink", "element_id": "by-train"})"},
    {"A follow", R"({"alram_type": "admin", "element_type": "user_home", "element_id": "haruka"})"},
    {"A like", R"({"alram_type": "admin", "element_type": "review", "element_id": "review-24"})"},
    {"A comment", R"({"alram_type": "admin", "element_type": "review", "element_id": "review-7"})"},
    {"A sale moving on (mina's)",
     R"({"alram_type": "admin", "element_type": "order_sheet", "element_id": "sale00000002"})"},
    {"A chat message", R"({"alram_type": "chat"})"},
    {"A system notice", R"({"alram_type": "system"})"},
    {"A stacked delivery", R"({"alram_type": "admin", "element_type": "review", "element_id": "review-2",
        "stacked_notifications": [{"element_type": "review", "element_id": "review-2"},
                                  {"element_type": "user_home", "element_id": "haruka"}]})"},
};

// Asks again until `accept` takes the text, or the user cancels.
void ask(QWidget& parent, const QString& label, const QString& text,
         const std::function<bool(const QString&)>& accept) {
  auto* dialog = new QInputDialog(parent.parentWidget());
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle("Device");
  dialog->setLabelText(label);
  dialog->setTextValue(text);
  // The lambda copies the label and `accept`, since ask() has long returned when the user answers.
  // The menu is the connection's context, so no answer arrives once it is destroyed.
  QObject::connect(dialog, &QInputDialog::textValueSelected, &parent,
                   [&parent, label, accept](const QString& entered) {
                     // A refused text opens a fresh dialog that starts with it, so a slip can be
                     // corrected without typing everything again. Cancelling does not emit this
                     // signal, which ends the round.
                     if (!accept(entered)) ask(parent, label, entered, accept);
                   });
  dialog->open();
}

void askForPosition(QMenu& menu, Device& device) {
  const std::string now = toText(device.position().lat) + ", " + toText(device.position().lon);
  ask(menu, "Latitude, longitude:", toQt(now), [&device](const QString& text) {
    // The text is split at the first comma: "37.5, 127" gives "37.5" and " 127". Without a comma
    // the second part is empty.
    const auto lat = toNumber(text.section(',', 0, 0).toStdString()),
               lon = toNumber(text.section(',', 1).toStdString());
    // Both numbers must be there before they are read. "37.5, 200" is refused, because a longitude
    // ends at 180 degrees.
    if (!lat || !lon || std::abs(*lat) > 90 || std::abs(*lon) > 180) return false;
    device.moveTo({*lat, *lon});
    return true;
  });
}

// The catalogue is read when the menu first opens, not while the app starts.
void addPlaces(QMenu& menu, Device& device, double degreesOff) {
  // A long list of places scrolls in one column; otherwise Qt would spread it over several.
  menu.setStyleSheet("QMenu { menu-scrollable: 1; }");
  const auto fill = [&menu, &device, degreesOff] {
    for (const sample::Place& place : sample::places(device.localized({{"KR", "US", "JP", "CN"}}))) {
      // The position is worked out now and copied into the action, as the list of places is gone
      // after the loop. With 0.004 degrees off, a latitude of 37.580 becomes 37.576.
      menu.addAction(toQt(place.title).replace('&', "&&"),
                     [&device, to = Position{place.lat - degreesOff, place.lon}] { device.moveTo(to); });
    }
  };
  // The connection ends after its first call; otherwise each opening would add all the places
  // again.
  QObject::connect(&menu, &QMenu::aboutToShow, &menu, fill, Qt::SingleShotConnection);
}

void addLocation(QMenu& menu, Device& device, bool usesSampleServer) {
  QAction* on = menu.addAction("&Location on", [&device](bool checked) { device.setLocationOn(checked); });
  on->setCheckable(true);
  // Setting the tick in code does not emit triggered(), the signal the lambda is connected to, so
  // setLocationOn() is not called here.
  on->setChecked(true);

  QMenu& moveTo = *menu.addMenu("&Move to");
  moveTo.addAction("Coordinates…", [&menu, &device] { askForPosition(menu, device); });
  moveTo.addAction("Central Seoul", [&device] { device.moveTo(centralSeoul); });
  if (!usesSampleServer) return;
  moveTo.addSeparator();
  addPlaces(moveTo, device, 0);
  addPlaces(*menu.addMenu("Move &near"), device, nearbyDegrees);
}

void addPermission(QMenu& menu, Device& device, Permission permission) {
  using enum Device::Consent;
  // Only the part after the last dot is shown: a name like a.b.c gives "c".
  QMenu& choices = *menu.addMenu(toQt(permissionName(permission)).section('.', -1));
  for (const auto& [name, consent] :
       {std::pair{"Allowed", granted}, {"Denied", refused}, {"Not asked yet", notAsked}}) {
    QAction* action = choices.addAction(
        name, [&device, permission, consent = consent] { device.setConsent(permission, consent); });
    action->setCheckable(true);
    // A click changes the tick of its own entry only. As the submenu opens again, all three are
    // compared with the device's consent, which leaves one ticked.
    QObject::connect(&choices, &QMenu::aboutToShow, action, [action, &device, permission, consent = consent] {
      action->setChecked(device.consent(permission) == consent);
    });
  }
}

// A message opens its item only when the user taps its notification, that is, while the app is in the
// background.
void addPush(QMenu& menu, Device& device, bool usesSampleServer) {
  QMenu& push = *menu.addMenu("Deliver a &push message");
  QAction* tapped = push.addAction("As a tapped notification");
  tapped->setCheckable(true);
  tapped->setChecked(true);
  push.addSeparator();
  const auto deliver = [&device, tapped](const QString& text) {
    const Json data = Json::decode(text.toStdString());
    if (!data.isObject()) return false;
    // Suspending comes before the delivery, so that the message finds the app in the background.
    if (tapped->isChecked()) device.suspend();
    device.deliverPush(data);
    return true;
  };
  for (const SamplePush& sample : samplePushes) {
    // The lambda may keep a reference to the sample, because the array is static and outlasts the
    // menu.
    if (usesSampleServer) push.addAction(sample.name, [deliver, &sample] { deliver(sample.data); });
  }
  // The dialog starts with the first sample as a pattern. Text that is no JSON object makes
  // deliver() return false, and ask() then asks again.
  push.addAction("JSON…",
                 [&menu, deliver] { ask(menu, "The message's data:", samplePushes[0].data, deliver); });
}

}  // namespace

void fillDeviceMenu(QMenu& menu, Device& device, bool usesSampleServer) {
  // Without auto-repeat, holding Escape down goes back once and not through several screens.
  menu.addAction("&Back", Qt::Key_Escape, [&device] { device.pressBack(); })->setAutoRepeat(false);
  menu.addSeparator();
  addLocation(menu, device, usesSampleServer);
  QMenu& permissions = *menu.addMenu("P&ermissions");
  for (const Permission permission : allPermissions) addPermission(permissions, device, permission);
  menu.addSeparator();
  addPush(menu, device, usesSampleServer);
  QAction* suspended =
      menu.addAction("&Suspended", [&device](bool checked) { checked ? device.suspend() : device.resume(); });
  suspended->setCheckable(true);
  // A push delivered as a tapped notification suspends the device without this action, so its tick
  // is set anew at each opening.
  QObject::connect(&menu, &QMenu::aboutToShow, suspended,
                   [suspended, &device] { suspended->setChecked(device.suspended()); });
}

}  // namespace rovido::desktop
