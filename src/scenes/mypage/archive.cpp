/*
 * Leads from a hub of saved kinds to a list of each. A kind with a count above zero gets a box; a
 * tap on it fetches the first page, and the list screen opens with that page inside its route, or
 * an alert shows if the page is empty. The list screens start from that page and fetch later ones
 * with the same network call and the last index, so hub and list must ask for the same kind.
 */
#include "scenes/mypage/archive.h"

#include "components/cards/content_cards.h"
#include "components/cards/picture_cards.h"
#include "components/cards/stamp_card.h"
#include "components/hub_box.h"
#include "ui/dialogs.h"

namespace rovido::scenes {

void Archive::create() {
  auto& frame = newScreenFrame(*this, {.title = app.getMessage("bookmark")});
  auto& list = getScrollView(frame.body, {.frame = frame.bodyArea()});
  // A touch on a box never stops the hub while it glides.
  list.stopHistory();
  const ArchiveSummary& saved = params.archive_info;
  addBox(list, app.getMessage("stamp_tour"), saved.archive_stamp, [this] { openStamps(); });
  addBox(list, app.getMessage("archive_couse"), saved.archive_course, [this] { openCourses(); });
  for (const auto& kind : saved.archive_content) {
    // kind is copied into the callback, which runs long after this loop step.
    addBox(list, kind.box.title, kind.box, [this, kind] { openContents(kind); });
  }
  // Measured after the last box is in, with 10_h left free below it.
  list.setScrollLength(list.content().childBounds().bottom + 10_h);
}

void Archive::addBox(ListView& list, const std::string& title, const ArchiveSummary::Box& box, Action open) {
  // The count alone decides; a missing thumbnail does not keep a box out.
  if (box.count <= 0) return;
  list.append(newHubBox(list.content(), app,
                        {.kind = HubBoxKind::saved,
                         .title = title,
                         .count = box.count,
                         .picture = box.thumbnail.value_or(""),
                         .open = std::move(open)}),
              10_h);
}

// Wraps open so that it runs with at least one record. Record must be named at the call, since it
// cannot be deduced from a lambda, and the auto return type needs this body ahead of the methods
// that use it.
template <class Record>
auto Archive::unlessEmpty(std::function<void(const std::vector<Record>&)> open) {
  return [this, open = std::move(open)](const std::vector<Record>& page) {
    if (page.empty()) {
      showAlert(*this, {.text = app.getMessage("no_archive_box")});
    } else {
      open(page);
    }
  };
}

void Archive::openStamps() {
  const auto open = [this](const std::vector<StampInfo>& page) { stack().go(routes::ArchiveStamp{page}); };
  app.RVN.getArchiveStamp(
      0, {.owner = *this, .hold = app.LoadingLayer.hold(), .onOk = unlessEmpty<StampInfo>(open)});
}

void Archive::openCourses() {
  const auto open = [this](const std::vector<CourseInfo>& page) { stack().go(routes::ArchiveCourse{page}); };
  app.RVN.getArchiveCourse(
      0, {.owner = *this, .hold = app.LoadingLayer.hold(), .onOk = unlessEmpty<CourseInfo>(open)});
}

void Archive::openContents(const ArchiveSummary::ContentKind& kind) {
  // kind belongs to the box's callback, so the reply, which comes later, works with a copy.
  const auto open = [this, kind](const std::vector<ContentInfo>& page) {
    stack().go(routes::ArchiveContent{.title = kind.box.title, .type = kind.type, .archive_info = page});
  };
  app.RVN.getArchiveContent(
      0, kind.type,
      {.owner = *this, .hold = app.LoadingLayer.hold(), .onOk = unlessEmpty<ContentInfo>(open)});
}

void ArchiveStamp::create() {
  // The first page arrives in the route; fetch is for the pages that follow it.
  addFirstPageList<StampInfo>(
      *this, app,
      {.title = app.getMessage("stamp_tour"),
       .firstPage = params.archive_info,
       .fetch = [this](int lastIndex, auto reply) { app.RVN.getArchiveStamp(lastIndex, std::move(reply)); },
       .cardHeight = SCALE::THUMB_HEIGHT_1,
       .buildRow = [this](Group& row, const StampInfo& tour) { forms::stamp(row, app, tour); }});
}

void ArchiveCourse::create() {
  addFirstPageList<CourseInfo>(
      *this, app,
      {.title = app.getMessage("archive_couse"),
       .firstPage = params.archive_info,
       .fetch = [this](int lastIndex, auto reply) { app.RVN.getArchiveCourse(lastIndex, std::move(reply)); },
       .cardHeight = SCALE::THUMB_HEIGHT_1,
       .buildRow = [this](Group& row, const CourseInfo& course) { PRV::newCourse(row, app, course); }});
}

// Guest houses get the lodging card, every other kind the travel card.
void ArchiveContent::create() {
  // Picks both the row height and the card, which have to match: 420_h for a lodging card, the
  // travel height otherwise.
  const bool isLodging = params.type == "guest_house";
  addFirstPageList<ContentInfo>(
      *this, app,
      {.title = params.title,
       .firstPage = params.archive_info,
       .fetch = [this](int lastIndex,
                       auto reply) { app.RVN.getArchiveContent(lastIndex, params.type, std::move(reply)); },
       .cardHeight = isLodging ? 420_h : SCALE::THUMB_TRAVEL_HEIGHT,
       .buildRow =
           [this, isLodging](Group& row, const ContentInfo& content) {
             if (isLodging) {
               PRV::newAccomodation(row, app, content);
             } else {
               PRV::newTravel(row, app, content);
             }
           }});
}

}  // namespace rovido::scenes
