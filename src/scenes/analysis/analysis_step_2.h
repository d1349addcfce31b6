// The tendency test's second step: three stages of six photos, one of each category, of which the user picks
// one to three. After the third stage the counts of both steps are saved.
#pragma once

#include "routes/mypage.h"
#include "scenes/analysis/steps.h"
#include "scenes/screen.h"

namespace rovido {
class LabelButton;
}

namespace rovido::scenes {

class AnalysisStep2 final : public Screen<routes::AnalysisStep2> {
 public:
  using Screen::Screen;

 private:
  class StagePhoto;

  void create() override;
  void afterShow() override;
  void preHide() override;
  void beganRemove() override;

  void addTitles();
  void addNextButton();

  void startStage();
  void tapPhoto(StagePhoto& photo);
  int pickedCount() const;
  void showNextButton(bool shown);
  void pressNext();
  void afterStage();
  void send();
  void saved(const std::vector<double>& scores);

  int stage_ = 0;  // the number of the stage on view, from 1
  std::vector<std::vector<int>> stagePicks_;
  std::vector<Weak<StagePhoto>> photos_;  // of the stage on view, in position order
  Group* grid_ = nullptr;
  Group* back_ = nullptr;

  LabelButton* next_ = nullptr;
  bool nextShown_ = false;
  Task nextMotion_;

  Hold sending_;
  analysis::InFlight flights_;
};

}  // namespace rovido::scenes
