/*
 * Writes picture files of known sizes into a temporary folder, opens them through QtPictures and
 * compares the size each one reports. The bytes come from Qt's own image writer; the tests then
 * cut them short, insert a segment or replace them to see which headers still yield a size.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include "desktop/qt_pictures.h"

namespace rovido::desktop {
namespace {

QByteArray encoded(QSize pixels, const char* format, bool progressive = false) {
  QImage image(pixels, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setProgressiveScanWrite(progressive);
  EXPECT_TRUE(writer.write(image));
  return buffer.data();
}

// A JPEG whose frame header comes only after a long segment, as a camera's metadata puts it.
QByteArray afterMetadata(const QByteArray& jpeg, int metadataBytes) {
  // FF E1 opens an application segment, and its two length bytes, high byte first, count
  // themselves, hence the + 2. For 60000 bytes the length is 60002, written EA 62. Two bytes hold
  // no more than 65535, so metadataBytes may be at most 65533.
  QByteArray segment("\xff\xe1", 2);
  segment += char((metadataBytes + 2) >> 8);
  segment += char((metadataBytes + 2) & 0xff);
  segment += QByteArray(metadataBytes, 'x');
  // The first two bytes mark the start of the image and must stay in front of the new segment.
  return jpeg.left(2) + segment + jpeg.mid(2);
}

class PictureSizes : public testing::Test {
 protected:
  std::optional<Size> sizeOf(const QByteArray& bytes) {
    // A new name for each file, so no case can meet the bytes of an earlier one.
    const QString path = folder_.filePath(QString::number(++count_));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing writes out what is buffered before the file is opened again by its path.
    file.close();
    const PicturePtr picture = pictures_.open(path.toStdString());
    if (!picture) return std::nullopt;
    return picture->size();
  }

  QTemporaryDir folder_;
  QtPictures pictures_{""};
  int count_ = 0;
};

TEST_F(PictureSizes, ReadFromTheHeadersAsTheDecoderReadsThem) {
  const struct {
    const char* name;
    QByteArray bytes;
    Size size;
  } cases[] = {
      {"png", encoded({37, 21}, "png"), {37, 21}},
      {"jpeg", encoded({41, 23}, "jpeg"), {41, 23}},
      {"progressive jpeg", encoded({300, 7}, "jpeg", true), {300, 7}},
      {"jpeg after metadata", afterMetadata(encoded({19, 640}, "jpeg"), 60000), {19, 640}},
  };
  for (const auto& [name, bytes, size] : cases) {
    SCOPED_TRACE(name);
    const std::optional<Size> read = sizeOf(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, size);
  }
}

TEST_F(PictureSizes, RefuseHeadersWithoutASize) {
  const QByteArray jpeg = encoded({41, 23}, "jpeg");
  const QByteArray png = encoded({37, 21}, "png");
  EXPECT_FALSE(sizeOf(jpeg.left(60)));                       // cut off before its frame header
  EXPECT_FALSE(sizeOf(jpeg.left(2) + QByteArray(64, 'x')));  // no segments at all
  // Eight bytes of signature, four of length and four of chunk name: the cut falls just before the
  // width.
  EXPECT_FALSE(sizeOf(png.left(16)));
  // Long enough to hold a size, but with zeros where the header chunk's name belongs.
  EXPECT_FALSE(sizeOf(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(16, '\0')));
  EXPECT_FALSE(sizeOf(encoded({9000, 2}, "png")));  // longer than any picture may be
}

}  // namespace
}  // namespace rovido::desktop
