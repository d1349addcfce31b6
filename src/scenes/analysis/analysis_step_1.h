// The tendency test's first step: fifteen pairs of photos, one above the other, and a heart between them.
// A tap on a photo, or the heart dragged far enough towards one, picks it.
#pragma once

#include "routes/mypage.h"
#include "scenes/analysis/steps.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class AnalysisStep1 final : public Screen<routes::AnalysisStep1> {
 public:
  using Screen::Screen;

 private:
  class PairPhoto;
  enum class Side { upper, lower };
  enum class HeartState { ready, move };

  void create() override;
  void afterShow() override;
  void preHide() override;
  void afterHide() override;

  void addHeart();
  void startPair();
  PairPhoto& addPhoto(Side side);
  void arrive(PairPhoto& photo, Side side);

  bool dragHeart(const TouchEvent& event);
  void releaseHeart();
  void pick(PairPhoto& photo);
  void afterPick();
  void heartHome();

  std::vector<int> picks_;  // the category picked in each pair so far
  int pair_ = 0;            // the number of the pair on view, from 1
  bool pairPicked_ = false;

  Group* photos_ = nullptr;
  Weak<PairPhoto> upper_, lower_;                // of the pair on view
  Weak<PairPhoto> leavingUpper_, leavingLower_;  // of the pair before, until the new one has arrived

  Group* heart_ = nullptr;
  Image* litHeart_ = nullptr;
  HeartState heartState_ = HeartState::ready;
  std::optional<Point> grab_;  // the heart's offset from the finger, while it is dragged
  Task heartMove_, heartGlow_;

  analysis::InFlight flights_;
};

}  // namespace rovido::scenes
