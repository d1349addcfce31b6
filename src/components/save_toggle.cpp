/*
 * Keeps a bookmark box in step with the server for five kinds of item. The kind selects a pair of
 * requests, one that asks and one that saves; refresh() uses the first and a tap the second. A tap
 * goes on to the server only for a member and with an id.
 */
#include "components/save_toggle.h"

#include "components/gates.h"
#include "components/services.h"

namespace rovido {
namespace {

struct Methods {
  void (RovidoNetwork::*ask)(const Id&, Reply<bool>);
  void (RovidoNetwork::*save)(const Id&, bool, Reply<bool>);
};

Methods methodsOf(SaveKind kind) {
  using Server = RovidoNetwork;
  switch (kind) {
    case SaveKind::course: return {&Server::isInterestCourse, &Server::archiveCourse};
    case SaveKind::featured: return {&Server::isInterestFeatured, &Server::archiveFeatured};
    case SaveKind::stamp: return {&Server::isInterestStamp, &Server::archiveStamp};
    case SaveKind::etc: return {&Server::isInterestEtc, &Server::setEtcInterest};
    case SaveKind::content: break;
  }
  // `content` leaves the switch to get here, so the function returns a pair on every path.
  return {&Server::isContentArchive, &Server::archiveContent};
}

}  // namespace

SaveToggle::SaveToggle(Group& parent, Services& app, SaveKind kind, Id id)
    : Group(parent),
      app_(app),
      kind_(kind),
      id_(std::move(id)),
      box_(newChkBox(*this, G_IMG_DIR + "course_detail/btn_like_a.png",
                     G_IMG_DIR + "course_detail/btn_like_b.png",
                     [this](bool wanted) { onToggled(wanted); })) {}

void SaveToggle::refresh() {
  const auto tickIf = [this](bool isSaved) {
    if (isSaved) box_.checked();
  };
  (app_.RVN.*methodsOf(kind_).ask)(id_, {.owner = *this, .onOk = tickIf});
}

void SaveToggle::onToggled(bool wanted) {
  if (!requireMember(app_)) return box_.canceled();
  // With no id there is nothing to save, so the box goes back: a tap that ticked it (`wanted`
  // true) sets false.
  if (!id_) return box_.setState(!wanted);
  // The user gets the confirmation even after leaving the screen.
  TransientImage& flash = app_.ui.TogglePopupLayer;
  // The request belongs to the flash layer, so its answer can come when the box is gone; hence the
  // weak reference and the check.
  const auto confirm = [&flash, box = Weak(box_)](bool isSaved) {
    if (box) box->setState(isSaved);
    flash.show(G_IMG_DIR + (isSaved ? "common/btn_course_archive_b.png" : "common/btn_course_archive_a.png"));
  };
  (app_.RVN.*methodsOf(kind_).save)(id_, wanted, {.owner = flash, .onOk = confirm});
}

}  // namespace rovido
