// JSON files in the documents folder, named without their ".json".
#pragma once

#include <string>

#include "base/json.h"

namespace rovido {

class Files;

class MyJson {
 public:
  explicit MyJson(Files& files) : files_(files) {}

  bool getFileYn(const std::string& name) const;
  // Absent when the file is missing or does not decode.
  Json read(const std::string& name) const;
  Json read(const std::string& name, std::string_view key) const { return read(name)[key]; }
  // False when the file could not be written.
  bool update(const std::string& name, const Json& table);
  // Leaves a file that exists as it is.
  void create(const std::string& name, const Json& table);
  // This one takes the whole file name.
  bool deletFile(const std::string& fileName);

 private:
  Files& files_;
  bool warnedOfWriting_ = false;
};

}  // namespace rovido
