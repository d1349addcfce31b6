/*
 * Runs a search in steps of growing radius under a panel that covers the results. Each step sends
 * a request and starts a dwell timer, and whichever ends last decides when the panel leaves. Hits
 * that come during the dwell wait for its end; later ones uncover the results at once. An answer
 * without hits waits one more dwell and then widens the radius, or, after the last one, brings in
 * the failure panel and closes the screen. Timers, requests and slides belong to search_, so
 * renewing it stops them together.
 */
#include "scenes/search/radar.h"

#include <numeric>

#include "components/paged_list.h"
#include "engine/easing.h"
#include "engine/stage.h"
#include "managers/location_manager.h"

namespace rovido::scenes {
namespace {

constexpr double noticeFontSize = 20;
constexpr double subNoticeFontSize = 15;
const Millis slideTime = 500ms;

// A full-screen panel that swallows touches, with its picture 250h from the top.
struct Panel {
  Group& group;
  double pictureBottom;
};

Panel newPanel(Group& parent, const std::string& picture) {
  Group& panel = parent.add();
  newBackdrop(panel, COLOR::BACKGROUND);
  auto& image = newImage(panel, G_IMG_DIR + picture).place(Anchor::top, {screen().w / 2, 250_h});
  return {panel, image.bottom()};
}

Text& newSubNotice(Group& panel, std::string text, double top) {
  Text& sub = panel.add<Text>(TextOptions{.text = std::move(text),
                                          .width = 480_h,
                                          .fontSize = subNoticeFontSize,
                                          .align = Align::center,
                                          .color = COLOR::NORMAL_140});
  sub.place(Anchor::top, {screen().w / 2, top});
  return sub;
}

std::string kilometres(int km) { return std::to_string(km) + "km"; }

// Moves a panel sideways to `x`, on behalf of `owner`.
Task slide(Lifetime owner, DisplayObject& panel, double x, Action onComplete = {}) {
  const double from = panel.x();
  return panel.stage().scheduler.animate(
      owner, {.time = slideTime, .easing = easing::outExpo},
      [&panel, from, x](double share) { panel.setX(from + (x - from) * share); }, std::move(onComplete));
}

}  // namespace

void Radar::create() {
  auto& frame = newScreenFrame(*this, {.title = app.getMessage("radar_title")});
  notFound_ = newNotFoundText(frame.body);
  results_ = newResultGroups(
      frame.body, app,
      {.frame = frame.bodyArea(), .stampStack = &app.ui.mc_home, .onMore = [this](const RadarGroup& group) {
         app.go(routes::RadarMore{.title = group.name, .searchType = group.code});
       }});
  // Added after the results, so that it covers them while answers are filled in beneath.
  addSearchingPanel();
  startDwell();
  request();
}

// The back key can still close the screen; whatever the search had left to do is dropped then.
void Radar::preHide() {
  // With another screen on top this one is merely covered, and its search goes on.
  const bool closes = stack().top() == this;
  if (closes) search_.renew();
}

void Radar::addSearchingPanel() {
  const Panel panel = newPanel(*this, "common/radar_ing.png");
  // A third of the line for each text; kept because every new radius text is fitted to the same
  // width.
  lineWidth_ = 440_w / 3;
  searchingLine_ = addNoticeLine(panel.group, panel.pictureBottom + 55_h,
                                 {"radar_main_notice_1", "radar_main_notice_2", noticeFontSize, lineWidth_});
  newSubNotice(panel.group, app.getMessage("radar_sub_notice") + "\n" + app.getMessage("radar_sub_notice2"),
               searchingLine_.line->bottom() + 24_h);
  searching_ = panel.group;
}

Radar::NoticeLine Radar::addNoticeLine(Group& panel, double top, const NoticeWords& words) {
  Group& line = panel.add();
  Text& first = getFixWidthText(
      line, {.text = app.getMessage(words.before), .width = words.width, .fontSize = words.fontSize});
  // The size the first text ended up with, perhaps shrunk to its width. The other two start from
  // it, so the line looks even.
  const double fontSize = first.fontSize();
  Text& radiusText = newRadiusText(line, fontSize, words.width);
  Text& last = getFixWidthText(
      line, {.text = app.getMessage(words.after), .width = words.width, .fontSize = fontSize});
  NoticeLine notice{&line, &first, &radiusText, &last};
  centre(notice);
  // The texts are centred on the line's own y, so half the height is added: for a top of 300 and a
  // height of 40 the line stands at 320.
  line.setY(top + first.height() / 2);
  return notice;
}

Text& Radar::newRadiusText(Group& line, double fontSize, double width) const {
  return getFixWidthText(
      line,
      {.text = kilometres(radius()), .width = width, .fontSize = fontSize, .color = COLOR::PRIMARY_DEEP});
}

// The texts stand on the line's middle, so that those that had to shrink sit level with the others.
void Radar::centre(const NoticeLine& notice) const {
  const double gap = 4_w;
  // Widths of 100, 50 and 90 with gaps of 4 make 248. On a screen 720 wide the texts then start at
  // 236, 340 and 394 and end at 484, with 236 left on either side.
  const double width = notice.before->width() + gap + notice.radius->width() + gap + notice.after->width();
  double left = screen().w / 2 - width / 2;
  for (Text* text : {notice.before, notice.radius, notice.after}) {
    text->place(Anchor::left, {left, 0});
    left += text->width() + gap;
  }
}

// The new radius is fitted afresh, and the line stays centred however its width changed.
void Radar::showRadius() {
  searchingLine_.radius->remove();
  searchingLine_.radius = &newRadiusText(*searchingLine_.line, searchingLine_.before->fontSize(), lineWidth_);
  centre(searchingLine_);
}

void Radar::startDwell() {
  dwellOver_ = false;
  // Hits at 0.5 s wait here until 1.8 s. If none have come by then, the flag lets hits at 2.5 s
  // uncover the results at once.
  dwell_ = stage().scheduler.after(search_, dwellTime_, [this] {
    if (found_) {
      slideOut(true);
    } else {
      dwellOver_ = true;
    }
  });
}

void Radar::request() {
  app.RVN.getRadarOverview(radius(), app.location.position(),
                           {.owner = search_, .onOk = [this](const auto& groups) { onAnswer(groups); }});
}

void Radar::onAnswer(const std::vector<RadarGroup>& groups) {
  // The hits are summed because groups may be present with a count of 0: counts of 0, 3 and 2 make
  // 5, while 0 and 0 mean nothing was found.
  const int total = std::accumulate(groups.begin(), groups.end(), 0,
                                    [](int sum, const RadarGroup& group) { return sum + group.count; });
  notFound_->setVisible(total == 0);
  results_->show(groups);
  if (total < 1) {
    // Counted from the answer, not from the start of the step: an empty answer at 0.5 s widens the
    // search at 2.3 s.
    stage().scheduler.after(search_, dwellTime_, [this] { widen(); });
    return;
  }
  found_ = true;
  if (dwellOver_) slideOut(false);
}

void Radar::widen() {
  dwell_.cancel();
  // Keeps step_ within radii_: steps 0 and 1 go on to 50 and 100, and step 2 ends in failure.
  if (step_ + 1 == radii_.size()) return showFailure();
  ++step_;
  showRadius();
  request();
  startDwell();
}

// Confirming with the transient picture is for hits that were in before the dwell was over.
void Radar::slideOut(bool confirms) {
  // The exchange lets the panel slide out only once, whichever of the timer and the answer gets
  // here first.
  if (std::exchange(slidOut_, true) || !searching_) return;
  Group& panel = *searching_;
  slide(search_, panel, -panel.width(), [&panel] { panel.remove(); });
  if (confirms) flashLoadingIcon(*results_);
}

void Radar::showFailure() {
  const Panel panel = newPanel(*this, "common/radar_fail.png");
  // The searching panel still exists here, as it leaves only after hits, so its first text can be
  // asked for its fitted size.
  const NoticeLine line = addNoticeLine(
      panel.group, panel.pictureBottom + 55_h,
      {"radar_failed_main_1", "radar_failed_main_2", searchingLine_.before->fontSize(), 560_w / 3});
  newSubNotice(panel.group, app.getMessage("radar_failed_sub"), line.line->bottom() + 24_h);
  // Starts beyond the right edge and slides in over the searching panel. The wait before closing
  // begins when the slide has ended.
  panel.group.setX(1.5 * screen().w);
  slide(search_, panel.group, 0,
        [this] { stage().scheduler.after(search_, dwellTime_, [this] { closeItself(); }); });
}

// A screen that opened over this one, such as a check-in's, stays where it is.
void Radar::closeItself() {
  if (stack().top() == this) {
    stack().backScene();
  } else {
    stack().removeScene(*this);
  }
}

}  // namespace rovido::scenes
