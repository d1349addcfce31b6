#include "desktop/web/web_page.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>

#include <QPointer>
#include <QResizeEvent>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include "base/text.h"
#include "desktop/options.h"

namespace rovido::desktop {

WebPage::WebPage(QWidget* parent) : QWidget(parent), program_(new QProcess) {
  setAttribute(Qt::WA_NativeWindow);
  setAttribute(Qt::WA_DontCreateNativeAncestors);
  setAutoFillBackground(true);
  setPalette(QPalette(Qt::white));

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("QT_LOGGING_RULES");  // the app's own log counts the app's frames alone
  program_->setProcessEnvironment(environment);
  program_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QObject::connect(program_, &QProcess::readyReadStandardOutput, this, [this] { hear(); });
  QObject::connect(program_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart)
      printLine("Web pages cannot be shown: " + program_->errorString().toStdString());
  });
  // It ends when the thread that starts it ends: this one, the app's main thread, which ends last. Without
  // the app its page has nothing to keep, and its own road to an end can take the browser engine minutes on a
  // busy machine, so it is killed; the engine's programs see it go and end too.
  program_->setChildProcessModifier([app = getpid()] {
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != app) _exit(1);
  });
  program_->start(resourceDir() + "/bin/rovido-web", {QString::number(winId())});
  send("size " + QByteArray::number(width()) + ' ' + QByteArray::number(height()));
}

// The program ends by itself once its input closes, and takes its window with it; it is not waited for while
// the app goes on. One that has not ended in a few seconds is stopped.
WebPage::~WebPage() {
  program_->disconnect(this);
  if (program_->state() == QProcess::NotRunning) {
    delete program_;
    return;
  }
  // As the app ends, no event comes to tell of its end: it is waited for here.
  if (QThread::currentThread()->loopLevel() == 0) {
    program_->closeWriteChannel();
    program_->waitForFinished(5000);
    delete program_;  // which stops it first, if it has not ended
    return;
  }
  QObject::connect(program_, &QProcess::finished, program_, &QObject::deleteLater);
  program_->closeWriteChannel();
  QProcess* program = program_;
  QTimer::singleShot(5000, program, [program] { program->kill(); });
}

void WebPage::load(const QUrl& url) { send("load " + url.toEncoded()); }

void WebPage::setZoom(double factor) { send("zoom " + QByteArray::number(factor)); }

void WebPage::resizeEvent(QResizeEvent* event) {
  send("size " + QByteArray::number(event->size().width()) + ' ' +
       QByteArray::number(event->size().height()));
}

void WebPage::send(const QByteArray& line) {
  if (program_->state() != QProcess::NotRunning) program_->write(line + '\n');
}

void WebPage::hear() {
  pending_ += program_->readAllStandardOutput();
  const QPointer<WebPage> alive(this);  // an address may close the page
  for (qsizetype end; (end = pending_.indexOf('\n')) >= 0;) {
    const QByteArray line = pending_.left(end);
    pending_.remove(0, end + 1);
    if (line.startsWith("address ")) {
      if (onOtherAddress) onOtherAddress(QUrl::fromEncoded(line.mid(8)));
      if (!alive) return;
    } else if (line == "loaded" || line == "failed") {
      if (onLoaded) onLoaded(line == "loaded");
      if (!alive) return;
    }
  }
}

}  // namespace rovido::desktop
