// A titled section of a form or a record: a box across the content with a title bar, holding rows of a label
// and its value, paragraphs, and whatever a form puts in it. Sections stand one under the other.
#pragma once

#include <optional>
#include <string>

#include "engine/shapes.h"
#include "engine/text.h"
#include "ui/style.h"

namespace rovido {

struct InfoSectionOptions {
  std::optional<std::string> title;  // no title bar without one
  double width = 600_w;
  Color ground = white;
  bool divided = false;  // a thin line between rows
};

struct InfoRowLook {
  Color label = COLOR::NORMAL_140;
  Color value = COLOR::TITLE_COLOR;
  std::optional<Color> ground;  // across the row, in place of the section's
  FONT font = FONT::NORMAL;
  double fontSize = 14;
};

inline constexpr Color paleGround = rgb(248, 249, 249);
inline constexpr Color paleRed = rgb(255, 238, 234);

// Its origin is its top-left corner. It grows downwards with each row.
class InfoSection final : public Group {
 public:
  InfoSection(Group& parent, const InfoSectionOptions& options);

  // A label at the left, its value at the right, wrapped within the rest of the width. Returns the value.
  Text& addRow(const std::string& label, const std::string& value, const InfoRowLook& look = {});
  // A wrapped text across the section.
  Text& addParagraph(const std::string& text, const InfoRowLook& look = {});
  // Something built in this section: put under the rest, `inset` from the left unless it is centred, and the
  // box grown to hold it.
  DisplayObject& addItem(DisplayObject& item, Align align = Align::left, double gapAbove = 0);
  // Room left free under the last row.
  void addSpace(double height);

  double width() const { return options_.width; }
  // The room between the section's sides and its content.
  static double inset();
  double innerWidth() const { return width() - 2 * inset(); }
  double contentBottom() const { return nextTop_; }

 private:
  Rectangle& rowGround(const InfoRowLook& look, double top);
  void grow(double bottom);
  void divide();

  InfoSectionOptions options_;
  Rectangle& sheet_;
  double nextTop_ = 0;
  int rows_ = 0;
};

inline InfoSection& newInfoSection(Group& parent, const InfoSectionOptions& options) {
  return parent.add<InfoSection>(options);
}

}  // namespace rovido
