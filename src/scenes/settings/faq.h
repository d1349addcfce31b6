// The frequently asked questions: the list of questions, and one question with its answer.
#pragma once

#include <optional>

#include "components/support_pages.h"
#include "routes/settings.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class Faq final : public Screen<routes::Faq> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void beganShow() override;
  void beganHide() override;
  void beganRemove() override;

  std::optional<SupportList> list_;
};

class FaqDetail final : public Screen<routes::FaqDetail> {
 public:
  using Screen::Screen;

 private:
  void create() override;
};

}  // namespace rovido::scenes
