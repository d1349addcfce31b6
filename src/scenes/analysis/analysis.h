// The member's tendency result: the picture of the two strongest categories and places picked for them, with
// a menu entry to take the test again. Without a result yet, an intro with the button that starts the test.
#pragma once

#include "api/content.h"
#include "routes/mypage.h"
#include "scenes/screen.h"
#include "ui/list_view.h"

namespace rovido::scenes {

class Analysis final : public Screen<routes::Analysis> {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void beganShow() override;
  void afterShow() override;
  void beganHide() override;
  void onRemoved() override;

  void addMoreButton();
  void openMoreMenu();
  void addIntro();
  void drawResult();
  void startTest();

  void loadRecommendations();
  void showRecommendations(const std::vector<ContentInfo>& places);

  ListView* scroll_ = nullptr;
  Weak<Group> intro_;
  Weak<Group> result_;
  Weak<DisplayObject> band_;  // of the result block; the cards begin under it
  Weak<Group> cards_;
  Scope recommendation_;  // owns the one request whose answer is wanted
};

}  // namespace rovido::scenes
