// The service's notices: the list, with a "NEW" badge on those not yet read, and one notice with its pictures
// and the item it links to.
#pragma once

#include <optional>

#include "components/support_pages.h"
#include "routes/settings.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class Notice final : public Screen<routes::Notice> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void beganShow() override;
  void afterShow() override;
  void beganHide() override;
  void beganRemove() override;
  Action renderCard(Group& content, size_t index);

  std::optional<SupportList> list_;
};

class NoticeDetail final : public Screen<routes::NoticeDetail> {
 public:
  using Screen::Screen;

 private:
  void create() override;
};

}  // namespace rovido::scenes
