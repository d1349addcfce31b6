/*
 * Reads two separate region lists out of one answer: a flat one of titled entries with their
 * areas, and a tree from country through state to bundle, in which each level's reader hands the
 * next one to `list`.
 */
#include "api/region.h"

namespace rovido {
namespace {

// Like the readers below, it fills the fields by position, so their order in the struct must
// match.
RegionBundle readBundle(const Json& json) {
  return {json["id"].id(), json["name"].text(), json["city_codes"].ids()};
}
RegionState readState(const Json& json) { return {json["name"].text(), json["bundle"].list(readBundle)}; }
RegionCountry readCountry(const Json& json) { return {json["name"].text(), json["child"].list(readState)}; }

RegionEntry::Area readArea(const Json& json) { return {json["name"].text(), json["code"].id()}; }
RegionEntry readEntry(const Json& json) { return {json["title"].text(), json["area"].list(readArea)}; }

}  // namespace

Regions Regions::read(const Json& json) {
  return {json["region_info"].list(readEntry), json["new_region_info"].list(readCountry)};
}

}  // namespace rovido
