// Lays objects out edge to edge without computing coordinates: rows of icons, names and prices.
//
// A level is opened on a root object and closes at the end of its scope, so an end too many cannot be
// written. Objects added to a level stand at its reference point; the placement object `ui` of one object
// then puts another beside it, against the level's root: relative to the root's own origin when the root is
// a group, otherwise relative to the placed-against object's position.
//
//   UIBuilder::Level frameLevel = UIB._begin(frame);
//   frameLevel.component(option);
//   frameLevel.ui().anchorLeft(option);
//   {
//     UIBuilder::Level inner = UIB._begin(option);
//     auto placed = inner.asUI({&icon, &name, &subtitle}, true);
//     placed[0].right(name);
//     placed[1].anchorBottom(subtitle);
//   }
#pragma once

#include <vector>

#include "engine/display_object.h"

namespace rovido {

// How far an object reaches from its position to each side, in its parent's units.
struct AnchorDistances {
  double left = 0;
  double right = 0;
  double top = 0;
  double bottom = 0;
};

class UIBuilder {
 public:
  class Level;
  class GroupUI;

  // The placement object of an object A; it belongs to the level that handed it out, and places against
  // that level's root with A's distances as they were when it was handed out.
  class UI {
   public:
    DisplayObject& object() const { return *object_; }
    const AnchorDistances& inner() const { return inner_; }

    // B just left of A, edge to edge; and so for the other sides.
    void left(DisplayObject& b) const;
    void right(DisplayObject& b) const;
    void top(DisplayObject& b) const;
    void bottom(DisplayObject& b) const;
    // Level with A on the other axis first.
    void anchorLeft(DisplayObject& b) const;
    void anchorRight(DisplayObject& b) const;
    void anchorTop(DisplayObject& b) const;
    void anchorBottom(DisplayObject& b) const;
    void leftTop(DisplayObject& b) const;
    void leftBottom(DisplayObject& b) const;
    void rightBottom(DisplayObject& b) const;
    void rightTop(DisplayObject& b) const;

   private:
    friend class Level;
    friend class GroupUI;
    UI(const Level& level, DisplayObject& object);

    double baseX() const;
    double baseY() const;

    const Level* level_;
    DisplayObject* object_;
    AnchorDistances inner_;
  };

  // The placement object of a group, which can also fill every child.
  class GroupUI final : public UI {
   public:
    void fill(double red, double green, double blue, double alpha = 1) const;

   private:
    friend class Level;
    GroupUI(const Level& level, Group& group) : UI(level, group), group_(group) {}

    Group& group_;
  };

  // One open level. It cannot be copied or moved: it closes where its scope ends.
  class [[nodiscard]] Level {
   public:
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    ~Level();

    DisplayObject& root() const { return *root_; }
    bool rootIsGroup() const { return isGroup(*root_); }
    // The root's placement object, handed out when the level opened.
    const UI& ui() const { return rootUI_; }
    // Another root for the rest of the level.
    const UI& setRoot(DisplayObject& root);

    UI ui(DisplayObject& object) const { return UI(*this, object); }
    GroupUI ui(Group& group) const { return GroupUI(*this, group); }
    // Places each object at the reference point and puts it into the root, or beside a root that is no
    // group.
    void component(DisplayObject& object);
    void component(const std::vector<DisplayObject*>& objects);
    const std::vector<DisplayObject*>& components() const { return components_; }
    // At 0, 0 when the root is a group, else where the root stands.
    void refAnchor(DisplayObject& object) const;
    // A placement object for each, and with `addAsComponents` each also becomes a component.
    std::vector<UI> asUI(const std::vector<DisplayObject*>& objects, bool addAsComponents = false);
    // Moves the root and this level's components, and nothing of the other levels.
    void translate(double dx, double dy);
    double ratioWidth(double ratio) const { return ratioObjWidth(*root_, ratio); }
    double ratioHeight(double ratio) const { return ratioObjHeight(*root_, ratio); }

   private:
    friend class UIBuilder;
    Level(UIBuilder& builder, DisplayObject& root);

    UIBuilder& builder_;
    DisplayObject* root_;
    UI rootUI_;
    std::vector<DisplayObject*> components_;
  };

  Level _begin(DisplayObject& root) { return Level(*this, root); }
  // The number of open levels, and the root of the outermost.
  size_t depth() const { return levels_.size(); }
  DisplayObject* base() const { return levels_.empty() ? nullptr : &levels_.front()->root(); }

  static bool isGroup(const DisplayObject& object) { return dynamic_cast<const Group*>(&object) != nullptr; }
  static AnchorDistances anchorDistance(const DisplayObject& object);
  // The object's width or height before scaling, times the ratio.
  static double ratioObjWidth(const DisplayObject& object, double ratio);
  static double ratioObjHeight(const DisplayObject& object, double ratio);

 private:
  std::vector<Level*> levels_;  // outermost first
};

}  // namespace rovido
