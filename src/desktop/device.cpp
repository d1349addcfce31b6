/*
 * Plays the phone's part for the app: it builds the device facts once from the options, then turns
 * outside controls such as position, consent, push and the back key into app events and listener
 * calls. System events and keys go straight to the app between start and stop, while location
 * events and push ids wait in a queue that frame empties. Location, consent and the GPS state meet
 * in locationChanged, which the setters call once they have stored their value. What needs a
 * window goes to the shell or the widgets.
 */
#include "desktop/device.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QUuid>

#include "base/address.h"
#include "base/text.h"
#include "desktop/qt_values.h"

namespace rovido::desktop {
namespace {

constexpr double accuracyMetres = 10;
constexpr int locationUnavailable = 1;

constexpr PerLanguage<const char*> allowText{{"허용", "Allow", "許可", "允许"}};
constexpr PerLanguage<const char*> denyText{{"허용 안 함", "Don't allow", "許可しない", "不允许"}};
constexpr PerLanguage<const char*> okText{{"확인", "OK", "OK", "好"}};
constexpr PerLanguage<const char*> locationQuestion{
    {"현재 위치를 사용하도록 허용하시겠습니까?", "Allow this app to use your location?",
     "位置情報の使用を許可しますか？", "允许此应用使用您的位置吗？"}};

// The same for every run on one data folder, and no fact about the machine.
std::string madeUpId(const Options& options, const QString& purpose) {
  // A version 5 UUID is a hash of its name, so the folder and purpose alone decide the id:
  // "device" and "vendor" differ in one folder, and another data folder gives new ids.
  return QUuid::createUuidV5(QUuid(), options.dataFolder() + purpose)
      .toString(QUuid::WithoutBraces)
      .toStdString();
}

DeviceInfo describe(const Options& options) {
  const bool android = options.phone == Os::android, iphone = options.phone == Os::iphone;
  return {.OS = options.phone,
          .onSimulator = options.phone == Os::desktop,
          .androidApiLevel = android ? 33 : 0,
          .screenPixels = options.screen,
          .platformName = android  ? "Android"
                          : iphone ? "iPhone OS"
                                   : "Win",
          .platformVersion = android  ? "13"
                             : iphone ? "16.0"
                                      : "10",
          .architectureInfo = QSysInfo::currentCpuArchitecture().toStdString(),
          .model = "Rovido desktop phone",
          .deviceID = madeUpId(options, "device"),
          .vendorId = iphone ? madeUpId(options, "vendor") : "",
          .appVersion = ROVIDO_VERSION,
          .uiLanguage = options.locale,
          .localeLanguage = options.locale,
          .country = "KR"};
}

}  // namespace

// The widgets and the shell are held by reference and must outlive the device. The device facts
// are not worked out again after this.
Device::Device(const Options& options, NativeWidgets& widgets, Shell& shell)
    : info_(describe(options)),
      galleryDir_(options.dataFolder() + "/gallery"),
      widgets_(widgets),
      shell_(shell) {}

void Device::start(PhoneApp& app) {
  // The app has to be set before the start event, because send drops events while there is none.
  // Consents and position carry over from an earlier run.
  app_ = &app;
  suspended_ = gpsActive_ = false;
  lastFix_.reset();
  send({SystemEvent::Type::applicationStart});
}

void Device::stop() {
  send({SystemEvent::Type::applicationExit});
  app_ = nullptr;
  // Cleared after the exit event, so that actions posted while the app handles it are dropped too
  // and none reaches the next app started.
  waiting_.clear();
}

void Device::frame() {
  // The queue is swapped for an empty one first: an action that posts another neither disturbs
  // this loop nor runs the new one before the next frame.
  for (const Action& action : std::exchange(waiting_, {})) action();
}

std::string Device::localized(const PerLanguage<const char*>& texts) const {
  for (const Language language : allLanguages) {
    if (CODE(language) == info_.localeLanguage) return texts[language];
  }
  // Reached when the system's language is none of the four, since the default locale is not
  // checked against them.
  return texts[Language::US];
}

void Device::send(const SystemEvent& event) {
  if (app_) app_->systemEvent(event);
}

void Device::pressBack() {
  // The shell is asked last, so a back key pressed while the app is suspended closes no alert or
  // page either.
  if (!app_ || suspended_ || shell_.takeBackKey()) return;
  app_->keyEvent({.phase = KeyEvent::Phase::down});
  app_->keyEvent({.phase = KeyEvent::Phase::up});
}

void Device::suspend() {
  // The exchange makes a repeated suspend silent; resume does the same, so the app hears these
  // events in turn.
  if (!std::exchange(suspended_, true)) send({SystemEvent::Type::applicationSuspend});
}

void Device::resume() {
  if (std::exchange(suspended_, false)) send({SystemEvent::Type::applicationResume});
}

void Device::openAppUrl(const std::string& url) {
  // Only Android wraps it in an intent.
  send(
      {SystemEvent::Type::applicationOpen, url, info_.OS == Os::android ? "android.intent.action.VIEW" : ""});
}

void Device::openUrl(const std::string& url) {
  if (isSystemAddress(url)) shell_.openUrl(url);
}

void Device::setLocationOn(bool on) {
  locationOn_ = on;
  locationChanged();
}

void Device::moveTo(Position position) {
  position_ = position;
  locationChanged();
}

void Device::active() {
  // Set first, because locationChanged records a fix only while the GPS is active.
  gpsActive_ = true;
  locationChanged();
}

LocationEvent Device::locationEvent() const {
  return mayLocate() ? LocationEvent{{position_, accuracyMetres}}
                     : LocationEvent{.errorCode = locationUnavailable};
}

void Device::locationChanged() {
  // When location is off or not granted, the earlier fix stays and getGpsLocation goes on
  // returning it.
  if (gpsActive_ && mayLocate()) lastFix_ = {position_, accuracyMetres};
  std::erase_if(locationListeners_, [](const auto& listener) { return !listener; });
  // The event is made when the action runs, not here. Two moves before one frame give a listener
  // two events, both with the second position.
  for (const auto& listener : locationListeners_) post([this, listener] { listener(locationEvent()); });
}

// The first event depends on consent. If it was never asked for, the answer to the dialog brings
// it through setConsent; if granted with location on, it is queued at once, for earlier listeners
// as well; otherwise nothing comes until something changes.
void Device::listen(Callback<const LocationEvent&> listener) {
  std::erase_if(locationListeners_, [](const auto& listed) { return !listed; });
  locationListeners_.push_back(std::move(listener));
  if (consent(Permission::ACCESS_COARSE_LOCATION) == Consent::notAsked) {
    request({.permission = Permission::ACCESS_COARSE_LOCATION,
             .rationale = {"Rovido", localized(locationQuestion)}});
  } else if (mayLocate()) {
    locationChanged();
  }
}

size_t Device::listenerCount() const {
  return std::ranges::count_if(locationListeners_, [](const auto& listener) { return bool{listener}; });
}

void Device::setConsent(Permission permission, Consent consent) {
  // Stored before either notification, since those who hear them read the consent back.
  consents_[static_cast<size_t>(permission)] = consent;
  consentChanged();
  locationChanged();
}

Permissions::State Device::state(Permission permission) const {
  if (info_.OS != Os::android) return State::unknown;
  return consent(permission) == Consent::granted ? State::granted : State::denied;
}

void Device::request(PermissionRequest request) {
  if (permissionDialog_) return;  // a phone asks one question at a time
  // After a refusal the dialog shows the settings text with a single OK button, and answering it
  // leaves the consent as it was.
  const bool asks = consent(request.permission) != Consent::refused;
  const auto& [title, description] = asks ? request.rationale : request.settingsRedirect;
  const auto buttons =
      asks ? std::vector{localized(denyText), localized(allowText)} : std::vector{localized(okText)};
  // The request is captured by value because the answer comes after this call has returned. Button
  // 1 is "Allow", the second in the list above; any other answer counts as a refusal.
  const auto onAnswer = [this, asks, request](int button) {
    if (asks) setConsent(request.permission, button == 1 ? Consent::granted : Consent::refused);
    request.listener();
  };
  permissionDialog_ = widgets_.showAlert({title, description, buttons}, {*this, onAnswer});
}

void Device::init(const std::string& /*serviceId*/, const std::string& /*senderNumber*/,
                  Callback<const PushMessage&> listener) {
  pushListener_ = std::move(listener);
}

void Device::idsAvailable(Callback<const PushIds&> listener) {
  post([this, listener = std::move(listener)] {
    listener({"player-" + info_.deviceID, "push-" + info_.deviceID});
  });
}

void Device::deliverPush(const Json& data) {
  // Read before resume, which clears the flag; otherwise a push to a suspended app would claim
  // that the app had been active.
  const bool isActive = !suspended_;
  resume();
  pushListener_({.data = data, .isActive = isActive});
}

bool Device::saveVoucher(const std::vector<std::string>& fullPaths) {
  bool saved = QDir().mkpath(galleryDir_);
  for (const std::string& path : fullPaths) {
    const QString copy = galleryDir_ + '/' + QFileInfo(toQt(path)).fileName();
    // QFile::copy does not overwrite, so an earlier copy of the same name has to go first.
    QFile::remove(copy);
    // The copy stands left of the &&, so the remaining files are still copied after one has
    // failed.
    saved = QFile::copy(toQt(path), copy) && saved;
  }
  return saved;
}

bool Device::showPgWebView(const std::string& url) {
  if (isWebAddress(url)) shell_.showPage(url);
  return isWebAddress(url);
}

void Device::goLiveChat(const Id& /*listing*/, const std::string& /*channel*/, const std::string& title) {
  printLine("The desktop phone has no live chat to open for " + title);
}

bool copyPicture(const QString& from, const QString& to) {
  QFile::remove(to);
  // The folder is made before the copy, and the permissions are set last because QFile::copy
  // carries over those of the source.
  return QDir().mkpath(QFileInfo(to).path()) && QFile::copy(from, to) &&
         QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace rovido::desktop
