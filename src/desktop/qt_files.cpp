#include "desktop/qt_files.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

#include <cstdio>

#include "desktop/qt_values.h"

namespace rovido::desktop {
namespace {

constexpr auto userOnly = QFile::ReadOwner | QFile::WriteOwner;

bool isPlainName(std::string_view name) {
  constexpr std::string_view separators("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(separators) == name.npos;
}

bool put(QFileDevice& file, std::string_view bytes) {
  const auto size = static_cast<qint64>(bytes.size());
  return file.open(QIODevice::WriteOnly) && file.setPermissions(userOnly) &&
         file.write(bytes.data(), size) == size && file.flush();
}

// The name of a draft beside `path`, which the start of the next run removes.
QString draftOf(const QString& path) {
  QString letters;
  for (int i = 0; i < 6; ++i) letters += QChar('a' + QRandomGenerator::global()->bounded(26));
  return path + '.' + letters;
}

}  // namespace

QtFiles::QtFiles(QString dataDir, QString cacheDir)
    : dataDir_(std::move(dataDir)), cacheDir_(std::move(cacheDir)) {
  // A file is saved under its name and six random letters, and then renamed. Such a draft may hold a token.
  const QRegularExpression draft(R"(.\.\w+\.[A-Za-z]{6}$)");
  for (const Folder folder : {Folder::documents, Folder::temporary, Folder::caches}) {
    for (const std::string& name : list(folder)) {
      if (draft.match(toQt(name)).hasMatch()) remove({folder, name});
    }
  }
}

QString QtFiles::pathOf(Folder folder) const {
  if (folder == Folder::documents) return dataDir_ + "/documents";
  return cacheDir_ + (folder == Folder::temporary ? "/temporary" : "/caches");
}

QString QtFiles::pathOf(const FileRef& file) const {
  return isPlainName(file.name) ? pathOf(file.folder) + '/' + toQt(file.name) : QString();
}

bool QtFiles::isSavedFile(const FileRef& file) const {
  return isPlainName(file.name) && QFileInfo(pathOf(file)).isFile();
}

std::optional<std::string> QtFiles::read(const FileRef& file) const {
  QFile opened(pathOf(file));
  if (!isSavedFile(file) || !opened.open(QIODevice::ReadOnly)) return std::nullopt;
  // Straight into the text: a photo of many megabytes is not held twice on the way.
  std::string bytes(static_cast<size_t>(opened.size()), '\0');
  const qint64 read = opened.read(bytes.data(), opened.size());
  if (read < 0) return std::nullopt;
  bytes.resize(static_cast<size_t>(read));
  return bytes;
}

std::optional<size_t> QtFiles::sizeOf(const FileRef& file) const {
  if (!isSavedFile(file)) return std::nullopt;
  return static_cast<size_t>(QFileInfo(pathOf(file)).size());
}

bool QtFiles::write(const FileRef& file, std::string_view bytes) {
  const QString folder = pathOf(file.folder), path = pathOf(file);
  if (path.isEmpty() || !QDir().mkpath(folder) ||
      !QFile::setPermissions(folder, userOnly | QFile::ExeOwner)) {
    return false;
  }
  if (file.folder != Folder::temporary) {
    QSaveFile saved(path);
    return put(saved, bytes) && saved.commit();
  }
  // A temporary file need not survive the machine's end, so it is not worth waiting for the disk; but a
  // reader finds it whole or not at all.
  QFile draft(draftOf(path));
  const bool written = put(draft, bytes);
  draft.close();
  // Unlike the file's own rename, this one takes the place of a file of that name.
  if (written && std::rename(QFile::encodeName(draft.fileName()).constData(),
                             QFile::encodeName(path).constData()) == 0) {
    return true;
  }
  draft.remove();
  return false;
}

bool QtFiles::remove(const FileRef& file) { return isPlainName(file.name) && QFile::remove(pathOf(file)); }

std::vector<std::string> QtFiles::list(Folder folder) const {
  std::vector<std::string> names;
  // A folder that has been made a link is not ours to empty.
  if (QFileInfo(pathOf(folder)).isSymLink()) return names;
  for (const QString& name : QDir(pathOf(folder)).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    names.push_back(name.toStdString());
  }
  return names;
}

}  // namespace rovido::desktop
