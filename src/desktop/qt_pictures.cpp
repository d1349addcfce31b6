/*
 * Tells pictures' formats and sizes from their headers, decodes them at the size asked for and
 * keeps the results in a least-recently-used cache. Both bundled and open go through probe, which
 * decodes no pixels, while fromImage wraps an image already in memory. On a cache miss, bitmap
 * decodes at once or hands the work to a worker thread. A worker only runs decode on its own copy
 * of the picture and posts the result back, so the cache and counter_ need no lock.
 */
#include "desktop/qt_pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "base/screen.h"
#include "base/text.h"
#include "desktop/qt_canvas.h"
#include "desktop/qt_values.h"

namespace rovido::desktop {
namespace {

constexpr double pixelsPerDesignPixel = 2;  // of the app's own pictures
constexpr int longestSide = 8192;
// Tighter than the side limit alone: 8000 by 4000 just passes, while 8192 by 4096 has 33,554,432
// pixels and is refused.
constexpr qint64 mostPixels = 32'000'000;
constexpr double cachedScreens = 8;
constexpr size_t mostEntries = 2000;

struct QtPicture final : Picture {
  Size size() const override { return naturalSize; }
  bool opaque() const override { return isJpeg; }

  uint64_t number = 0;
  Size naturalSize;
  QString path;
  QByteArray format;
  QImage image;  // in place of a file
  bool isJpeg = false;
  bool isBundled = false;
};

// Works in place on 32-bit pixels, which decode's conversion provides. A white tint without
// greyscale would change nothing, so the pixel loop is skipped. The tint's alpha is not used.
void applyStyle(QImage& image, const PictureStyle& style) {
  if (style.mirrored) image.mirror(true, false);
  if (!style.greyscale && style.tint == white) return;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (QRgb* pixel = line; pixel != line + image.width(); ++pixel) {
      const auto channel = [&](int value, double tint) {
        return qRound((style.greyscale ? qGray(*pixel) : value) * tint);
      };
      *pixel = qRgba(channel(qRed(*pixel), style.tint.red), channel(qGreen(*pixel), style.tint.green),
                     channel(qBlue(*pixel), style.tint.blue), qAlpha(*pixel));
    }
  }
}

struct Header {
  QByteArray format;
  QSize pixels;  // empty when only the format's decoder can tell
};

int bigEndian(const QByteArray& bytes, qsizetype at, int count) {
  int value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
  return value;
}

// A JPEG's size stands in its frame header, after whatever segments come first.
QSize jpegSize(QFile& file) {
  constexpr qint64 mostRead = 256 * 1024;
  QByteArray bytes = file.read(4096);
  qsizetype at = 2;  // past the start of the image
  while (at < mostRead) {
    // Nine bytes reach the end of a frame header's width: marker 2, length 2, precision 1, height
    // 2, width 2.
    if (at + 9 > bytes.size()) {
      const QByteArray more = file.read(std::max<qint64>(4096, at + 9 - bytes.size()));
      if (more.isEmpty()) return {};
      bytes += more;
      continue;
    }
    if (static_cast<uint8_t>(bytes[at]) != 0xff) return {};
    const auto marker = static_cast<uint8_t>(bytes[at + 1]);
    if (marker == 0xff) {  // a fill byte
      ++at;
      continue;
    }
    // The three excluded markers lie in the same range but carry no frame size.
    const bool isFrame =
        marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (isFrame) return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
    if (marker == 0xd9 || marker == 0xda) return {};  // the end, or the pixels, with no frame before them
    // The length counts its own two bytes but not the marker: a segment at 2 with length 16 leads
    // to 2 + 2 + 16 = 20.
    at += 2 + bigEndian(bytes, at + 2, 2);
  }
  return {};
}

// The format that a picture comes in, told by its first bytes, and for the app's own formats its size.
// Leaving Qt to tell them would load every picture plugin there is before the first frame, and the size
// alone needs no plugin at all.
Header headerOf(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // Just enough for a PNG's size: signature 8, chunk length 4, "IHDR" 4, width 4, height 4.
  const QByteArray head = file.read(24);
  if (head.startsWith("\x89PNG\r\n\x1a\n")) {
    if (head.size() < 24 || head.mid(12, 4) != "IHDR") return {"png", {}};
    return {"png", {bigEndian(head, 16, 4), bigEndian(head, 20, 4)}};
  }
  if (head.startsWith("\xff\xd8\xff")) {
    file.seek(0);
    return {"jpeg", jpegSize(file)};
  }
  if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) return {"gif", {}};
  if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP") return {"webp", {}};
  return {};
}

// Runs on the UI thread or on a worker, so it must touch nothing of QtPictures. Gives a null image
// when the file cannot be decoded.
QImage decode(const QtPicture& picture, QSize pixels, const PictureStyle& style) {
  QImage image = picture.image;
  if (image.isNull()) {
    QImageReader reader(picture.path, picture.format);
    if (picture.isJpeg) reader.setScaledSize(pixels);  // lets the decoder skip detail
    image = reader.read();
  }
  if (image.isNull()) return {};
  // Premultiplied before scaling, so that the colour of transparent pixels does not bleed into the
  // edges.
  image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  image = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  applyStyle(image, style);
  return image;
}

// A canvas over an image of its own. Either take method ends the painting, so canvas() must not be
// called after it.
class QtOffscreen final : public OffscreenCanvas {
 public:
  QtOffscreen(QtPictures& pictures, Size pixels, double pixelsPerUnit)
      : pictures_(pictures), image_(qRound(pixels.width), qRound(pixels.height), QImage::Format_RGB32) {
    image_.fill(Qt::white);
    canvas_.emplace(image_, pixelsPerUnit, pictures, QtCanvas::Photos::waitFor);
  }

  Canvas& canvas() override { return *canvas_; }

  PicturePtr takePicture() override {
    // The canvas goes first, so that nothing is still painting on the image when it is read or
    // shared.
    canvas_.reset();
    return pictures_.fromImage(image_);
  }

  std::string takeJpeg(double quality) override {
    canvas_.reset();
    QBuffer buffer;
    image_.save(&buffer, "JPEG", qRound(quality * 100));
    return buffer.data().toStdString();
  }

 private:
  QtPictures& pictures_;
  QImage image_;
  // Declared after image_, so that it is destroyed before the image it paints on.
  std::optional<QtCanvas> canvas_;
};

}  // namespace

PicturePtr QtPictures::bundled(const std::string& path) {
  // A failed lookup is kept as null too, so the file is probed and the message printed once per
  // path, while pictureMissed is told at each call.
  const auto [entry, isNew] = bundled_.try_emplace(path);
  if (isNew && path.find("..") == std::string::npos) {
    entry->second = probe(resourceDir_ + '/' + toQt(path), true);
  }
  if (isNew && !entry->second) printLine("There is no picture " + path);
  if (!entry->second) pictureMissed(path);
  return entry->second;
}

PicturePtr QtPictures::open(const std::string& fullPath) { return probe(toQt(fullPath), false); }

PicturePtr QtPictures::probe(const QString& path, bool isBundled) {
  const auto [format, header] = headerOf(path);
  if (format.isEmpty()) return nullptr;
  const QSize pixels = header.isEmpty() ? QImageReader(path, format).size() : header;
  // The sides are checked first, so the product is only formed for sides of at most 8192.
  if (pixels.isEmpty() || std::max(pixels.width(), pixels.height()) > longestSide ||
      qint64{pixels.width()} * pixels.height() > mostPixels) {
    return nullptr;
  }
  auto picture = std::make_shared<QtPicture>();
  picture->number = ++counter_;
  // A bundled picture 200 pixels wide measures 100 units; an opened one measures its pixels.
  picture->naturalSize =
      Size{1.0 * pixels.width(), 1.0 * pixels.height()} * (isBundled ? 1 / pixelsPerDesignPixel : 1);
  picture->path = path;
  picture->format = format;
  picture->isJpeg = format == "jpeg";
  picture->isBundled = isBundled;
  return picture;
}

PicturePtr QtPictures::fromImage(QImage image) {
  auto picture = std::make_shared<QtPicture>();
  picture->number = ++counter_;
  picture->naturalSize = {1.0 * image.width(), 1.0 * image.height()};
  picture->image = std::move(image);
  return picture;
}

std::unique_ptr<OffscreenCanvas> QtPictures::offscreen(Size contentUnits,
                                                       std::optional<double> pixelsPerUnit) {
  const double scale = pixelsPerUnit.value_or(screenPixelsPerUnit);
  return std::make_unique<QtOffscreen>(*this, contentUnits * scale, scale);
}

QImage QtPictures::bitmap(const PicturePtr& picture, QSize pixels, const PictureStyle& style, bool mayWait) {
  const auto& source = static_cast<const QtPicture&>(*picture);
  // An in-memory picture wanted unchanged at its own size needs neither decoding nor a cache
  // entry.
  if (source.image.size() == pixels && style == PictureStyle{}) return source.image;

  // The two lowest bits hold the flags and the colour sits above them, so no two styles that paint
  // differently at this precision share a key: greyscale and mirrored together add 3 to the colour
  // times 4.
  const Key key{source.number, pixels.width(), pixels.height(),
                uint64_t{toQt(style.tint).rgb()} * 4 + (style.greyscale ? 2 : 0) + (style.mirrored ? 1 : 0)};
  // A new entry starts with a null bitmap. It stays so while a worker decodes, or after a failed
  // decode, and keeps later calls from starting the same work again.
  const auto [entry, isNew] = cache_.try_emplace(key);
  entry->second.lastUse = ++counter_;
  const bool inBackground = onDecoded && !mayWait && !source.isBundled && source.image.isNull();
  if (isNew && !inBackground) store(key, decode(source, pixels, style));
  // The entry is still valid after store, which marks it as the newest and evicts the oldest
  // first.
  if (!entry->second.bitmap.isNull()) return entry->second.bitmap;

  if (isNew && inBackground) {
    // The picture is captured by value, since the caller's pointer may be gone before the worker
    // runs. The inner call is queued to the thread of uiThread_, and the destructor waits for the
    // workers before that object goes.
    decoders_.start([this, key, source, pixels, style] {
      QMetaObject::invokeMethod(&uiThread_, [this, key, decoded = decode(source, pixels, style)] {
        store(key, decoded);
        onDecoded();
      });
    });
  }
  for (auto other = cache_.lower_bound({key.picture});
       other != cache_.end() && other->first.picture == key.picture; ++other) {
    if (!other->second.bitmap.isNull()) return other->second.bitmap;
  }
  return {};
}

void QtPictures::store(const Key& key, QImage bitmap) {
  // Finds the waiting entry, or makes it anew if it was evicted while the worker was decoding.
  Entry& entry = cache_[key];
  cachedBytes_ += bitmap.sizeInBytes() - entry.bitmap.sizeInBytes();
  entry = {std::move(bitmap), ++counter_};

  const Size screenPixels = screen().size() * screenPixelsPerUnit;
  // Four bytes a pixel: for a screen of 1080 by 1920 pixels, 8 * 1080 * 1920 * 4 = 66,355,200
  // bytes.
  const auto budget = static_cast<qsizetype>(cachedScreens * screenPixels.width * screenPixels.height * 4);
  // The last entry stays even when it alone exceeds the budget, so the bitmap just stored
  // survives. The count limit also bounds null entries, which take no bytes.
  while ((cachedBytes_ > budget && cache_.size() > 1) || cache_.size() > mostEntries) {
    const auto oldest =
        std::ranges::min_element(cache_, {}, [](const auto& cached) { return cached.second.lastUse; });
    cachedBytes_ -= oldest->second.bitmap.sizeInBytes();
    cache_.erase(oldest);
  }
}

}  // namespace rovido::desktop
