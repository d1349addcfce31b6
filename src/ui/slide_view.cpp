/*
 * Runs a carousel whose slides sit side by side in one group; moving that group sideways brings a
 * slide into view. Drags and the timer turn slides through goSlide, which updates the markers,
 * moves the row and lets arrive() load the content. Slide numbers start at 1, while slides_ is
 * indexed from 0. A touch begins undecided and then goes either to the row or to the list around
 * it.
 */
#include "ui/slide_view.h"

#include <cmath>

#include "engine/scroll_view.h"
#include "ui/images.h"
#include "ui/ui.h"

namespace rovido {
namespace {

constexpr double slideDistance = 5;    // sideways, before the row follows the finger
constexpr double scrollDistance = 10;  // up or down, before the list takes the drag
constexpr double turnDistance = 30;    // a shorter drag snaps back
constexpr int slidesAhead = 2;
constexpr Millis autoSlidePeriod = 5000ms;
constexpr Millis wheelPause = 150ms;  // a touchpad's swipe is a stream of deltas, and turns one slide

}  // namespace

IndexText::IndexText(Group& parent, SlideView& view, double fontSize, std::string separator)
    : Group(parent),
      label(add<Text>(TextOptions{.fontSize = fontSize})),
      view_(view),
      separator_(std::move(separator)) {
  setAnchor(Anchor::center);
  setIndex(view.currentIndex());
}

void IndexText::setIndex(int index) {
  // The text sits under a parent of the caller's choice, so the view is checked before its count
  // is read.
  if (view_) label.setText(std::to_string(index) + separator_ + std::to_string(view_->getSlideNum()));
}

Indicator::Indicator(Group& parent, int count, const std::string& onFile, const std::string& offFile,
                     double gap)
    : Group(parent) {
  const Group* previous = nullptr;
  for (int i = 0; i < count; ++i) {
    Group& dot = add();
    newImage(dot, offFile);
    // Lies over the "off" picture of the same dot, so changing its alpha alone switches the dot.
    onImages_.push_back(&newImage(dot, onFile));
    if (previous) placeRightOf(dot, *previous, gap);
    previous = &dot;
  }
  setAnchor(Anchor::center);
}

void Indicator::changeIndex(int index) {
  int number = 0;
  for (Image* on : onImages_) on->setAlpha(++number == index ? 1 : 0);
}

SlideView::SlideView(Group& parent, const SlideViewOptions& options)
    : Container(parent, options.size), options_(options), slideGroup_(add()) {
  onTouch([this](const TouchEvent& event) { return touch(event); });
}

Group& SlideView::addSlide(Size size, Load load, std::optional<int> index) {
  Group& slide = slideGroup_.add();
  newHitArea(slide, size);
  const int end = getSlideNum() + 1;
  // With three slides, end is 4: no index or an index of 9 gives 4, which appends, and 0 gives 1.
  const int at = std::clamp(index.value_or(end), 1, end);
  slides_.insert(slides_.begin() + at - 1, {&slide, size.width, std::move(load)});
  layOut();
  // The first three slides load as they are added, because arrive() loads only the slide reached
  // and the one two further on: reaching 2 loads 2 and 4, but not 3.
  if (options_.is_sequens_load && at <= 1 + slidesAhead) this->load(at);
  return slide;
}

void SlideView::removeSlide(int index) {
  if (!holds(index)) return;
  slides_[index - 1].group->remove();
  slides_.erase(slides_.begin() + index - 1);
  layOut();
}

void SlideView::empty() {
  // Must come before the clearing, since goSlide ignores a number that has no slide. It cancels a
  // running motion and resets the current number, the markers and the row.
  goSlide(1, {.is_fast = true});
  slides_.clear();
  slideGroup_.removeChildren();
}

void SlideView::layOut() {
  // Puts the first slide's centre at 0. With widths of 100 and 60 and a gap of 10, left goes from
  // -50 to 60 and the second slide stands at 90; goSlide then moves the row to -90 to show it.
  double left = slides_.empty() ? 0 : -slides_.front().width / 2;
  for (const Slide& slide : slides_) {
    slide.group->setX(left + slide.width / 2);
    left += slide.width + options_.gap;
  }
}

void SlideView::goSlide(int index, const GoSlideOptions& options) {
  if (!holds(index)) return;
  // The number and the markers change at once, while loading waits until the row has arrived.
  current_ = index;
  if (indicator_) indicator_->changeIndex(index);
  if (indexText_) indexText_->setIndex(index);

  const double x = -slides_[index - 1].group->x();
  motion_.cancel();
  if (options.is_fast) {
    slideGroup_.setX(x);
    return arrive(index);
  }
  motion_ = slideGroup_.transitionTo(
      {.x = x, .time = options.animTime, .easing = options.trans, .onComplete = [this, index] {
         arrive(index);
       }});
}

void SlideView::arrive(int index) {
  load(index);
  if (options_.is_sequens_load) load(index + slidesAhead);
}

void SlideView::load(int index) {
  if (!holds(index)) return;
  Slide& slide = slides_[index - 1];
  // With loadsOnce the loader is taken out as it is run, so a later arrival finds an empty one.
  run(options_.loadsOnce ? std::exchange(slide.load, {}) : slide.load, *slide.group);
}

IndexText& SlideView::getIndexText(Group& parent, double fontSize, std::string separator) {
  indexText_ = parent.add<IndexText>(*this, fontSize, std::move(separator));
  return *indexText_;
}

Indicator& SlideView::getIndicator(Group& parent, const std::string& onFile, const std::string& offFile,
                                   double gap) {
  // The dots are counted once, here, so slides added later get none.
  auto& indicator = parent.add<Indicator>(getSlideNum(), onFile, offFile, gap);
  indicator.changeIndex(current_);
  indicator_ = indicator;
  return indicator;
}

Indicator& SlideView::getIndicator(Group& parent, Dots dots) {
  const std::string stem =
      G_IMG_DIR + (dots == Dots::white ? "common/img_indicator" : "common/img_indicator_color");
  return getIndicator(parent, stem + "_b.png", stem + "_a.png");
}

void SlideView::startAutoSlide(bool force) {
  // When already running, the timer is left alone unless forced; force starts a full period anew.
  if (std::exchange(autoSlideState_, true) && !force) return;
  autoSlideTimer_.cancel();
  autoSlideTimer_ = every(autoSlidePeriod, [this] {
    goSlide(holds(current_ + 1) ? current_ + 1 : 1, {.trans = easing::inOutQuart, .animTime = 800ms});
  });
}

void SlideView::stopAutoSlide() {
  if (!std::exchange(autoSlideState_, false)) return;
  autoSlideTimer_.cancel();
  // Puts the row squarely on the current slide, in case a turn was under way.
  goSlide(current_, {.is_fast = true});
}

bool SlideView::wheel(Point delta) {
  if (std::abs(delta.x) <= std::abs(delta.y)) return false;
  const Millis now = stage().scheduler.now();
  // The time is renewed even by deltas that turn nothing, so the pause counts from the latest one:
  // a swipe sending a delta every 20 ms for a second turns one slide.
  const auto last = std::exchange(lastWheel_, now);
  if (last && now - *last < wheelPause) return true;
  if (autoSlideState_) resumeAutoSlide();
  delta.x < 0 ? goNext() : goPrevious();
  return true;
}

void SlideView::setParentScroll(ScrollView& list) { parentScroll_ = list; }

ScrollView* SlideView::parentScroll() const {
  return parentScroll_ ? parentScroll_.get() : ancestor<ScrollView>();
}

bool SlideView::touch(const TouchEvent& event) {
  if (event.phase == TouchPhase::began) {
    dragState_ = DragState::none;
    // While pageMoveState() holds, the touch is consumed but the drag state stays none, so its
    // later phases do nothing.
    if (!Ui::of(*this).pageMoveState()) takeFocus(event);
  } else if (dragState_ != DragState::none) {
    event.phase == TouchPhase::moved ? drag(event) : release(event);
  }
  return true;
}

// Nothing is stopped yet: the list may still take the drag, and then the carousel hears no more of it.
void SlideView::takeFocus(const TouchEvent& event) {
  stage().setFocus(*this);
  dragState_ = DragState::began;
  drag(event);
}

void SlideView::drag(const TouchEvent& event) {
  if (dragState_ == DragState::began) {
    ScrollView* list = parentScroll();
    // Checked before the sideways test, so the list wins a drag of 12 down and 8 across. The state
    // is reset first, so that the carousel ignores anything further from this touch.
    if (list && std::abs(event.moved().y) > scrollDistance) {
      dragState_ = DragState::none;
      return list->takeFocus(event);
    }
    if (slides_.empty() || std::abs(event.moved().x) <= slideDistance) return;
    dragState_ = DragState::slide;
    // The motion is cancelled before the row's position is saved, so a row caught in mid-turn
    // follows the finger from where it stands.
    motion_.cancel();
    cancelAutoSlide();
    rowAtDragStart_ = slideGroup_.x();
  }
  if (dragState_ == DragState::slide) slideGroup_.setX(rowAtDragStart_ + event.moved().x);
}

void SlideView::release(const TouchEvent& event) {
  const bool dragged = std::exchange(dragState_, DragState::none) == DragState::slide;
  if (autoSlideState_) resumeAutoSlide();
  if (slides_.empty()) return;
  // A touch that was cancelled or never became a slide counts as no movement, and the row returns
  // to the current slide.
  const double way = dragged && event.phase == TouchPhase::ended ? event.moved().x : 0;
  // A drag of -40 goes to the next slide and one of 40 to the previous; exactly 30 snaps back. The
  // clamp below makes a drag past either end snap back too.
  const int step = way < -turnDistance ? 1 : way > turnDistance ? -1 : 0;
  goSlide(std::clamp(current_ + step, 1, getSlideNum()));
}

}  // namespace rovido
