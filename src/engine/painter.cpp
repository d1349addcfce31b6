#include "engine/painter.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/shapes.h"

namespace rovido {
namespace {

struct Step {
  enum class Kind { paint, beginMask, endMask, covered };

  Kind kind;
  DisplayObject* object;
  Placement placement;
  Rect clip;  // these two in pixels
  Rect area;
  bool covers = false;
};

class Painter {
 public:
  // Lists what can be seen of an object, in painting order.
  void collect(DisplayObject& object, const Placement& parent, Rect clip, bool masked) {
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
      const bool covers = !masked && alpha >= 1 && placement.toPixels.upright() && object.isOpaque();
      steps_.push_back({Step::Kind::paint, &object, placement, clip, area, covers});
      return;
    }
    const auto* container = dynamic_cast<const Container*>(group);
    const bool masks = container && container->mask();
    if (container) clip = area;
    if (masks) steps_.push_back({Step::Kind::beginMask, &object, placement, clip, area});
    for (const auto& child : group->children()) collect(*child, placement, clip, masked || masks);
    if (masks) steps_.push_back({Step::Kind::endMask, &object, placement, clip, area});
  }

  // Strikes out the steps that lie wholly under an opaque one.
  void findCovered() {
    for (Step& step : steps_ | std::views::reverse) {
      if (step.kind != Step::Kind::paint) continue;
      if (isCovered(step.area)) {
        step.kind = Step::Kind::covered;
      } else if (step.covers) {
        covers_.push_back(step.area);
      }
    }
  }

  bool isCovered(const Rect& area) const {
    return std::ranges::any_of(covers_, [&](const Rect& cover) { return cover.contains(area); });
  }

  void paint(Canvas& canvas) const {
    for (const Step& step : steps_) {
      if (step.kind == Step::Kind::covered) continue;
      canvas.setClip(step.clip);
      if (step.kind == Step::Kind::paint) {
        step.object->paint(canvas, step.placement);
      } else if (step.kind == Step::Kind::beginMask) {
        canvas.beginMask(step.placement, step.object->localBounds(),
                         static_cast<Container*>(step.object)->mask());
      } else {
        canvas.endMask();
      }
    }
  }

 private:
  std::vector<Step> steps_;
  std::vector<Rect> covers_;
};

}  // namespace

void paintTree(Canvas& canvas, DisplayObject& object, const Transform& toCanvas, Color background) {
  const Rect whole = Rect::at({}, canvas.pixelSize());
  Painter painter;
  painter.collect(object, {Transform::scaling(canvas.pixelsPerUnit()) * toCanvas}, whole, false);
  painter.findCovered();
  if (!painter.isCovered(whole)) {
    canvas.setClip(whole);
    canvas.drawShape({}, whole, {.fill = background});
  }
  painter.paint(canvas);
}

}  // namespace rovido
