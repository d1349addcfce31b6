// One user's check-ins. On the user's own list each carries its date and the way to review that visit.
#pragma once

#include "components/cards/card.h"
#include "routes/stamp.h"
#include "scenes/screen.h"
#include "ui/list_view.h"

namespace rovido::scenes {

class Checkin final : public Screen<routes::Checkin> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void beganShow() override;
  void beganHide() override;
  void renderRow(Group& row, size_t index);
  void addReviewMark(PRV::Card& band, const CheckinInfo& checkin);
  void slideIn(PRV::Card& band);
  void writeReview(const CheckinInfo& checkin);

  bool isOwnList() const { return params.user_id == app.USER_INFO.user_id; }

  Weak<TableView> list_;
};

}  // namespace rovido::scenes
