/*
 * Ties the app to its desktop parts and drives it. The constructor builds the parts, restores the
 * consents and starts the app; the surface's first frame then starts the timer that calls frame().
 * Each tick serves the device first and the app second, and repaints only when the app's frame()
 * returns true. choosePace() moves the timer between a fast and a slow interval. The device is
 * given this window as its Shell, whose methods open addresses, copy text, choose photos and quit.
 */
#include "desktop/window/phone_window.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>

#include "base/text.h"
#include "desktop/qt_values.h"
#include "desktop/window/device_menu.h"

namespace rovido::desktop {
namespace {

// About 62 frames a second while something moves, and ten while the screen is still.
constexpr Millis frameTime = 16ms;
constexpr Millis stillFrameTime = 100ms;

}  // namespace

int64_t SystemClock::secondsSinceEpoch() const { return QDateTime::currentSecsSinceEpoch(); }

DateTime SystemClock::localTime() const {
  const QDateTime now = QDateTime::currentDateTime();
  return {now.date().year(), now.date().month(),  now.date().day(),
          now.time().hour(), now.time().minute(), now.time().second()};
}

PhoneWindow::PhoneWindow(const Options& options, const BuildSettings& settings)
    : phoneSize_(qRound(options.screen.width), qRound(options.screen.height)),
      pictures_(resourceDir()),
      files_(options.dataFolder(), options.cacheFolder()),
      menuBar_(new QMenuBar(this)),
      suspendedNote_(new QLabel(this)),
      surface_(this, pictures_),
      widgets_(surface_, fonts_, options.phone),
      device_(options, widgets_, *this),
      social_(device_, widgets_),
      app_({device_, clock_, fonts_, pictures_, http_, codecs_, files_, widgets_, device_, device_, device_,
            social_, device_, sockets_, device_.androidPart()},
           settings) {
  setWindowTitle("Rovido");
  // The bar and the menu's title are in the first frame; its items come after it, and so do the frames of
  // the app's own motion: the first shows the app as it starts, the splash still unseen.
  QMenu& deviceMenu = *menuBar_->addMenu("&Device");
  // usesSampleServer is copied because `options` belongs to the caller and may be gone when the
  // first frame is drawn.
  surface_.afterFirstFrame = [this, &deviceMenu, usesSampleServer = options.usesSampleServer()] {
    fillDeviceMenu(deviceMenu, device_, usesSampleServer);
    frames_.start(frameTime);
  };
  suspendedNote_->setAlignment(Qt::AlignCenter);
  suspendedNote_->setWordWrap(true);
  suspendedNote_->setStyleSheet("background: #202124; color: #9aa0a6; font-size: 15px");
  fitDesktop();

  // The consents are restored before device_.start(), so the app does not start with consents that
  // are then replaced.
  keepConsents(options.dataFolder() + "/phone.ini");
  pictures_.onDecoded = [this] { surface_.update(); };
  widgets_.onOtherAddress = [this](const QUrl& url) { followLink(url); };
  surface_.setApp(&app_);
  device_.start(app_);

  connect(&frames_, &QTimer::timeout, this, &PhoneWindow::frame);
  // Qt's default timer may be off by about five percent, which would show as uneven motion.
  frames_.setTimerType(Qt::PreciseTimer);
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          &PhoneWindow::choosePace);
}

PhoneWindow::~PhoneWindow() {
  // The members are destroyed after this body, app_ before the device and the surface. Both are
  // cut off from the app here, while it still exists.
  device_.stop();
  surface_.setApp(nullptr);
}

void PhoneWindow::frame() {
  // The two differ only just after a change, so the note and the surface are touched once for each
  // suspension or return. The timer keeps running meanwhile, since this check is how a return is
  // noticed.
  if (surface_.isHidden() != device_.suspended()) {
    suspendedNote_->setText(device_.suspended() ? "Suspended\n\nUntick Device ▸ Suspended to go on" : "");
    surface_.setHidden(device_.suspended());
  }
  if (device_.suspended()) return;
  device_.frame();
  if (app_.frame()) surface_.update();
}

// Waking up is all that a still screen costs, so it gets few frames. This runs whenever the event loop is
// about to sleep: whatever has set the app moving, a finger or an answer, its next frame is on time.
void PhoneWindow::choosePace() {
  if (device_.busy() || !app_.isStill()) lastMotion_ = clock_.now();
  // With the last motion at 5000 ms, the pace stays at 16 ms up to 5099 and drops to 100 ms from
  // 5100 on.
  const Millis pace = clock_.now() - lastMotion_ < stillFrameTime ? frameTime : stillFrameTime;
  // Starting a timer begins its interval anew, so doing it before every sleep could put off the
  // next frame again and again. The check for an active timer keeps this from starting frames
  // before the first paint or after requestExit().
  if (frames_.isActive() && frames_.intervalAsDuration() != pace) frames_.start(pace);
}

// A phone of 390 by 844 on a free desktop of 1440 by 900, with a bar 20 high, has room for 1296 by
// 790. The surface becomes 365 by 790 and the window 365 by 810. The phone's own size is the upper
// limit.
void PhoneWindow::fitDesktop() {
  const QSize bar(0, menuBar_->sizeHint().height());
  const QSize room = QWidget::screen()->availableSize() * 0.9 - bar;
  const int width = phoneSize_.scaled(room.boundedTo(phoneSize_), Qt::KeepAspectRatio).width();
  resize(QSize(width, qRound(1.0 * width * phoneSize_.height() / phoneSize_.width())) + bar);
  setMinimumSize(phoneSize_.scaled(200, 400, Qt::KeepAspectRatio) + bar);
}

// The surface keeps the phone's proportions, whatever shape the window is given.
void PhoneWindow::resizeEvent(QResizeEvent* /*event*/) {
  menuBar_->setGeometry(0, 0, width(), menuBar_->sizeHint().height());
  const QRect room = rect().adjusted(0, menuBar_->height(), 0, 0);
  suspendedNote_->setGeometry(room);
  const QSize size = QSizeF(phoneSize_).scaled(room.size(), Qt::KeepAspectRatio).toSize();
  surface_.setGeometry(
      {room.topLeft() + QPoint(room.width() - size.width(), room.height() - size.height()) / 2, size});
}

// A phone remembers what the user has allowed.
void PhoneWindow::keepConsents(const QString& file) {
  const QSettings stored(file, QSettings::IniFormat);
  for (const Permission permission : allPermissions) {
    // A missing or unreadable entry counts as 0 and a 7 becomes 2, so the cast never gets a number
    // outside 0 to 2.
    const int consent = std::clamp(stored.value(toQt(permissionName(permission))).toInt(), 0, 2);
    device_.setConsent(permission, static_cast<Device::Consent>(consent));
  }
  // Listening starts after the loop above, so restoring the consents does not write the file.
  // Later, any change writes all of them.
  device_.consentChanged.listen(*this, [this, file] {
    QSettings kept(file, QSettings::IniFormat);
    for (const Permission permission : allPermissions) {
      kept.setValue(toQt(permissionName(permission)), static_cast<int>(device_.consent(permission)));
    }
  });
}

void PhoneWindow::followLink(const QUrl& url) {
  const std::string address = url.toEncoded().toStdString();
  if (url.scheme() != "rovido") return device_.openUrl(address);
  // The payment page's way back to the app, which only Android has.
  if (!device_.androidPart()) return;
  // This can run inside a callback of the page being closed. The browser only hides and deletes
  // itself later, so that callback can still return.
  widgets_.closePage();
  device_.post([this, address] { device_.openAppUrl(address); });
}

void PhoneWindow::openUrl(const std::string& url) {
  if (!QDesktopServices::openUrl(QUrl::fromEncoded(toBytes(url)))) {
    printLine("Nothing on this desktop opens " + url);
  }
}

void PhoneWindow::copyToPasteboard(const std::string& text) {
  QApplication::clipboard()->setText(toQt(text));
}

void PhoneWindow::requestExit() {
  frames_.stop();
  QCoreApplication::exit();
}

void PhoneWindow::choosePhoto(PhotoSource source, const std::string& destinationPath, Callback<bool> done) {
  const bool isCamera = source == PhotoSource::camera;
  auto* dialog =
      new QFileDialog(this, isCamera ? "Camera: a picture file stands in for the photo" : "Photos");
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setNameFilter("Pictures (*.jpg *.jpeg *.png *.webp *.bmp *.gif)");
  connect(dialog, &QFileDialog::fileSelected, this,
          [done, destination = QString::fromStdString(destinationPath)](const QString& file) {
            done(copyPicture(file, destination));
          });
  connect(dialog, &QFileDialog::rejected, this, [done] { done(false); });
  dialog->open();
}

}  // namespace rovido::desktop
