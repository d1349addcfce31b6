// The settings file of the program, for what its options do not say.
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "sample-server/files.h"
#include "sample-server/server.h"

namespace rovido::sample {

// Returns the options it was given with the file's settings laid over them, so an empty object {}
// changes nothing.
Options readConfig(const std::string& path, Options options) {
  const auto text = readFile(path);
  if (!text) throw std::runtime_error("cannot read " + path);
  // With exceptions turned off, malformed text gives a discarded value, which is no object and so
  // fails the next check.
  const nlohmann::json config = nlohmann::json::parse(*text, nullptr, false);
  if (!config.is_object()) throw std::runtime_error(path + " is not a JSON object");
  for (const auto& [key, value] : config.items()) {
    if (key != "autoAdvanceBookingsSeconds") throw std::runtime_error(path + " has no setting " + key);
    if (!value.is_number_integer() || value.get<long>() < 0) {
      throw std::runtime_error(path + ": " + key + " takes a whole number of seconds");
    }
    options.autoAdvanceBookingsSeconds = value.get<std::time_t>();
  }
  return options;
}

}  // namespace rovido::sample
