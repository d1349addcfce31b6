// A content: a place, festival, shop, lodging or experience. As in every record, a text that the server left
// out is empty, a list empty and a count 0; a record inside a list or another record may have few fields.
#pragma once

#include "api/answer_list.h"
#include "api/room.h"
#include "base/color.h"
#include "base/json.h"
#include "base/numbers.h"

namespace rovido {

// Where a festival stands in its date range.
struct DDay {
  // `other` is a word that the app does not know, which counts as ended.
  enum class Progress { before, ing, ended, other };

  static DDay read(const Json& json);

  Progress progress = Progress::ended;
  int d_day = 0;  // days until the start
};

// A node of a content's option tree, which has three levels at most.
struct SaleOption {
  static SaleOption read(const Json& json);

  std::string name;
  std::string name_sub;
  double price = 0;        // added to the price of the level above
  bool state = false;      // on offer
  bool state_set = false;  // the older panel's test: present, and none of the server's words for nothing
  FirstThousand<std::string> image_option;
  FirstThousand<SaleOption> sub_option;
};

struct UseStep {
  std::string title;
  std::string detail;
};

struct MoreInfoUrl {
  std::string label;
  std::string url;
};

struct ContentInfo {
  enum class Category { place, experience, accommodation };
  enum class SaleType { none, preBuy, afterBuy, both };

  static ContentInfo read(const Json& json);

  Id id;
  std::string title;
  std::string title_sub;
  FirstThousand<std::string> keyword;
  Category category_main = Category::place;
  std::string type;  // a code of the code type "content_type"
  bool isInStamp = false;
  std::optional<DDay> d_day;  // only of a content with a date range
  std::optional<Position> position;
  std::optional<double>
      distance;  // kilometres, where the server measured it: only in a list of what lies near

  std::string image_main_thumbnail;
  std::string image_thumbnail;
  std::string image_circle_thumbnail;
  FirstThousand<std::string> image_general;
  FirstThousand<std::string> image_360;  // their thumbnails
  FirstThousand<std::string> image_toon;

  std::string addr;
  std::string tel;
  std::string operation_time;
  std::string price;  // in words
  std::string overview;
  std::string origin;  // the overview's credit line
  std::string pimlo_comment;
  FirstThousand<UseStep> use_step;
  std::string use_info;
  std::string warning_info;
  std::string refund_info;
  std::optional<MoreInfoUrl> more_info_url;  // only with both its texts
  bool is_guide_image = false;

  bool is_sale = false;
  double origin_price = 0;
  SaleType sale_type = SaleType::none;
  FirstThousand<SaleOption> sale_option;
  bool is_needs = false;
  std::optional<std::string> needs_format;  // the request's template; none differs from an empty one
  FirstThousand<std::string> check_list;
  std::optional<FirstThousand<RoomInfo>> room_info;
  FirstThousand<std::string> option;  // codes of the code type "common_option"

  int count_interest = 0;
  int count_review = 0;
  FirstThousand<Id> reviews;
  int count_relation_course = 0;
  FirstThousand<Id> relation_course_ids;
  int count_stamp = 0;
  FirstThousand<Id> relation_stamp_ids;
};

// What the server knows of a code, such as a facility or a kind of content.
struct CodeInfo {
  static CodeInfo read(const Json& json);

  std::string name;
  std::string image_icon;
  std::optional<Color> symbol_color;
};

enum class ReportType { incorrect_info, closing };

}  // namespace rovido
