/*
 * Turns the scroll view's events into the callbacks of the options and tells whether the list is
 * still moving. Each constructor ends up in the one taking ScrollOptions, which subscribes to the
 * scroll and position signals. onScroll() sends limit events to the two limit callbacks and the
 * rest to onDrag(), which TableView overrides to detect a pull. Position changes start a sampler
 * that isMove() reads.
 */
#include "ui/list_view.h"

namespace rovido {
namespace {

constexpr size_t historyLength = 10;
constexpr double scrollViewMaxVelocity = 3;
constexpr double tableViewMaxVelocity = 5;

}  // namespace

ListView::ListView(Group& parent, const ScrollOptions& options) : ScrollView(parent, options) {
  scrolled.listen(*this, [this](const ScrollEvent& event) { onScroll(event); });
  positionChanged.listen(*this, [this] { keepSampling(); });
}

ListView::ListView(Group& parent, const ListViewOptions& options)
    : ListView(parent, options, scrollViewMaxVelocity) {}

ListView::ListView(Group& parent, const ListViewOptions& options, double maxVelocity)
    : ListView(parent, ScrollOptions{.size = options.frame.size(),
                                     .startPadding = options.topPadding,
                                     .endPadding = options.bottomPadding,
                                     .maxVelocity = maxVelocity}) {
  // Set only after the delegated constructor; a strip keeps the default options, without
  // callbacks.
  options_ = options;
  setPosition(options.frame.center());
}

// With the last bottom at 200 and a gap of 20, a section 100 high stands at 220 and the next
// counts from 320.
void ListView::append(DisplayObject& section, double gap) {
  intervalY_ = section.setCenterX(size().width / 2).setTop(intervalY_ + gap).bottom();
}

void ListView::removeSections() {
  content().removeChildren();
  intervalY_ = 0;
}

// Clearing the samples makes isMove() false at once, and no sampling starts until startHistory().
void ListView::stopHistory() {
  historyState_ = false;
  sampler_.cancel();
  positionHistory_.clear();
}

bool ListView::isMove() const {
  return positionHistory_.size() >= 2 && positionHistory_[0] != positionHistory_[1];
}

// Samples once a frame from the first movement until two samples agree.
void ListView::keepSampling() {
  if (!historyState_ || sampler_.running()) return;
  positionHistory_.clear();
  sampler_ = every(1ms, [this] {
    positionHistory_.push_front(getContentPosition());
    if (positionHistory_.size() > historyLength) positionHistory_.pop_back();
    if (positionHistory_.size() >= 2 && !isMove()) sampler_.cancel();
  });
}

void ListView::onScroll(const ScrollEvent& event) {
  otherListeners_(event);
  if (event.phase != ScrollEvent::Phase::limit) return onDrag(event.phase);
  // Moving the content down brings its top into view, so this direction belongs to the upper
  // limit.
  if (event.direction == ScrollEvent::Direction::down) run(options_.upLimitCallBack);
  if (event.direction == ScrollEvent::Direction::up) run(options_.downLimitCallBack);
}

void ListView::onDrag(ScrollEvent::Phase phase) {
  if (phase != ScrollEvent::Phase::began) run(options_.callBack);
}

TableView::TableView(Group& parent, const ListViewOptions& options, TableRows::Renderer onRowRender)
    : ListView(parent, options, tableViewMaxVelocity), rows(*this, std::move(onRowRender)) {}

// With an activation at 100, moves to 80, 120 and 130 call back once, at 120, and letting go there
// calls again. Sliding back to 90 before letting go drops the second call. callBackState_ lasts
// until the next drag begins, so crossing 100 again in the same drag does not repeat the first
// call.
void TableView::onDrag(ScrollEvent::Phase phase) {
  if (!options_.pullActivationY) return;
  if (phase == ScrollEvent::Phase::began) {
    is_pullActivation_ = callBackState_ = false;
  } else if (phase == ScrollEvent::Phase::moved) {
    is_pullActivation_ = getContentPosition() >= *options_.pullActivationY;
    if (is_pullActivation_ && !std::exchange(callBackState_, true)) run(options_.callBack);
  } else if (is_pullActivation_) {
    run(options_.callBack);
  }
}

ListView& newStrip(Group& parent, Size size, double padding) {
  return parent.add<ListView>(ScrollOptions{
      .size = size, .orientation = Orientation::horizontal, .startPadding = padding, .endPadding = padding});
}

}  // namespace rovido
