// The app's folders on the desktop, open to the user alone.
#pragma once

#include <QString>

#include "platform/files.h"

namespace rovido::desktop {

class QtFiles final : public Files {
 public:
  // The documents lie below `dataDir`; the temporary and the caches folder below `cacheDir`.
  // What a run that was killed while writing has left there is removed.
  QtFiles(QString dataDir, QString cacheDir);

  bool isSavedFile(const FileRef& file) const override;
  std::optional<std::string> read(const FileRef& file) const override;
  std::optional<size_t> sizeOf(const FileRef& file) const override;
  bool write(const FileRef& file, std::string_view bytes) override;
  bool remove(const FileRef& file) override;
  std::vector<std::string> list(Folder folder) const override;
  std::string fullPath(const FileRef& file) const override { return pathOf(file).toStdString(); }

 private:
  QString pathOf(Folder folder) const;
  QString pathOf(const FileRef& file) const;

  QString dataDir_;
  QString cacheDir_;
};

}  // namespace rovido::desktop
