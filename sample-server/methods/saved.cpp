// What a member saves for later.
#include "sample-server/methods/methods.h"

namespace rovido::sample {
namespace {

// A tour is saved by the name of its field in the course list.
Json setSaved(Call& call, const std::string& type, const std::string& field = "") {
  const Item& item = call.item(type, field.empty() ? type + "_id" : field);
  const bool wanted = call["state"] == "Y";
  Ids& saved = call.user->saved;
  std::erase(saved, item.id);
  if (wanted) saved.insert(saved.begin(), item.id);
  call.store.save();
  return {{"state", wanted}};
}

Json isSaved(const Call& call, const std::string& type) {
  return {{"is_interest", call.user && contains(call.user->saved, call[type + "_id"])}};
}

Json shelf(const Call& call, Kind kind) {
  Items saved;
  for (const std::string& id : call.user->saved) {
    if (const Item* item = catalogue().find(id); item && item->kind == kind) saved.push_back(item);
  }
  return {{"title", call.say(headingOf(kind))},
          {"count", saved.size()},
          {"thumbnail", saved.empty() ? "" : expand(call, "@" + saved.front()->photos.at(0) + "_shade")}};
}

Json getArchiveInfo(Call& call) {
  Json summary;
  summary["archive_course"] = shelf(call, Kind::course);
  summary["archive_stamp"] = shelf(call, Kind::stamp);
  Json& contents = summary["archive_content"];
  contents["travel"] = shelf(call, Kind::travel);
  contents["experience"] = shelf(call, Kind::experience);
  contents["accommodation"] = shelf(call, Kind::accommodation);
  return {{"archive_info", summary}};
}

}  // namespace

Methods savedMethods() {
  return {{"archiveContent", Access::member, [](Call& call) { return setSaved(call, "content"); }},
          {"archiveCourse", Access::member, [](Call& call) { return setSaved(call, "course"); }},
          {"archiveFeatured", Access::member, [](Call& call) { return setSaved(call, "featured"); }},
          {"archiveStamp", Access::member, [](Call& call) { return setSaved(call, "stamp", "course_id"); }},
          {"isContentArchive", Access::visitor, [](Call& call) { return isSaved(call, "content"); }},
          {"isInterestCourse", Access::visitor, [](Call& call) { return isSaved(call, "course"); }},
          {"isInterestFeatured", Access::visitor, [](Call& call) { return isSaved(call, "featured"); }},
          {"isInterestStamp", Access::visitor, [](Call& call) { return isSaved(call, "stamp"); }},
          {"getArchiveInfo", Access::user, getArchiveInfo}};
}

}  // namespace rovido::sample
