// The app's three folders. A file is named by its folder and a plain name; a name that could lead anywhere
// else names no file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rovido {

enum class Folder { documents, temporary, caches };

struct FileRef {
  Folder folder;
  std::string name;
};

class Files {
 public:
  virtual ~Files() = default;

  virtual bool isSavedFile(const FileRef& file) const = 0;
  virtual std::optional<std::string> read(const FileRef& file) const = 0;
  // In bytes, without reading it; none for a file that is not there.
  virtual std::optional<size_t> sizeOf(const FileRef& file) const = 0;
  // Replaces the file as a whole or not at all. Only the user can read it.
  virtual bool write(const FileRef& file, std::string_view bytes) = 0;
  virtual bool remove(const FileRef& file) = 0;
  // The names of the files in a folder, without descending.
  virtual std::vector<std::string> list(Folder folder) const = 0;
  // For what opens a file by itself; empty for a name that names no file.
  virtual std::string fullPath(const FileRef& file) const = 0;
};

}  // namespace rovido
