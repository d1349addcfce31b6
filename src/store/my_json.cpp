/*
 * Keeps JSON tables as files in the documents folder, where fileOf() turns a record name into a
 * file name. Failures come back as an absent value or false, with a printed line for some of them.
 */
#include "store/my_json.h"

#include "base/lifetime.h"
#include "base/text.h"
#include "platform/files.h"

namespace rovido {
namespace {

FileRef fileOf(const std::string& name) { return {Folder::documents, name + ".json"}; }

}  // namespace

bool MyJson::getFileYn(const std::string& name) const { return files_.isSavedFile(fileOf(name)); }

// A file longer than any record reads as a broken one, and is not read.
Json MyJson::read(const std::string& name) const {
  // A size that cannot be had counts as 0, so the read below still runs and reports the failure.
  if (files_.sizeOf(fileOf(name)).value_or(0) > Json::longestDocument) return {};
  const auto text = files_.read(fileOf(name));
  if (!text) printLine("ERROR : not Find File !!");
  return Json::decode(text.value_or(""));
}

void MyJson::create(const std::string& name, const Json& table) {
  if (getFileYn(name)) {
    printLine("ERROR : A file that already exists");
  } else if (update(name, table)) {
    printLine("CREATED FILE : " + name);
  }
}

bool MyJson::deletFile(const std::string& fileName) { return files_.remove({Folder::documents, fileName}); }

bool MyJson::update(const std::string& name, const Json& table) {
  if (files_.write(fileOf(name), table.encode())) return true;
  // The exchange sets the flag as it tests it, so only the first failed write is printed.
  if (!std::exchange(warnedOfWriting_, true)) {
    printLine("Cannot write " + files_.fullPath(fileOf(name)) + "; changes last only until the app ends.");
  }
  return false;
}

}  // namespace rovido
