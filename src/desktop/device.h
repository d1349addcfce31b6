// What a phone would supply and a desktop does not have: position, permissions, push messages and the
// Android part. The window's Device menu and the driver both work these controls.
#pragma once

#include <array>
#include <deque>

#include "base/signal.h"
#include "desktop/options.h"
#include "platform/camera.h"
#include "platform/location.h"
#include "platform/native_widgets.h"
#include "platform/phone.h"
#include "platform/push.h"

namespace rovido::desktop {

inline constexpr Position centralSeoul{37.5665, 126.9780};

// What the camera or the photo library hands the app: a copy of the picture, which only the user can read.
bool copyPicture(const QString& from, const QString& to);

// What the device leaves to the window, or to the driver.
class Shell {
 public:
  virtual void openUrl(const std::string& url) = 0;
  virtual void copyToPasteboard(const std::string& text) = 0;
  virtual void vibrate() = 0;
  virtual void requestExit() = 0;
  // The Android part's web view, which covers the app until it is closed.
  virtual void showPage(const std::string& url) = 0;
  // Closes the topmost alert or page, if there is one for the back key to close.
  virtual bool takeBackKey() = 0;
  // Lets the user pick a picture, which stands in for both the camera and the photo library, and copies it
  // to `destinationPath`.
  virtual void choosePhoto(PhotoSource source, const std::string& destinationPath, Callback<bool> done) = 0;

 protected:
  ~Shell() = default;
};

class Device final : public Owner,
                     public System,
                     public Location,
                     public Permissions,
                     public PushService,
                     public Camera,
                     private AndroidPart::GpsManager,
                     private AndroidPart::EnterFunc,
                     private AndroidPart::Enter {
 public:
  enum class Consent { notAsked, granted, refused };

  Device(const Options& options, NativeWidgets& widgets, Shell& shell);

  AndroidPart* androidPart() { return info_.OS == Os::android ? &android_ : nullptr; }
  // Sends the app its start event; it hears the controls below from then on.
  void start(PhoneApp& app);
  void stop();
  // Delivers what is waiting. Called before each of the app's frames.
  void frame();
  bool busy() const { return !waiting_.empty(); }
  // Runs on the next frame.
  void post(Action action) { waiting_.push_back(std::move(action)); }
  // Of the phone's own texts, the one in its language.
  std::string localized(const PerLanguage<const char*>& texts) const;

  void pressBack();
  void setLocationOn(bool on);
  void moveTo(Position position);
  Position position() const { return position_; }
  void setConsent(Permission permission, Consent consent);
  Consent consent(Permission permission) const { return consents_[static_cast<size_t>(permission)]; }
  // To a suspended app it comes as a notification that the user taps.
  void deliverPush(const Json& data);
  void suspend();
  void resume();
  bool suspended() const { return suspended_; }
  void openAppUrl(const std::string& url);
  size_t listenerCount() const;

  Signal<> consentChanged;

  const DeviceInfo& info() const override { return info_; }
  void apply(const DeviceSettings& /*settings*/) override {}  // a window has no status bar and no idle timer
  void openUrl(const std::string& url) override;
  void copyToPasteboard(const std::string& text) override { shell_.copyToPasteboard(text); }
  void vibrate() override { shell_.vibrate(); }
  void requestExit() override { shell_.requestExit(); }

  void listen(Callback<const LocationEvent&> listener) override;
  std::optional<LocationEvent> mapUserLocation() const override { return locationEvent(); }

  State state(Permission permission) const override;
  void request(PermissionRequest request) override;

  void init(const std::string& serviceId, const std::string& senderNumber,
            Callback<const PushMessage&> listener) override;
  void idsAvailable(Callback<const PushIds&> listener) override;

  // Without them the phone has neither a camera nor a photo library.
  void setPhotoSources(bool present) { photoSources_ = present; }
  bool hasSource(PhotoSource /*source*/) const override { return photoSources_; }
  void selectPhoto(PhotoSource source, const std::string& destinationPath, Callback<bool> done) override {
    shell_.choosePhoto(source, destinationPath, std::move(done));
  }

 private:
  void active() override;
  void deactive() override { gpsActive_ = false; }
  std::optional<LocationFix> getGpsLocation() const override { return lastFix_; }
  bool checkGps() const override { return locationOn_; }
  bool checkNetwork() const override { return true; }
  bool saveVoucher(const std::vector<std::string>& fullPaths) override;
  void showWebview(const std::string& url) override { showPgWebView(url); }
  bool showPgWebView(const std::string& url) override;
  void goLiveChat(const Id& listing, const std::string& channel, const std::string& title) override;

  bool mayLocate() const {
    return locationOn_ && consent(Permission::ACCESS_COARSE_LOCATION) == Consent::granted;
  }
  LocationEvent locationEvent() const;
  void locationChanged();
  void send(const SystemEvent& event);

  DeviceInfo info_;
  QString galleryDir_;
  NativeWidgets& widgets_;
  Shell& shell_;
  AndroidPart android_{*this, *this, *this};
  PhoneApp* app_ = nullptr;
  std::deque<Action> waiting_;

  bool suspended_ = false;
  bool photoSources_ = true;
  bool locationOn_ = true;
  bool gpsActive_ = false;
  Position position_ = centralSeoul;
  std::optional<LocationFix> lastFix_;
  std::vector<Callback<const LocationEvent&>> locationListeners_;
  std::array<Consent, std::size(allPermissions)> consents_{};
  AlertHandle permissionDialog_;
  Callback<const PushMessage&> pushListener_;
};

}  // namespace rovido::desktop
