// Stamp tours, the user's runs of them, and check-ins.
#pragma once

#include "api/content.h"

namespace rovido {

// A place of a tour.
struct StampChildInfo {
  static StampChildInfo read(const Json& json);

  Id id;
  std::string title;
  std::string image_thumbnail;
  std::optional<Position> position;
  bool is_checkin = false;  // this stamp is earned
  std::string image_stamp;  // empty for the built-in picture
};

struct GiftTier {
  static GiftTier read(const Json& json);

  Id gift_id;
  double check_in_count = 0;  // the stamps at which it is reached
};

// A tour, as it stands for the current user.
struct StampInfo {
  enum class Progress { none, in_progress };

  static StampInfo read(const Json& json);

  Id id;
  std::string title;
  std::string title_sub;
  std::string image_thumbnail;
  std::string end_date;
  std::optional<Position> position;
  FirstThousand<StampChildInfo> child_travels;
  FirstThousand<GiftTier> gift_info;

  Id target_stamp_history_id;  // the current run
  Progress user_progress = Progress::none;
  int count_checkin = 0;
  // Absent as often as false: only the start rule tells the two apart.
  std::optional<bool> is_complete;
  bool is_can_start = false;
  bool is_receive_gift = true;

  std::string info_overview;
  bool is_infoWebview = false;
  std::string info_web_url;
  std::string info_video_thumbnail;
  std::string info_video_url;
  FirstThousand<std::string> info_image;

  bool complete() const { return is_complete == true; }
};

// One run of a tour; `id` is the run's.
struct StampHistoryInfo : StampInfo {
  static StampHistoryInfo read(const Json& json);

  Id stamp_id;
};

// How many of the user's runs are under way, and how many completed.
struct StampHistoryCounts {
  static StampHistoryCounts read(const Json& json);

  int ing = 0;
  int end = 0;
};

// The terms of a tour's gift.
struct GiftInfo {
  static GiftInfo read(const Json& json);

  std::optional<std::string> wariness_notice;
  // True: handed over on site. False: sent to the name and phone given. Absent: neither asked for nor
  // promised on site.
  std::optional<bool> is_field_receive;

  bool isDelivered() const { return is_field_receive == false; }
  bool isOnSite() const { return is_field_receive == true; }
};

// A visit that the server has recorded.
struct CheckinInfo {
  static CheckinInfo read(const Json& json);

  Id id;
  ContentInfo content_info;
  std::string reg_date;
  bool is_review_write = true;  // false only where the server says that a review is still to write
  Id tour_id;
};

}  // namespace rovido
