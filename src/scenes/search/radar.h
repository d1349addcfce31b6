// What lies around the user: the search widens from 30 to 50 to 100 km until something is found, under a
// searching panel that stays up for a while at each step. With nothing within 100 km the screen closes
// itself.
#pragma once

#include <array>

#include "components/result_groups.h"
#include "routes/search.h"
#include "scenes/screen.h"

namespace rovido::scenes {

class Radar final : public Screen<routes::Radar> {
 public:
  using Screen::Screen;

 private:
  // The words, the radius and the words after it, in a row that is kept centred.
  struct NoticeLine {
    Group* line;
    Text* before;
    Text* radius;
    Text* after;
  };
  struct NoticeWords {
    const char* before;  // message keys
    const char* after;
    double fontSize;  // to start from
    double width;     // of each text
  };

  void create() override;
  void preHide() override;

  void addSearchingPanel();
  NoticeLine addNoticeLine(Group& panel, double top, const NoticeWords& words);
  Text& newRadiusText(Group& line, double fontSize, double width) const;
  void centre(const NoticeLine& line) const;
  void showRadius();

  void startDwell();
  void request();
  void onAnswer(const std::vector<RadarGroup>& groups);
  void widen();
  void slideOut(bool confirms);
  void showFailure();
  void closeItself();
  int radius() const { return radii_[step_]; }

  static constexpr std::array radii_{30, 50, 100};
  static constexpr Millis dwellTime_ = 1800ms;

  Weak<ResultGroups> results_;
  Weak<Text> notFound_;
  Weak<Group> searching_;
  NoticeLine searchingLine_{};
  double lineWidth_ = 0;  // of one text of the searching line
  size_t step_ = 0;
  bool found_ = false;      // an answer has brought hits
  bool dwellOver_ = false;  // the step's dwell ended before they came
  bool slidOut_ = false;
  Task dwell_;
  // Owns the search's timers, requests and motions, which end as soon as the screen starts to close.
  Scope search_;
};

}  // namespace rovido::scenes
