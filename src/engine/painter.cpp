#include "engine/painter.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <ranges>
#include <unordered_map>

#include "engine/scroll_view.h"
#include "engine/shapes.h"

namespace rovido {
namespace {

// How far past its bounds a painting may touch pixels, by rounding and smoothing its edges.
constexpr double inkMargin = 2;

Rect shifted(const Rect& rect, Point by) {
  return {rect.left + by.x, rect.top + by.y, rect.right + by.x, rect.bottom + by.y};
}

bool meets(const Rect& a, const Rect& b) { return !a.intersected(b).empty(); }

// The pixels whose centres lie inside, as the canvas rounds a clip.
Rect onPixelCentres(const Rect& rect) {
  const auto round = [](double value) { return std::floor(value + 0.5); };
  return {round(rect.left), round(rect.top), round(rect.right), round(rect.bottom)};
}

// Every pixel that the rectangle touches.
Rect outward(const Rect& rect) {
  return {std::floor(rect.left), std::floor(rect.top), std::ceil(rect.right), std::ceil(rect.bottom)};
}

struct Step {
  enum class Kind { paint, beginMask, endMask, covered };

  Kind kind;
  DisplayObject* object;
  Placement placement;
  Rect clip;  // these three in pixels
  Rect area;
  Rect ink;
  int view = -1;   // the nearest scroll view around it, as an index of the frame's views
  size_t end = 0;  // where the mask that a beginMask step opens ends
  bool covers = false;
  bool uniform = false;
};

// A scroll view as a frame found it.
struct View {
  uint64_t serial;
  int parent;  // the nearest scroll view around it
  Rect area;   // the pixels that it shows its content on
  Transform toPixels;
  Point content;  // where the content stood, in pixels
  double alpha;
  bool masked;
};

// A step as it was drawn.
struct Drawn {
  uint64_t key;
  uint64_t version;
  Transform toPixels;
  double alpha;
  Rect clip;
  Rect ink;
};

struct FrameRecord {
  uint64_t mark = 0;
  Size pixels;
  double pixelsPerUnit = 0;
  Color background;
  std::vector<Drawn> drawn;
  std::vector<View> views;
  std::vector<Rect> standIns;
};

uint64_t keyOf(const Step& step) { return step.object->serial() * 2 + (step.kind == Step::Kind::endMask); }

bool sameShape(const Transform& a, const Transform& b) {
  return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d;
}

class Painter {
 public:
  // Lists what can be seen of an object, in painting order.
  void collect(DisplayObject& object, const Placement& parent, Rect clip, bool masked, int view) {
    const double alpha = parent.alpha * object.alpha();
    if (!object.isVisible() || alpha <= hitAreaAlpha) return;
    Placement placement{parent.toPixels * object.toParent(), alpha};
    if (object.asGroup() && dynamic_cast<Container*>(object.parent())) {
      // What slides inside a container moves by whole pixels, so that its pieces keep their distances.
      placement.toPixels.tx = std::round(placement.toPixels.tx);
      placement.toPixels.ty = std::round(placement.toPixels.ty);
    }
    const Rect area = placement.toPixels.map(object.localBounds()).intersected(clip);
    if (area.empty()) return;

    Group* group = object.asGroup();
    if (!group) {
      const bool upright = placement.toPixels.upright();
      const bool covers = !masked && alpha >= 1 && upright && object.isOpaque();
      const Rect ink = placement.toPixels.map(object.inkBounds()).inset(-inkMargin).intersected(clip);
      steps_.push_back({Step::Kind::paint, &object, placement, clip, area, ink, view, 0, covers,
                        upright && object.isUniform()});
      return;
    }
    auto* container = dynamic_cast<Container*>(group);
    const bool masks = container && container->mask();
    if (container) clip = area;
    if (auto* scroll = container ? dynamic_cast<ScrollView*>(container) : nullptr) {
      const Transform content = placement.toPixels * scroll->content().toParent();
      views_.push_back({object.serial(),
                        view,
                        onPixelCentres(area),
                        placement.toPixels,
                        {std::round(content.tx), std::round(content.ty)},
                        alpha,
                        masked || masks});
      view = static_cast<int>(views_.size()) - 1;
    }
    const size_t begin = steps_.size();
    if (masks) steps_.push_back({Step::Kind::beginMask, &object, placement, clip, area, area, view});
    for (const auto& child : group->children()) collect(*child, placement, clip, masked || masks, view);
    if (masks) {
      steps_[begin].end = steps_.size();
      steps_.push_back({Step::Kind::endMask, &object, placement, clip, area, area, view});
    }
  }

  // Strikes out the steps that lie wholly under an opaque one.
  void findCovered() {
    for (size_t i = steps_.size(); i-- > 0;) {
      Step& step = steps_[i];
      if (step.kind != Step::Kind::paint) continue;
      if (isCovered(step.area)) {
        step.kind = Step::Kind::covered;
      } else if (step.covers) {
        covers_.push_back(step.area);
        coverSteps_.push_back(i);
      }
    }
  }

  bool isCovered(const Rect& area) const {
    return std::ranges::any_of(covers_, [&](const Rect& cover) { return cover.contains(area); });
  }

  // Whether an opaque step painted after the given one hides all of it that lies in a region. The covers
  // are listed from the last step painted.
  bool isCoveredAfter(size_t step, const Rect& area) const {
    for (size_t i = 0; i < covers_.size() && coverSteps_[i] > step; ++i) {
      if (covers_[i].contains(area)) return true;
    }
    return false;
  }

  // What no opaque step painted after the given one hides of an area, in whole pixels of the covers, as a
  // few rectangles: a ground under cards need only fill the gaps between them.
  std::vector<Rect> uncoveredAfter(size_t step, const Rect& area) const {
    constexpr size_t mostPieces = 24;  // past that, cutting costs more than filling
    std::vector<Rect> pieces{area}, left;
    for (size_t i = 0; i < covers_.size() && coverSteps_[i] > step && !pieces.empty(); ++i) {
      const Rect& cover = covers_[i];
      const Rect inner{std::ceil(cover.left), std::ceil(cover.top), std::floor(cover.right),
                       std::floor(cover.bottom)};
      left.clear();
      for (const Rect& piece : pieces) cutAway(piece, inner, left);
      if (left.size() > mostPieces) return {area};
      std::swap(pieces, left);
    }
    return pieces;
  }

  static void cutAway(const Rect& piece, const Rect& hole, std::vector<Rect>& into) {
    const Rect within = piece.intersected(hole);
    if (within.empty()) {
      into.push_back(piece);
      return;
    }
    const auto add = [&into](const Rect& rect) {
      if (!rect.empty()) into.push_back(rect);
    };
    add({piece.left, piece.top, piece.right, within.top});
    add({piece.left, within.bottom, piece.right, piece.bottom});
    add({piece.left, within.top, within.left, within.bottom});
    add({within.right, within.top, piece.right, within.bottom});
  }

  // An even fill paints only where nothing opaque comes over it.
  void paintUncovered(Canvas& canvas, size_t index, const Rect& clip) const {
    const Step& step = steps_[index];
    if (step.kind != Step::Kind::paint || !step.uniform) return paintStep(canvas, step, clip);
    for (const Rect& piece : uncoveredAfter(index, step.ink.intersected(clip)))
      paintStep(canvas, step, piece);
  }

  void paintWhole(Canvas& canvas, Color background) const {
    const Rect whole = Rect::at({}, canvas.pixelSize());
    if (!isCovered(whole)) {
      canvas.setClip(whole);
      canvas.drawShape({}, whole, {.fill = background});
    }
    for (size_t i = 0; i < steps_.size(); ++i) paintUncovered(canvas, i, steps_[i].clip);
  }

  // Moves what the canvas still holds of the last frame to where it now belongs, and paints the rest.
  void paintChanges(Canvas& canvas, const FrameRecord& last, Color background) {
    canvasArea_ = Rect::at({}, canvas.pixelSize());
    findBlits(last);
    findDamage(last);
    mergeDamage();
    for (const Blit& blit : blits_) {
      if (savesLittle(blit)) {
        // Moving pixels that are nearly all painted again anyway costs more than it saves.
        damage_.push_back(blit.area);
      } else {
        canvas.shiftPixels(blit.area, blit.by);
      }
    }
    mergeDamage();
    for (const Rect& region : damage_) paintWithin(canvas, region, background);
  }

  FrameRecord record() const {
    FrameRecord frame;
    frame.views = views_;
    frame.drawn.reserve(steps_.size());
    for (const Step& step : steps_) {
      if (step.kind == Step::Kind::covered) continue;
      frame.drawn.push_back({keyOf(step), step.object->version(), step.placement.toPixels,
                             step.placement.alpha, step.clip, step.ink});
    }
    return frame;
  }

 private:
  // Pixels that move along with a scroll view's content.
  struct Blit {
    Rect area;
    Point by;
  };

  void paintStep(Canvas& canvas, const Step& step, const Rect& clip) const {
    if (step.kind == Step::Kind::covered) return;
    canvas.setClip(clip);
    if (step.kind == Step::Kind::paint) {
      step.object->paint(canvas, step.placement);
    } else if (step.kind == Step::Kind::beginMask) {
      canvas.beginMask(step.placement, step.object->localBounds(),
                       static_cast<Container*>(step.object)->mask());
    } else {
      canvas.endMask();
    }
  }

  // Everything within the region, as a whole paint would leave it.
  void paintWithin(Canvas& canvas, const Rect& region, Color background) const {
    if (!isCovered(region)) {
      canvas.setClip(region);
      canvas.drawShape({}, region, {.fill = background});
    }
    for (size_t i = 0; i < steps_.size(); ++i) {
      const Step& step = steps_[i];
      if (step.kind == Step::Kind::covered) continue;
      const Rect clip = step.clip.intersected(region);
      if (!meets(step.ink, region) || clip.empty()) {
        if (step.kind == Step::Kind::beginMask) i = step.end;
        continue;
      }
      // Such as the screen's ground under a list that is painted again.
      if (step.kind == Step::Kind::paint && isCoveredAfter(i, step.ink.intersected(clip))) continue;
      paintUncovered(canvas, i, clip);
    }
  }

  // A scroll view whose content has moved by whole pixels, and which stands as it stood, has its pixels
  // moved; one inside such a view moves with it.
  void findBlits(const FrameRecord& last) {
    blitOf_.assign(views_.size(), -1);
    for (size_t i = 0; i < views_.size(); ++i) {
      const View& view = views_[i];
      if (view.parent >= 0 && blitOf_[view.parent] >= 0) {
        blitOf_[i] = blitOf_[view.parent];
        continue;
      }
      const auto old = std::ranges::find(last.views, view.serial, &View::serial);
      if (old == last.views.end()) continue;
      const Point by = view.content - old->content;
      const Rect area = view.area.intersected(canvasArea_);
      const bool moves = by != Point{} && std::abs(by.x) < area.width() && std::abs(by.y) < area.height();
      const bool steady = old->area == view.area && sameShape(old->toPixels, view.toPixels) &&
                          view.toPixels.upright() && old->alpha == view.alpha && !old->masked && !view.masked;
      if (!moves || !steady || area.empty()) continue;
      if (std::ranges::any_of(blits_, [&](const Blit& blit) { return meets(blit.area, area); })) continue;
      blitOf_[i] = static_cast<int>(blits_.size());
      blits_.push_back({area, by});
    }
  }

  void findDamage(const FrameRecord& last) {
    std::unordered_map<uint64_t, size_t> lastIndex;
    lastIndex.reserve(last.drawn.size());
    for (size_t i = 0; i < last.drawn.size(); ++i) lastIndex.emplace(last.drawn[i].key, i);
    std::vector<bool> kept(last.drawn.size());
    size_t latest = 0;  // steps that changed their order are painted again

    for (const Step& step : steps_) {
      if (step.kind == Step::Kind::covered) continue;
      const int blit = step.view >= 0 ? blitOf_[step.view] : -1;
      const Point by = blit >= 0 ? blits_[blit].by : Point{};
      const auto found = lastIndex.find(keyOf(step));
      const Drawn* old = found == lastIndex.end() ? nullptr : &last.drawn[found->second];
      bool same = old && old->version == step.object->version() && old->alpha == step.placement.alpha &&
                  sameShape(old->toPixels, step.placement.toPixels) &&
                  old->toPixels.tx + by.x == step.placement.toPixels.tx &&
                  old->toPixels.ty + by.y == step.placement.toPixels.ty;
      if (same && blit < 0) {
        same = old->clip == step.clip && old->ink == step.ink;
      } else if (same) {
        const Rect& area = blits_[blit].area;
        const Rect landing = area.intersected(shifted(area, by));
        same = area.contains(old->ink) &&
               step.clip.intersected(landing) == shifted(old->clip, by).intersected(landing);
      }
      if (old) {
        kept[found->second] = true;
        if (found->second < latest) same = false;
        latest = std::max(latest, found->second);
      }
      if (!same) {
        damage(step.ink);
        if (old) damageOld(old->ink);
        continue;
      }
      if (blit >= 0) continue;
      // It stays while the pixels around it move: only an even fill all over the moving part moves with them.
      for (const Blit& moving : blits_) {
        if (!meets(step.ink, moving.area) || (step.uniform && step.area.contains(moving.area))) continue;
        damage(step.ink.intersected(moving.area));
        damage(shifted(step.ink, moving.by).intersected(moving.area));
      }
    }
    for (size_t i = 0; i < last.drawn.size(); ++i) {
      if (!kept[i]) damageOld(last.drawn[i].ink);
    }
    for (const Rect& standIn : last.standIns) damageOld(standIn);
    for (const Blit& blit : blits_) {
      // What came into view.
      const Rect& area = blit.area;
      const Rect landing = area.intersected(shifted(area, blit.by));
      if (landing.top > area.top) damage({area.left, area.top, area.right, landing.top});
      if (landing.bottom < area.bottom) damage({area.left, landing.bottom, area.right, area.bottom});
      if (landing.left > area.left) damage({area.left, area.top, landing.left, area.bottom});
      if (landing.right < area.right) damage({landing.right, area.top, area.right, area.bottom});
    }
  }

  void damage(const Rect& pixels) {
    const Rect region = outward(pixels).intersected(canvasArea_);
    if (!region.empty()) damage_.push_back(region);
  }

  // Where something was drawn last frame, which may have moved with the pixels around it.
  void damageOld(const Rect& pixels) {
    bool moved = false;
    for (const Blit& blit : blits_) {
      if (!meets(pixels, blit.area)) continue;
      damage(shifted(pixels, blit.by).intersected(blit.area));
      moved |= blit.area.contains(pixels);
    }
    if (!moved) damage(pixels);
  }

  bool savesLittle(const Blit& blit) const {
    const Rect landing = blit.area.intersected(shifted(blit.area, blit.by));
    double painted = 0;
    for (const Rect& region : damage_) {
      const Rect part = region.intersected(landing);
      if (!part.empty()) painted += part.width() * part.height();
    }
    return painted > 0.75 * landing.width() * landing.height();
  }

  // Overlapping regions become one, so that no pixel is painted twice.
  void mergeDamage() {
    for (bool merged = true; merged;) {
      merged = false;
      for (size_t i = 0; i < damage_.size(); ++i) {
        for (size_t j = damage_.size() - 1; j > i; --j) {
          if (!meets(damage_[i], damage_[j])) continue;
          damage_[i] = damage_[i].united(damage_[j]);
          damage_.erase(damage_.begin() + static_cast<ptrdiff_t>(j));
          merged = true;
        }
      }
    }
  }

  std::vector<Step> steps_;
  std::vector<Rect> covers_;
  std::vector<size_t> coverSteps_;  // the step of each cover
  std::vector<View> views_;
  Rect canvasArea_;
  std::vector<Blit> blits_;
  std::vector<int> blitOf_;
  std::vector<Rect> damage_;
};

}  // namespace

void paintTree(Canvas& canvas, DisplayObject& object, const Transform& toCanvas, Color background) {
  Painter painter;
  painter.collect(object, {Transform::scaling(canvas.pixelsPerUnit()) * toCanvas},
                  Rect::at({}, canvas.pixelSize()), false, -1);
  painter.findCovered();
  painter.paintWhole(canvas, background);
}

struct Repainter::Frame : FrameRecord {};

Repainter::Repainter() = default;
Repainter::~Repainter() = default;

void Repainter::forget() { last_.reset(); }

void Repainter::paint(Canvas& canvas, DisplayObject& root, Color background) {
  Painter painter;
  painter.collect(root, {Transform::scaling(canvas.pixelsPerUnit())}, Rect::at({}, canvas.pixelSize()), false,
                  -1);
  painter.findCovered();
  const std::optional<uint64_t> held = canvas.heldMark();
  const bool holdsLast = last_ && held == last_->mark && last_->pixels == canvas.pixelSize() &&
                         last_->pixelsPerUnit == canvas.pixelsPerUnit() && last_->background == background;
  if (holdsLast) {
    painter.paintChanges(canvas, *last_, background);
  } else {
    painter.paintWhole(canvas, background);
  }

  // Marks are told apart across every stage and canvas of the process.
  static std::atomic<uint64_t> marks = 0;
  auto next = std::make_unique<Frame>();
  static_cast<FrameRecord&>(*next) = painter.record();
  next->mark = ++marks;
  next->pixels = canvas.pixelSize();
  next->pixelsPerUnit = canvas.pixelsPerUnit();
  next->background = background;
  next->standIns = canvas.takeStandIns();
  canvas.leaveMark(next->mark);
  last_ = std::move(next);
}

}  // namespace rovido
