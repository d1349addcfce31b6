// What a member saves for later.
#include "sample-server/methods/methods.h"

namespace rovido::sample {
namespace {

// A tour is saved by the name of its field in the course list.
Json setSaved(Call& call, const std::string& type, const std::string& field = "") {
  // Without a field the name comes from the type: "content" reads `content_id`.
  const Item& item = call.item(type, field.empty() ? type + "_id" : field);
  const bool wanted = call["state"] == "Y";
  Ids& saved = call.user->saved;
  // Erasing first keeps an id in the list once. Saving it again moves it to the front, and any
  // state other than "Y" leaves it removed.
  std::erase(saved, item.id);
  if (wanted) saved.insert(saved.begin(), item.id);
  call.store.save();
  return {{"state", wanted}};
}

Json isSaved(const Call& call, const std::string& type) {
  // Compares the id without looking it up, so an unknown one is simply not saved. Without a user
  // the answer is false.
  return {{"is_interest", call.user && contains(call.user->saved, call[type + "_id"])}};
}

// A guest-house listing is saved by its id, as an item is, though no box of saved items shows it.
Json setEtcInterest(Call& call) {
  // The id comes from the listing that was found, so only ids of real listings enter the list. It
  // must be a text, or get_ref throws.
  const std::string& id = namedGuestHouse(call).at("id").get_ref<const std::string&>();
  const bool wanted = call["state"] == "Y";
  Ids& saved = call.user->saved;
  std::erase(saved, id);
  if (wanted) saved.insert(saved.begin(), id);
  call.store.save();
  return {{"interest_info", {{"state", wanted}}}};
}

Json isInterestEtc(Call& call) {
  // The listing is looked up before the user is tested, so a caller without a user goes through
  // the same lookup.
  const Json& listing = namedGuestHouse(call);
  return {{"is_interest", call.user && contains(call.user->saved, listing.at("id").get<std::string>())}};
}

// The boxes of contents, by the key that the phone sends back as `content_type`.
struct Shelf {
  std::string_view key;
  Kind kind;
};

// The keys serve both ways: getArchiveInfo writes them and getArchiveContent looks them up, so a
// new box needs only a row here.
constexpr Shelf contentShelves[] = {
    {"travel", Kind::travel}, {"experience", Kind::experience}, {"guest_house", Kind::accommodation}};

// Newest first. Withdrawn items are counted, since they are still saved, but no list shows them.
Items savedOf(const Call& call, Kind kind, bool withWithdrawn = false) {
  Items saved;
  // All kinds share one list of ids, with the latest saved in front, and its order is kept.
  // Without a user an empty list takes its place.
  for (const std::string& id : call.user ? call.user->saved : Ids()) {
    const Item* item = catalogue().find(id);
    // An id that is no item of the catalogue, such as that of a guest-house listing, finds nothing
    // and is passed over.
    if (item && item->kind == kind && (withWithdrawn || !item->isWithdrawn)) saved.push_back(item);
  }
  return saved;
}

Json shelf(const Call& call, Kind kind) {
  // Asks for withdrawn items too, so the count can be higher than the number of entries that the
  // box lists when opened.
  const Items saved = savedOf(call, kind, /*withWithdrawn=*/true);
  // The latest saved item that has a photo gives the picture; with none, the thumbnail is an empty
  // text.
  const auto pictured = std::ranges::find_if(saved, [](const Item* item) { return !item->photos.empty(); });
  return {
      {"title", call.say(headingOf(kind))},
      {"count", saved.size()},
      {"thumbnail", pictured == saved.end() ? "" : expand(call, "@" + (*pictured)->photos[0] + "_shade")}};
}

Json getArchiveInfo(Call& call) {
  Json summary;
  summary["archive_course"] = shelf(call, Kind::course);
  summary["archive_stamp"] = shelf(call, Kind::stamp);
  // Taken once the other keys are in place; no key is added to `summary` while this reference is
  // in use.
  Json& contents = summary["archive_content"];
  for (const Shelf& kind : contentShelves) contents[kind.key] = shelf(call, kind.kind);
  return {{"archive_info", summary}};
}

Json getArchiveStamp(Call& call) { return {{"stamp_info", pageOf(call, savedOf(call, Kind::stamp))}}; }

Json getArchiveCourse(Call& call) { return {{"archive_info", pageOf(call, savedOf(call, Kind::course))}}; }

Json getArchiveContent(Call& call) {
  // Within this method the name hides the function `shelf`. A key that matches no box is refused,
  // not answered with an empty list.
  const auto shelf = std::ranges::find(contentShelves, call["content_type"], &Shelf::key);
  if (shelf == std::end(contentShelves)) throw Refusal{"Unknown content_type"};
  return {{"archive_info", pageOf(call, savedOf(call, shelf->kind))}};
}

}  // namespace

// setSaved and setEtcInterest use call.user untested and so are for members. The isInterest
// methods and isContentArchive test it, which lets visitors call them.
Methods savedMethods() {
  return {{"archiveContent", Access::member, [](Call& call) { return setSaved(call, "content"); }},
          {"archiveCourse", Access::member, [](Call& call) { return setSaved(call, "course"); }},
          {"archiveFeatured", Access::member, [](Call& call) { return setSaved(call, "featured"); }},
          {"archiveStamp", Access::member, [](Call& call) { return setSaved(call, "stamp", "course_id"); }},
          {"isContentArchive", Access::visitor, [](Call& call) { return isSaved(call, "content"); }},
          {"isInterestCourse", Access::visitor, [](Call& call) { return isSaved(call, "course"); }},
          {"isInterestFeatured", Access::visitor, [](Call& call) { return isSaved(call, "featured"); }},
          {"isInterestStamp", Access::visitor, [](Call& call) { return isSaved(call, "stamp"); }},
          {"setEtcInterest", Access::member, setEtcInterest},
          {"isInterestEtc", Access::visitor, isInterestEtc},
          {"getArchiveInfo", Access::user, getArchiveInfo},
          {"getArchiveStamp", Access::user, getArchiveStamp},
          {"getArchiveCourse", Access::user, getArchiveCourse},
          {"getArchiveContent", Access::user, getArchiveContent}};
}

}  // namespace rovido::sample
