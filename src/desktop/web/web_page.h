// A real web view. The browser engine runs in a program of its own, rovido-web, started with the page:
// linking it would double the app's start time, and its memory would stay with the app after the page closed.
// The page shows in this widget's native window; the two speak in lines, the app saying "load ADDRESS",
// "zoom FACTOR" and "size WIDTH HEIGHT", the page "loaded", "failed" and "address ADDRESS".
#pragma once

#include <QProcess>
#include <QWidget>
#include <functional>

namespace rovido::desktop {

class WebPage final : public QWidget {
 public:
  explicit WebPage(QWidget* parent);
  ~WebPage() override;

  void load(const QUrl& url);
  void setZoom(double factor);

  // A link that the page did not follow, because it is no http or https address.
  std::function<void(const QUrl&)> onOtherAddress;
  // Each time a page has finished loading, or failed to.
  std::function<void(bool ok)> onLoaded;

 private:
  void resizeEvent(QResizeEvent* event) override;
  void send(const QByteArray& line);
  void hear();

  QProcess* program_;
  QByteArray pending_;
};

}  // namespace rovido::desktop
