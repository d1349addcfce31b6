/*
 * Breaks a text into lines that fit a width and stacks them as separate text objects in a group.
 * breakLines tidies the text and takes one cut after another off its front until nothing is left;
 * the Lines constructor then places one object per line, each a line height and the line space
 * below the last. newTagText lays nicknames and text out as one run, then draws the nicknames
 * again on their own.
 */
#include "ui/text_layout.h"

#include "base/text.h"
#include "engine/stage.h"
#include "ui/images.h"
#include "ui/style.h"

namespace rovido::myText {
namespace {

struct Cut {
  std::optional<std::string> line;  // none for spaces before a line feed
  size_t length;                    // the bytes that are done with
};

// Needs a text that is not empty, and is done with at least one byte, which is what ends the loop
// in breakLines. With characters 10 wide and a width of 35, "ab cdef" overflows at "c": the line
// is "ab", and 3 bytes are done with.
Cut cutLine(Fonts& fonts, std::string_view text, Font font, double width) {
  // Absorbs the rounding in the summed widths, so that a line that fits exactly is not broken.
  constexpr double tolerance = 1e-6;
  if (text.front() == '\n') return {"", 1};
  double used = 0;
  for (size_t at = 0; at < text.size();) {
    const std::string_view before = text.substr(0, at);
    const std::string_view character = firstCharacter(text.substr(at));
    at += character.size();
    if (character == "\n") {
      const size_t last = before.find_last_not_of(' ');
      if (last == before.npos) return {std::nullopt, at};
      return {std::string(before.substr(0, last + 1)), at};
    }
    used += fonts.width(character, font);
    if (used <= width + tolerance) continue;
    const size_t space = before.rfind(' ');
    if (space == before.npos) return {std::string(text.substr(0, at)), at};
    return {trim(before.substr(0, space)), space + 1};
  }
  return {trim(text), text.size()};
}

}  // namespace

std::vector<std::string> breakLines(Fonts& fonts, std::string_view text, Font font, double width) {
  const std::string prepared = isBlank(text) ? "-" : replaceAll(trim(text), "\r", "");
  std::vector<std::string> lines;
  // `rest` only looks into `prepared`, which has to outlive the loop.
  for (std::string_view rest = prepared; !rest.empty();) {
    Cut cut = cutLine(fonts, rest, font, width);
    if (cut.line) lines.push_back(std::move(*cut.line));
    rest.remove_prefix(cut.length);
  }
  return lines;
}

Lines::Lines(Group& parent, std::string_view text, const Options& options)
    : Group(parent), bg(newHitArea(*this, {})), textGroup_(add()) {
  const Font font{.size = options.size};
  bg.setSize({options.width, font.lineHeight()});
  bg.place(Anchor::topLeft, {});

  const Point anchor = options.align == Align::left     ? Anchor::topLeft
                       : options.align == Align::center ? Anchor::top
                                                        : Anchor::topRight;
  double y = 0;
  for (std::string& words : breakLines(stage().fonts, text, font, options.width)) {
    auto& line = textGroup_.add<Text>(
        TextOptions{.text = std::move(words), .fontSize = options.size, .color = options.color});
    // The anchor's x serves twice: as the point by which the line is held, and as the share of the
    // width at which that point lies.
    line.place(anchor, {options.width * anchor.x, y});
    lines_.push_back(&line);
    y += font.lineHeight() + options.lineSpace;
  }
  setAnchor(Anchor::center);
}

Lines& newTagText(Group& parent, std::string_view text, const std::vector<std::string>& nicknames,
                  const Options& options, FONT tagFont) {
  const std::string tags = join(nicknames, " ");
  Lines& comment = newText(parent, tags + " " + std::string(text), options);
  comment.txt_tag = &comment.add<Text>(
      TextOptions{.text = tags, .font = tagFont, .fontSize = options.size, .color = COLOR::PRIMARY_DEEP});
  comment.txt_tag->place(Anchor::topLeft, {});
  return comment;
}

}  // namespace rovido::myText
