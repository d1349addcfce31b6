// A process that does nothing but write one kind of the app's files is killed, again and again, on the same
// files; afterwards each file the app would read is whole, or absent.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "desktop/device.h"
#include "desktop/qt_files.h"
#include "harness/dice.h"
#include "store/stores.h"

namespace rovido {
namespace {

// The token is the number of the round, which goes into the pipe once everything is saved.
void saveForEver(const QString& folder, int pipe) {
  desktop::QtFiles files(folder, folder);
  Stores stores(files);
  for (int round = std::stoi(stores.USER_INFO.access_token); write(pipe, &round, sizeof round) > 0;) {
    stores.USER_INFO.access_token = std::to_string(++round);
    stores.SEARCH_SETTING.history = {{.keyword = std::string(1 + round % 900, 'k'), .time = {2026, 5, 15}}};
    if (!stores.UserInfoManager.save() || !stores.SearchManager.save() || !stores.DeviceManager.save() ||
        !stores.AppSettingManager.save() || (round % 4 == 0 && !stores.LocalizeManager.save()))
      break;
  }
}

// Returns the last round that was saved whole.
int killWhileSaving(const QString& folder, harness::Dice& dice,
                    const std::function<void(const QString&, int)>& writeForEver = saveForEver) {
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  const pid_t child = fork();
  if (child == 0) {
    writeForEver(folder, ends[1]);
    _exit(1);
  }
  close(ends[1]);
  if (child < 0) throw std::runtime_error("cannot start a process");

  // The moment falls anywhere within a round or two, however fast the disk is.
  int round = -1;
  const auto awaitRound = [&] { return read(ends[0], &round, sizeof round) > 0; };
  awaitRound();
  const auto begin = std::chrono::steady_clock::now();
  awaitRound();
  usleep(dice.below(1 + 2 * (std::chrono::steady_clock::now() - begin) / 1us));
  kill(child, SIGKILL);

  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  while (awaitRound()) continue;
  close(ends[0]);
  return round;
}

TEST(Kill, LeavesEveryRecordWholeAndNothingElse) {
  const QTemporaryDir folder;
  desktop::QtFiles first(folder.path(), folder.path());
  Stores installed(first);
  installed.USER_INFO = {.user_id = {"mina"}, .access_token = "0", .user_type = "email"};
  // Large, for many writes, but quick to read.
  installed.LANG.message = Json::object({{"terms", std::string(20'000, 'x')}});
  ASSERT_TRUE(installed.UserInfoManager.save() && installed.LocalizeManager.save());
  const std::vector<std::string> records = first.list(Folder::documents);
  ASSERT_EQ(records.size(), 5U);

  harness::Dice dice(9);
  for (int kills = 1; kills <= 80; ++kills) {
    SCOPED_TRACE(kills);
    const int saved = killWhileSaving(folder.path(), dice);

    desktop::QtFiles files(folder.path(), folder.path());
    ASSERT_EQ(files.list(Folder::documents), records);
    for (const std::string& name : records)
      ASSERT_TRUE(Json::decode(*files.read({Folder::documents, name})).isObject()) << name;
    const Stores stores(files);
    ASSERT_EQ(stores.USER_INFO.user_id.text, "mina");
    ASSERT_THAT(std::stoi(stores.USER_INFO.access_token), testing::AnyOf(saved, saved + 1));
    ASSERT_FALSE(stores.LANG.is_crash);
  }
}

// Two photos of some size, of noise, so that a kill falls inside a write as often as between two.
const std::array<std::string, 2>& photos() {
  static const std::array<std::string, 2> made = [] {
    std::array<std::string, 2> jpegs;
    for (size_t i = 0; i < jpegs.size(); ++i) {
      QImage image(900, 900, QImage::Format_RGB32);
      QRandomGenerator noise(static_cast<quint32>(i + 1));
      for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) line[x] = noise.generate();
      }
      QByteArray bytes;
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      image.save(&buffer, "JPEG", 90);
      jpegs[i] = bytes.toStdString();
    }
    return jpegs;
  }();
  return made;
}

// One kind of picture file, as the app writes it.
struct PictureWriter {
  const char* name;
  Folder folder;
  // Writes the photo under the round's name.
  void (*write)(desktop::QtFiles& files, const FileRef& file, const std::string& photo);
  bool isOverwritten;  // one file written again and again, or a new file each round
};

void PrintTo(const PictureWriter& writer, std::ostream* out) { *out << writer.name; }

void throughFiles(desktop::QtFiles& files, const FileRef& file, const std::string& photo) {
  if (!files.write(file, photo)) _exit(1);
}

// As the camera and the library hand over a picture: a copy of a file that is not the app's.
void asCamera(desktop::QtFiles& files, const FileRef& file, const std::string& photo) {
  const QString source = QString::fromStdString(files.fullPath({Folder::caches, "source.jpg"}));
  if (!QFile::exists(source) && !files.write({Folder::caches, "source.jpg"}, photo)) _exit(1);
  if (!desktop::copyPicture(source, QString::fromStdString(files.fullPath(file)))) _exit(1);
}

const PictureWriter pictureWriters[] = {
    // A review's photo, kept in the documents until the review is sent.
    {"ReviewPhoto", Folder::documents, throughFiles, false},
    // The downloaded pictures, each in a new file.
    {"ImageCache", Folder::temporary, throughFiles, false},
    // The profile picture's square, cut into one work file each time.
    {"ProfilePicture", Folder::temporary, throughFiles, true},
    // The pictures of a voucher, kept for the gallery.
    {"VoucherPictures", Folder::caches, throughFiles, true},
    {"CameraPhoto", Folder::temporary, asCamera, true},
};

class KillPictures : public testing::TestWithParam<PictureWriter> {};

std::string nameOf(const PictureWriter& writer, int round) {
  return writer.isOverwritten ? "photo.jpg" : std::to_string(round % 7) + "_photo.jpg";
}

TEST_P(KillPictures, LeavesEveryPictureWholeOrAbsent) {
  const PictureWriter& writer = GetParam();
  const QTemporaryDir folder;
  photos();
  const auto writeForEver = [&writer](const QString& path, int pipe) {
    desktop::QtFiles files(path, path);
    for (int round = 0; write(pipe, &round, sizeof round) > 0; ++round) {
      const FileRef file{writer.folder, nameOf(writer, round)};
      if (!writer.isOverwritten) files.remove(file);
      writer.write(files, file, photos()[static_cast<size_t>(round) % 2]);
    }
  };

  harness::Dice dice(std::string_view(writer.name).size());
  for (int kills = 1; kills <= 24; ++kills) {
    SCOPED_TRACE(kills);
    killWhileSaving(folder.path(), dice, writeForEver);

    desktop::QtFiles files(folder.path(), folder.path());
    for (const std::string& name : files.list(writer.folder)) {
      if (writer.folder == Folder::caches && name == "source.jpg") continue;
      const auto bytes = files.read({writer.folder, name});
      ASSERT_TRUE(bytes) << name;
      ASSERT_THAT(*bytes, testing::AnyOfArray(photos())) << name << " of " << bytes->size() << " bytes";
      ASSERT_FALSE(QImage::fromData(QByteArray::fromStdString(*bytes)).isNull()) << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, KillPictures, testing::ValuesIn(pictureWriters),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace rovido
