// Long texts laid out line by line, each line an object that a screen can count and read.
#pragma once

#include <string>
#include <vector>

#include "base/screen.h"
#include "engine/shapes.h"
#include "engine/text.h"

namespace rovido::myText {

struct Options {
  double width = screen().w;
  double lineSpace = 0;
  Color color = black;
  double size = 13;
  Align align = Align::left;
};

// A line breaks at its last space; without one it keeps the character that made it too wide. A blank text
// is "-", and an empty line is "".
std::vector<std::string> breakLines(Fonts& fonts, std::string_view text, Font font, double width);

// Anchored at its centre, and at least as wide as the options say.
class Lines final : public Group {
 public:
  Lines(Group& parent, std::string_view text, const Options& options);

  int getLineCnt() const { return static_cast<int>(lines_.size()); }
  // Lines are counted from 1.
  Text& getLine(int number) const { return *lines_.at(number - 1); }
  Group& getTextGroup() const { return textGroup_; }

  Rectangle& bg;
  Text* txt_tag = nullptr;  // of a tagged comment

 private:
  Group& textGroup_;
  std::vector<Text*> lines_;
};

inline Lines& newText(Group& parent, std::string_view text, const Options& options = {}) {
  return parent.add<Lines>(text, options);
}

// A comment after the nicknames that it tags, which show in the primary colour.
Lines& newTagText(Group& parent, std::string_view text, const std::vector<std::string>& nicknames,
                  const Options& options = {}, FONT tagFont = FONT::NORMAL);

}  // namespace rovido::myText
