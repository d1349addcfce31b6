// The root of the display tree: it runs the frames, routes the finger and has the tree painted.
#pragma once

#include <memory>
#include <vector>

#include "base/signal.h"
#include "engine/display_object.h"
#include "engine/painter.h"
#include "platform/graphics.h"

namespace rovido {

class NativeWidgets;

class Stage : public Owner {
 public:
  Stage(const Clock& clock, Fonts& fonts, Pictures& pictures, NativeWidgets& widgets);
  virtual ~Stage();

  Group& root() { return *root_; }
  void setBackground(Color color);

  // Runs timers and motions, lets the native widgets follow and frees what was removed.
  void frame();
  bool needsPaint() const { return needsPaint_; }
  // On pixels that still hold the last frame, only what changed since is painted again.
  void paint(Canvas& canvas);

  // Paints the part of the stage that `area` names as if only `object` were on it.
  std::unique_ptr<OffscreenCanvas> capture(DisplayObject& object, const Rect& area,
                                           std::optional<double> pixelsPerUnit = {});

  // A touch goes to the listening objects under the finger, topmost first, until one takes it.
  void touch(TouchPhase phase, Point point);
  // The rest of the running touch goes to this object alone.
  void setFocus(DisplayObject& object) { focus_ = object; }
  void releaseFocus() { focus_.reset(); }
  void wheel(Point point, Point delta);
  // Topmost first, a child before its group.
  std::vector<Weak<DisplayObject>> listenersAt(Point point);

  // At once; for the end of the app.
  void removeEverything();
  size_t objectCount() const { return objectCount_; }

  Scheduler scheduler;
  Fonts& fonts;
  Pictures& pictures;
  NativeWidgets& widgets;
  Signal<> frameEnded;

 private:
  friend class DisplayObject;

  struct Finger {
    Point start;
    Millis since;
    std::vector<Weak<DisplayObject>> tapCandidates;
  };

  // Returns the objects that the event reached.
  std::vector<Weak<DisplayObject>> deliver(const TouchEvent& event);
  void freeRemoved();

  size_t objectCount_ = 0;
  uint64_t serials_ = 0;
  Repainter repainter_;
  bool needsPaint_ = true;
  Color background_ = white;
  std::optional<Finger> finger_;
  std::optional<Weak<DisplayObject>> focus_;
  std::vector<std::unique_ptr<DisplayObject>> removed_;
  std::unique_ptr<Group> root_;
};

}  // namespace rovido
