// What the live-chat rooms draw: a message as a bubble with its tail, own or another's, and the date rows.
#pragma once

#include <string>

#include "api/chat.h"
#include "base/color.h"
#include "engine/display_object.h"

namespace rovido {

struct Services;

inline constexpr Color CHAT_OWN_FILL = rgb(255, 214, 196);  // light salmon
inline constexpr Color CHAT_OTHER_FILL = white;
inline constexpr Color CHAT_TEXT = grey(70);
inline constexpr Color CHAT_TIME = grey(170);

struct BubbleBodyOptions {
  std::string text;
  double width = 0;  // where the text wraps
  Size padding;      // the rectangle beyond the text, in all
  bool own = false;
};

// The rectangle with the text on it and the tail at its upper corner: at its right edge, mirrored, for the
// user's own message, else at its left. The group's origin is the rectangle's top-left corner.
Group& newBubbleBody(Group& parent, const BubbleBodyOptions& options);
Rect bodyRect(const Group& body);

// A message of the room, standing across the middle of the row, whose origin is its centre: own ones 20 units
// from the right edge with the time on their left, others 20 from the left behind the placeholder picture and
// the name line, with the time on their right.
Group& newChatBubble(Group& row, Services& app, const ChatMessage& message);
// Measured on a bubble that is built in `parent` and dropped again.
double chatBubbleHeight(Group& parent, Services& app, const ChatMessage& message);

// A pill of month "." day in the middle of the row.
Group& newDateRow(Group& row, const std::string& month, const std::string& day);
double dateRowHeight(Group& parent, const std::string& month, const std::string& day);

}  // namespace rovido
