// The style tables: font sizes, colours by role, and the sizes that many screens share.
#pragma once

#include "base/color.h"
#include "base/screen.h"

namespace rovido {

namespace FONT_SIZE {
// Sizes are plain numbers, without the CVT conversion that SCALE lengths go through. Some names,
// such as KEYWORD, REVIEW_CONTENT and EDITOR, stand in COLOR as well, so keep the namespace in
// front: with using directives for both, the bare name is ambiguous.
inline constexpr double SCROLL_CONTENT_BIG_TITLE = 22;
inline constexpr double SCROLL_CONTENT_BIG_TITLE_SUB = 12;
inline constexpr double SCROLL_CONTENT_TRAVEL_TITLE = 16;
inline constexpr double SCROLL_CONTENT_TRAVEL = 18;
inline constexpr double KEYWORD = 10;
inline constexpr double KEYWORD_BIG = 12;
inline constexpr double DISTANCE = 11;
inline constexpr double REVIEW_TITLE = 18;
inline constexpr double REVIEW_NICKNAME = 12;
inline constexpr double REVIEW_COUNT_TXT = 12;
inline constexpr double REVIEW_RATING_TXT = 20;
inline constexpr double SCENE_TITLE = 20;
inline constexpr double TITLE_COURSE_DETAIL = 20;
inline constexpr double TITLE_SUB_COURSE_DETAIL = 12;
inline constexpr double TRAVEL_DETAIL_INFO_TITLE = 18;
inline constexpr double TRAVEL_DETAIL_INFO_CONTENT = 13;
inline constexpr double TITLE_TRAVEL_DETAIL = 30;
inline constexpr double TITLE_SUB_TRAVEL_DETAIL = 15;
inline constexpr double REVIEW_WRITER_NICKNAME = 20;
inline constexpr double REVIEW_CONTENT = 14;
inline constexpr double TRAVEL_LINK = 12;
inline constexpr double LIKE_LINK = 16;
inline constexpr double REVIEW_COMMENT = 12;
inline constexpr double REVIEW_DATE = 12;
inline constexpr double TRAVEL_GENERAL_DETAIL_TITLE = 18;
inline constexpr double TRAVEL_GENERAL_DETAIL_OVERVIEW = 16;
inline constexpr double TRAVEL_GENERAL_ORIGIN = 14;
inline constexpr double INTEREST_NICKNAME = 18;
// The default of TextBoxOptions, where one option sizes both the preview and the editor's field.
inline constexpr double EDITOR = 16;
inline constexpr double BUTTON_LABEL = 16;
}  // namespace FONT_SIZE

namespace COLOR {
// rgb and grey take channels from 0 to 255, so grey(255) is white, while a Color written with
// braces takes fractions, such as the 0.95 of a TextBox background.
inline constexpr Color BACKGROUND = rgb(244, 248, 247);
inline constexpr Color BACKGROUND_IMAGE = grey(255);
inline constexpr Color BACKGROUND_REVIEW = rgb(239, 242, 243);
inline constexpr Color PRIMARY_DEEP = rgb(255, 90, 57);
inline constexpr Color PRIMARY_LITE = rgb(252, 111, 83);
inline constexpr Color TITLE_COLOR = grey(50);
inline constexpr Color TITLE_LINE_COLOR = grey(242);
inline constexpr Color MAIN_TRAVEL_TITLE = grey(245);
inline constexpr Color KEYWORD = grey(245);
inline constexpr Color REVIEW_FRAME_STROKE = grey(234);
inline constexpr Color REVIEW_NICKNAME = grey(120);
inline constexpr Color REVIEW_COUNT_TXT = grey(120);
inline constexpr Color RATING_STAR_ICON = rgb(254, 179, 0);
inline constexpr Color TITLE_COURSE_DETAIL = grey(50);
inline constexpr Color TITLE_SUB_COURSE_DETAIL = grey(120);
inline constexpr Color TRAVEL_DETAIL_INFO_TITLE = grey(50);
inline constexpr Color TRAVEL_DETAIL_INFO_CONTENT = grey(180);
inline constexpr Color REVIEW_CONTENT = grey(120);
inline constexpr Color TRAVEL_GENERAL_DETAIL_TITLE = grey(50);
inline constexpr Color TRAVEL_GENERAL_DETAIL_OVERVIEW = grey(115);
inline constexpr Color TRAVEL_GENERAL_ORIGIN = grey(170);
inline constexpr Color EDITOR = grey(50);
// The number in the name is the grey value itself, so a new shade needs a new name.
inline constexpr Color NORMAL_100 = grey(100);
inline constexpr Color NORMAL_140 = grey(140);
}  // namespace COLOR

// A length in design units that becomes content units wherever it is used.
struct DesignLength {
  // The conversion is implicit and runs at every read, so the tables hold only an axis and a
  // number and can be constexpr. In -SCALE::MENU_HEIGHT / 2 the length turns into a double before
  // the arithmetic; a variable declared auto stays a DesignLength and converts later.
  operator double() const { return CVT(axis, units); }

  // Handed to CVT with the number. It need not match the direction of the length: MARGIN_LEFT is
  // horizontal and uses Axis::h.
  Axis axis;
  double units;
};

namespace SCALE {
// The tab bar makes its backing this high and centres its icons at half of it.
inline constexpr DesignLength MENU_HEIGHT{Axis::h, 100};
inline constexpr DesignLength MARGIN_LEFT{Axis::h, 30};
inline constexpr DesignLength MARGIN_RIGHT{Axis::h, 30};
inline constexpr DesignLength MAIN_BANNER_WIDTH{Axis::w, 640};
inline constexpr DesignLength MAIN_BANNER_HEIGHT{Axis::h, 560};
inline constexpr DesignLength SCROLL_BOTTOM_PADDING{Axis::h, 100};
inline constexpr DesignLength SCROLL_CONTENT_GAP{Axis::h, 10};
inline constexpr DesignLength MAIN_TRAVEL_TITLE_HEIGHT{Axis::h, 80};
inline constexpr DesignLength THUMB_WIDTH_1{Axis::w, 640};
inline constexpr DesignLength THUMB_HEIGHT_1{Axis::h, 420};
inline constexpr DesignLength THUMB_TRAVEL_WIDTH{Axis::w, 600};
inline constexpr DesignLength THUMB_TRAVEL_HEIGHT{Axis::h, 260};
inline constexpr DesignLength KEYWORD_GAP_WIDTH{Axis::h, 20};
inline constexpr DesignLength KEYWORD_GAP_HEIGHT{Axis::h, 20};
inline constexpr DesignLength MAIN_SLIDE_WIDTH{Axis::w, 600};
inline constexpr DesignLength MAIN_SLIDE_HEIGHT{Axis::h, 420};
inline constexpr DesignLength REVIEW_THUMB_WIDTH{Axis::h, 600};
inline constexpr DesignLength REVIEW_THUMB_HEIGHT{Axis::h, 235};
inline constexpr DesignLength AWARD_ICON_SCALE{Axis::h, 88};
inline constexpr DesignLength SCENE_TITLE_WIDTH{Axis::w, 440};
// Converted along the width like SCENE_TITLE_WIDTH, so both sides use one axis. TextBoxOptions
// subtracts it from the screen height to size the editor's field.
inline constexpr DesignLength SCENE_TITLE_HEIGHT{Axis::w, 100};

// Pixel sizes of picture files.
inline constexpr double THUMB_TRAVEL_FILE_WIDTH = 620;
// These are doubles, not DesignLengths, so they are read unconverted. The travel file is 620 by
// 260 against a place of 600 by 260 design units, so one pair cannot stand in for the other.
inline constexpr double THUMB_TRAVEL_FILE_HEIGHT = 260;
inline constexpr double AWARD_ICON_FILE_SCALE = 88;
inline constexpr double THUMB_FILE_WIDTH_1 = 640;
inline constexpr double THUMB_FILE_HEIGHT_1 = 420;
}  // namespace SCALE

}  // namespace rovido
