// The user's notifications, page by page: who sent each, what it says and when. A tap marks one read and
// opens what it leads to.
#pragma once

#include "components/scroll_pages.h"
#include "routes/settings.h"
#include "scenes/screen.h"

namespace rovido {
class TranslateManager;
}

namespace rovido::scenes {

// The pack's text of the notification's key, with the sender's nickname in it, or else its own message.
std::string alramText(const TranslateManager& translate, const AlramInfo& alram);

class Alram final : public Screen<routes::Alram> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void beganShow() override;
  void afterShow() override;
  void beganHide() override;
  void beganRemove() override;

  DisplayObject& addCard(Group& content, const AlramInfo& alram);
  void open(DisplayObject& card, const AlramInfo& alram);

  Weak<ScrollPages<AlramInfo>> list_;
};

}  // namespace rovido::scenes
