// Lays objects out edge to edge without computing coordinates: rows of icons, names and prices.
//
// A level is opened on a root object and closes at the end of its scope, so an end too many cannot be
// written. Objects added to a level stand at its reference point; the placement object `ui` of one object
// then puts another beside it, against the current level's root: relative to the root's own origin when the
// root is a group, otherwise relative to the placed-against object's position.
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

#include <optional>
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

  // The placement object of an object A, with A's distances as they were when it was handed out. Each
  // placement counts, when it is made, against the builder's current level: a copy kept past the level that
  // handed it out follows the level open then, and with no level open it moves nothing.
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
    UI(const UIBuilder& builder, DisplayObject& object);

    // Where the current level's placements count from: the root's origin when the root is a group, else
    // A's position. None while no level is open.
    std::optional<Point> base() const;

    const UIBuilder* builder_;
    DisplayObject* object_;
    AnchorDistances inner_;
  };

  // The placement object of a group, which can also fill every child.
  class GroupUI final : public UI {
   public:
    void fill(double red, double green, double blue, double alpha = 1) const;

   private:
    friend class Level;
    GroupUI(const UIBuilder& builder, Group& group) : UI(builder, group), group_(group) {}

    Group& group_;
  };

  // One open level. It cannot be copied or moved: it closes where its scope ends, or earlier by `setRoot`.
  class [[nodiscard]] Level {
   public:
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    ~Level() { close(); }

    bool isOpen() const { return open_; }
    DisplayObject& root() const { return *root_; }
    bool rootIsGroup() const { return isGroup(*root_); }
    // The root's placement object, handed out when the level opened.
    const UI& ui() const { return rootUI_; }
    // Makes the object the root and hands out its placement object, then closes the level; the end of its
    // scope then does nothing more.
    const UI& setRoot(DisplayObject& root);

    UI ui(DisplayObject& object) const { return UI(builder_, object); }
    GroupUI ui(Group& group) const { return GroupUI(builder_, group); }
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
    // Drops the components and leaves the builder's levels; once only.
    void close();

    UIBuilder& builder_;
    DisplayObject* root_;
    UI rootUI_;
    std::vector<DisplayObject*> components_;
    bool open_ = true;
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
  // The innermost open level, or none.
  const Level* current() const { return levels_.empty() ? nullptr : levels_.back(); }

  std::vector<Level*> levels_;  // outermost first
};

}  // namespace rovido
