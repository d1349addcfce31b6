// A hostile server: the ways in which it spoils a good answer or a good picture.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/http.h"

namespace rovido::harness {

struct Spoiling {
  std::string name;
  std::function<void(RequestEvent&)> apply;  // to this answer, or to another of its kind
  bool endsReading = false;                  // the envelope itself is spoiled, so nothing inside it is read
};

struct HostileOptions {
  uint64_t seed = 1;           // decides which fields are spoiled together, and where a body is cut
  std::string bait = "/bait";  // a file that is not the app's, for the path pieces to aim at
};

// Taken together, they put every wrong value in the place of every field, record and list of the answer.
std::vector<Spoiling> spoilingsOf(const RequestEvent& answer, const HostileOptions& options);
bool isPicture(const RequestEvent& answer);

}  // namespace rovido::harness
