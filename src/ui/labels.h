// Small composite texts that cards and detail screens share: the counter pair, the title with a badge,
// keyword chips, the tagged comment, the distance label and the title set.
#pragma once

#include <string>
#include <vector>

#include "engine/shapes.h"
#include "engine/text.h"
#include "ui/style.h"

namespace rovido {

struct CountOptions {
  int countLike = 0;
  int countRreview = 0;
  double gap = 24_h;
  double fontSize = 12;
  FONT font = FONT::NORMAL;
  Color color = COLOR::TITLE_COLOR;
};

// Its origin is the middle of its left edge.
class CountPair final : public Group {
 public:
  CountPair(Group& parent, const CountOptions& options);

  // A count that is not given stays.
  void setCount(std::optional<int> likes, std::optional<int> reviews);

  Text& txt_count_interest;
  Text& txt_count_review;

 private:
  double gap_;
};

inline CountPair& getCountLikeAndReview(Group& parent, const CountOptions& options = {}) {
  return parent.add<CountPair>(options);
}

struct AwardTitleOptions {
  std::string text;
  std::string text_award = "Good";
  Color award_color = rgb(237, 28, 51);
  double award_width = screen().w;
  double fontSize = 25;
  double min_fontSize = 1;
  FONT font = FONT::NORMAL;
  Align align = Align::left;
  double width = screen().w;  // of the title alone
  Color color = COLOR::TITLE_COLOR;
};

// Its origin is the badge's centre.
class AwardTitle final : public Group {
 public:
  AwardTitle(Group& parent, const AwardTitleOptions& options);

  void hideAward();
  void showAward();

  Text& str;
  Group& award;

 private:
  void moveTitle(double x);

  Task fade_;
  Task move_;
};

inline AwardTitle& getAwardTitle(Group& parent, const AwardTitleOptions& options) {
  return parent.add<AwardTitle>(options);
}

struct KeywordOptions {
  double size = FONT_SIZE::KEYWORD;
  size_t limitCount = 3;
  double limitWidth = 99999;  // the chip that would pass it is left out, and so are those after it
  bool isInStamp = false;     // the first chip is blue
};

// A row whose children are the chips. Its origin is its top-left corner.
Group& getKeyword(Group& parent, const std::vector<std::string>& keywords,
                  const KeywordOptions& options = {});

struct TagTextOptions {
  std::string text;
  std::vector<std::string> tag;  // nicknames
  double fontSize = 12;
  FONT font = FONT::NORMAL;
  Align align = Align::center;
  double width = screen().w;
  double height = 0;  // 0 for as high as needed
};

// A wrapped comment, indented to leave room for the red nicknames. Its origin is its top-left corner.
class TagText final : public Group {
 public:
  TagText(Group& parent, const TagTextOptions& options);

  void setFontColor(Color color) { comment.setColor(color); }

  Text& tag;
  Text& comment;
};

inline TagText& newTagText(Group& parent, const TagTextOptions& options) {
  return parent.add<TagText>(options);
}

enum class IconStyle { white, black };

struct DistanceOptions {
  std::optional<double> distance;  // kilometres; none for a record without a position
  IconStyle icon_style = IconStyle::white;
  bool useGPS = true;  // the distance is from the user, so it reads "GPS Off" while the GPS is
};

// A pin over a distance, anchored at its centre. It is hidden while it has no distance.
class DistanceLabel final : public Group {
 public:
  DistanceLabel(Group& parent, const DistanceOptions& options);

  void refreshDistance(std::optional<double> kilometres);

  Image& icon;
  Text& label;

 private:
  bool useGPS_;
};

inline DistanceLabel& getDistance(Group& parent, const DistanceOptions& options) {
  return parent.add<DistanceLabel>(options);
}

struct TitleSetOptions {
  std::string title;
  std::string title_sub;
  double width = screen().w * 0.9;
  bool shadow = false;  // one line each, and a shadow under the title
};

// A centred white title over its subtitle, anchored at its centre.
class TitleSet final : public Group {
 public:
  TitleSet(Group& parent, const TitleSetOptions& options);

  Text& title;
  Text& title_sub;
};

inline TitleSet& getTitleSet(Group& parent, const TitleSetOptions& options) {
  return parent.add<TitleSet>(options);
}

}  // namespace rovido
