// The phone on a desktop: a window with the app on its surface and a Device menu.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "app/app.h"
#include "desktop/device.h"
#include "desktop/qt_files.h"
#include "desktop/qt_fonts.h"
#include "desktop/qt_http.h"
#include "desktop/qt_sockets.h"
#include "desktop/social_stand_in.h"
#include "desktop/window/qt_widgets.h"
#include "desktop/window/surface.h"
#include "platform/clock.h"

class QLabel;
class QMenuBar;

namespace rovido::desktop {

// The app's time: now() counts from construction and does not jump when the desktop's clock is
// set, while the other two methods read that clock.
class SystemClock final : public Clock {
 public:
  SystemClock() { sinceLaunch_.start(); }

  Millis now() const override { return Millis(sinceLaunch_.elapsed()); }
  int64_t secondsSinceEpoch() const override;
  DateTime localTime() const override;

 private:
  QElapsedTimer sinceLaunch_;
};

class PhoneWindow final : public QWidget, public Owner, private Shell {
 public:
  // Starts the app.
  PhoneWindow(const Options& options, const BuildSettings& settings);
  ~PhoneWindow() override;

 private:
  void frame();
  void choosePace();
  void fitDesktop();
  void keepConsents(const QString& file);
  void followLink(const QUrl& url);
  void resizeEvent(QResizeEvent* event) override;

  void openUrl(const std::string& url) override;
  void copyToPasteboard(const std::string& text) override;
  void vibrate() override {}
  void requestExit() override;
  void showPage(const std::string& url) override { widgets_.showPage(url); }
  // An open alert uses up the key and stays, as does a page beneath it. Without an alert, the key
  // closes the page, and with neither it is left to the caller.
  bool takeBackKey() override { return widgets_.hasAlert() || widgets_.closePage(); }
  void choosePhoto(PhotoSource source, const std::string& destinationPath, Callback<bool> done) override;

  // The order of the members matters: the later ones are built with references to earlier ones,
  // and destruction runs backwards, so app_ goes before the parts it uses.
  QSize phoneSize_;
  SystemClock clock_;
  QtFonts fonts_;
  QtPictures pictures_;
  QtHttp http_;
  QtCodecs codecs_;
  QtSockets sockets_;
  QtFiles files_;
  // The bar and the note are children of this window, which deletes them.
  QMenuBar* menuBar_;
  QLabel* suspendedNote_;  // shows where the surface is not
  Surface surface_;
  QtWidgets widgets_;
  Device device_;
  SocialStandIn social_;
  App app_;
  QTimer frames_;
  // The time, by clock_, at which choosePace() last found something moving.
  Millis lastMotion_{0};
};

}  // namespace rovido::desktop
