// Pictures. Opening one reads only its header; it is decoded when it is first painted, at the size it is
// painted at, and kept in a cache of bounded size.
#pragma once

#include <QImage>
#include <QObject>
#include <QThreadPool>
#include <map>
#include <unordered_map>

#include "base/signal.h"
#include "platform/graphics.h"

namespace rovido::desktop {

class QtPictures final : public Pictures {
 public:
  // `resourceDir` holds the folder images/.
  explicit QtPictures(QString resourceDir) : resourceDir_(std::move(resourceDir)) {}
  ~QtPictures() override { decoders_.waitForDone(); }

  PicturePtr bundled(const std::string& path) override;
  PicturePtr open(const std::string& fullPath) override;
  std::unique_ptr<OffscreenCanvas> offscreen(Size contentUnits, std::optional<double> pixelsPerUnit) override;
  PicturePtr fromImage(QImage image);

  // Null when the picture is damaged. Unless `mayWait`, a photo that is not ready yet comes at another size
  // or null.
  QImage bitmap(const PicturePtr& picture, QSize pixels, const PictureStyle& style, bool mayWait);

  double screenPixelsPerUnit = 2;
  // When set, photos are decoded off the UI thread, and this is called as each gets ready.
  Action onDecoded;
  Signal<const std::string&> pictureMissed;

 private:
  struct Key {
    uint64_t picture;
    int width = 0;
    int height = 0;
    uint64_t style = 0;

    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    QImage bitmap;
    uint64_t lastUse = 0;
  };

  PicturePtr probe(const QString& path, bool isBundled);
  void store(const Key& key, QImage bitmap);

  QString resourceDir_;
  std::unordered_map<std::string, PicturePtr> bundled_;
  std::map<Key, Entry> cache_;
  qsizetype cachedBytes_ = 0;
  uint64_t counter_ = 0;  // numbers both the pictures and their uses
  QObject uiThread_;
  QThreadPool decoders_;
};

}  // namespace rovido::desktop
