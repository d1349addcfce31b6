// The carousel: slides in a row, the current one centred in a window. Slides are counted from 1.
#pragma once

#include <string>
#include <vector>

#include "base/screen.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "ui/touch_manager.h"

namespace rovido {

class ScrollView;
class SlideView;

// "2/5", anchored at its centre.
class IndexText final : public Group {
 public:
  IndexText(Group& parent, SlideView& view, double fontSize, std::string separator);

  void setIndex(int index);

  Text& label;

 private:
  Weak<SlideView> view_;
  std::string separator_;
};

// A row of dots, anchored at its centre.
class Indicator final : public Group {
 public:
  Indicator(Group& parent, int count, const std::string& onFile, const std::string& offFile, double gap);

  void changeIndex(int index);

 private:
  std::vector<Image*> onImages_;
};

// The app's two sets of dots: for over a picture, and for on white.
enum class Dots { white, coloured };

struct SlideViewOptions {
  Size size = screen().size();
  double gap = 0;
  // The first three slides load as they are added, and a move to slide n also loads slide n + 2. Without
  // it a slide loads only when it is moved to.
  bool is_sequens_load = false;
  bool loadsOnce = true;  // otherwise a slide's load function runs every time that it is due
};

struct GoSlideOptions {
  bool is_fast = false;  // jumps
  Easing trans = easing::outExpo;
  Millis animTime = 300ms;
};

class SlideView final : public Container, public SlideDrag {
 public:
  using Load = std::function<void(Group& slide)>;

  SlideView(Group& parent, const SlideViewOptions& options);

  // The slide's origin is its centre, and all of its size can be made a control. It goes last unless an
  // index is given. `load` may run before this returns.
  Group& addSlide(Size size, Load load = {}, std::optional<int> index = {});
  void removeSlide(int index);
  void empty();
  int getSlideNum() const { return static_cast<int>(slides_.size()); }
  int currentIndex() const { return current_; }

  // An index without a slide is ignored.
  void goSlide(int index, const GoSlideOptions& options = {});
  void goNext() { goSlide(current_ + 1); }
  void goPrevious() { goSlide(current_ - 1); }

  // The last one made of each follows every move. Slides added later get no dot.
  IndexText& getIndexText(Group& parent, double fontSize, std::string separator = "/");
  Indicator& getIndicator(Group& parent, const std::string& onFile, const std::string& offFile,
                          double gap = 20_h);
  Indicator& getIndicator(Group& parent, Dots dots);

  // One slide on every five seconds, and from the last back to the first.
  void startAutoSlide(bool force = false);
  void stopAutoSlide();
  // Holds it until it is resumed or a drag is let go.
  void cancelAutoSlide() { autoSlideTimer_.cancel(); }
  void resumeAutoSlide() { startAutoSlide(true); }

  // The list that takes vertical drags, in place of the one that the carousel stands in.
  void setParentScroll(ScrollView& list);

  bool wheel(Point delta) override;

 private:
  struct Slide {
    Group* group;
    double width;
    Load load;
  };
  enum class DragState { none, began, slide };

  bool holds(int index) const { return index >= 1 && index <= getSlideNum(); }
  void layOut();
  void load(int index);
  void arrive(int index);

  // Looked up at every drag, since a carousel may be put into its list after it was made.
  ScrollView* parentScroll() const;
  bool touch(const TouchEvent& event);
  void takeFocus(const TouchEvent& event) override;
  void drag(const TouchEvent& event);
  void release(const TouchEvent& event);

  SlideViewOptions options_;
  Group& slideGroup_;
  std::vector<Slide> slides_;
  int current_ = 1;
  Task motion_;
  Weak<IndexText> indexText_;
  Weak<Indicator> indicator_;

  Weak<ScrollView> parentScroll_;
  DragState dragState_ = DragState::none;
  double rowAtDragStart_ = 0;
  std::optional<Millis> lastWheel_;

  bool autoSlideState_ = false;
  Task autoSlideTimer_;
};

inline SlideView& newSlideView(Group& parent, const SlideViewOptions& options = {}) {
  return parent.add<SlideView>(options);
}

}  // namespace rovido
