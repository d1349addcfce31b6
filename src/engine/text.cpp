/*
 * Breaks a text into lines by measured character widths and paints the lines that show.
 * TextLayout::of splits at line feeds, then cuts each paragraph line by line where a width is
 * given. A Text keeps these lines as byte ranges into its string, so a new string needs a new
 * layout before it is painted. Shaping waits until a line is first painted, and the result is kept
 * until the next layout.
 */
#include "engine/text.h"

#include "base/text.h"
#include "engine/stage.h"

namespace rovido {
namespace {

bool isWrittenWithoutSpaces(char32_t c) {
  // Hangul syllables lie outside both ranges, so between them only a space allows a break.
  return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool mayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view neverFirst = U"、。，．！？：；）」』】ー・っゃゅょッャュョ,.!?)";
  constexpr std::u32string_view neverLast = U"（「『【(";
  if (before == ' ') return true;
  // One such character on either side is enough, so a line may also break between a Latin letter
  // and a Chinese character.
  if (!isWrittenWithoutSpaces(before) && !isWrittenWithoutSpaces(after)) return false;
  return neverFirst.find(after) == neverFirst.npos && neverLast.find(before) == neverLast.npos;
}

// The length in bytes of a paragraph's first line, with the spaces at its end.
size_t firstLineLength(Fonts& fonts, std::string_view paragraph, Font font, double width) {
  // Keeps rounding in the summed widths from breaking a line that just fits.
  constexpr double tolerance = 1e-6;
  size_t lastBreak = 0;
  double used = 0;
  char32_t previous = 0;
  for (size_t at = 0; at < paragraph.size();) {
    const std::string_view character = firstCharacter(paragraph.substr(at));
    const char32_t code = codePoint(character);
    if (at > 0 && mayBreakBetween(previous, code)) lastBreak = at;
    used += fonts.width(character, font);
    // Spaces and carriage returns may run past the width, as they are trimmed later. The first
    // character is taken even if it is too wide, so each call moves on.
    if (used > width + tolerance && at > 0 && code != ' ' && code != '\r') {
      // With characters 10 wide and a width of 50, "aaa bbb" overflows at its second b and breaks
      // after the space, 4 bytes in; "aaaaaaa" has no break and is cut after 5.
      return lastBreak > 0 ? lastBreak : at;
    }
    previous = code;
    at += character.size();
  }
  return paragraph.size();
}

}  // namespace

TextLayout TextLayout::of(Fonts& fonts, std::string_view text, Font font, std::optional<double> width) {
  TextLayout layout;
  // The <= gives an empty text one line, and a text that ends in a line feed an empty last one.
  // The ++begin steps over the line feed.
  for (size_t begin = 0; begin <= text.size(); ++begin) {
    const size_t end = std::min(text.find('\n', begin), text.size());
    do {
      std::string_view line = text.substr(begin, end - begin);
      if (width) line = line.substr(0, firstLineLength(fonts, line, font, *width));
      // Taken before the trimming, so the spaces cut from this line do not begin the next.
      const size_t next = begin + line.size();
      while (line.ends_with('\r') || (width && line.ends_with(' '))) line.remove_suffix(1);
      layout.lines.push_back({begin, line.size(), fonts.width(line, font)});
      layout.size.width = std::max(layout.size.width, layout.lines.back().width);
      begin = next;
    } while (begin < end);
  }
  layout.size = {width.value_or(layout.size.width),
                 font.lineHeight() * static_cast<double>(layout.lines.size())};
  return layout;
}

Text::Text(Group& parent, TextOptions options) : DisplayObject(parent), options_(std::move(options)) {
  layOut();
}

Text& Text::setText(std::string text) {
  if (text == options_.text) return *this;
  options_.text = std::move(text);
  layOut();
  boundsChanged();
  return *this;
}

Text& Text::setColor(Color color) {
  if (std::exchange(options_.color, color) != color) lookChanged();
  return *this;
}

void Text::layOut() {
  layout_ = TextLayout::of(stage().fonts, options_.text, font(), options_.width);
  // Resizing alone would keep the shapes of the old text for the lines that remain.
  shaped_.clear();
  shaped_.resize(layout_.lines.size());
}

void Text::paint(Canvas& canvas, const Placement& placement) {
  const Rect box = localBounds();
  // The canvas mapped back into the text's own coordinates, to tell which lines can show.
  const Rect inView = placement.toPixels.inverted().map(Rect::at({}, canvas.pixelSize()));
  const double lineHeight = font().lineHeight();
  const double alignment = options_.align == Align::left ? 0 : options_.align == Align::center ? 0.5 : 1;
  for (size_t i = 0; i < layout_.lines.size(); ++i) {
    const TextLayout::Line& line = layout_.lines[i];
    const double top = box.top + lineHeight * static_cast<double>(i);
    if (top > inView.bottom) break;
    if (top + lineHeight < inView.top || line.length == 0) continue;
    if (!shaped_[i]) {
      shaped_[i] = stage().fonts.shape(std::string_view(text()).substr(line.begin, line.length), font());
    }
    // In a box 100 wide, a line of 60 starts 20 in when centred and 40 in when aligned right.
    canvas.drawText(placement, {box.left + (box.width() - line.width) * alignment, top}, *shaped_[i],
                    color());
  }
}

}  // namespace rovido
