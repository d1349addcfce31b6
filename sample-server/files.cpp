/*
 * Reads a file whole into memory, or replaces one by writing a draft beside it and renaming that
 * over the old.
 */
#include "sample-server/files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace rovido::sample {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& path) {
  std::error_code ignored;
  if (!fs::is_regular_file(path, ignored)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void replaceFile(const fs::path& path, std::string_view bytes) {
  fs::create_directories(path.parent_path());
  const fs::path draft = path.string() + ".new";
  std::ofstream file(draft, std::ios::binary);
  // Narrowed while the draft is still empty, so that its contents are never there under wider
  // permissions.
  fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
  file << bytes;
  // Closing flushes, so a write that fails late is still seen before the rename touches the old
  // file.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + draft.string());
  fs::rename(draft, path);
}

}  // namespace rovido::sample
