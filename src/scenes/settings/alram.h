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

  double addText(Group& card, const AlramInfo& alram);
  double cardHeight(const AlramInfo& alram);
  void buildCard(Group& card, AlramInfo& alram);
  void showRead(Rectangle& cardFrame, Group& content) const;
  void open(Rectangle& cardFrame, Group& content, AlramInfo& alram);

  Weak<ScrollPages<AlramInfo>> list_;
  Color ground_;  // what the cards stand on
};

}  // namespace rovido::scenes
