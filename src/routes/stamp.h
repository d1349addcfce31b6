// Stamp tours and check-ins.
#pragma once

#include "api/stamp.h"
#include "ui/transition.h"

namespace rovido::routes {

struct Stamp {
  static constexpr std::string_view path = "scenes.sc_stamp";
};

struct StampDetail {
  static constexpr std::string_view path = "scenes.sc_stamp_detail";
  static StampDetail read(const Json& params);

  StampInfo info;
};

// What a tour is about, with the way to start it.
struct StampInfoPage {
  static constexpr std::string_view path = "scenes.sc_stamp_info";
  static constexpr Transition tran = Transition::upOveray;
  static StampInfoPage read(const Json& params);

  StampInfo info;
  Action startCallBack;  // the detail's, which starts the tour; none from a link
};

struct MyStamp {
  static constexpr std::string_view path = "scenes.sc_my_stamp";
  static MyStamp read(const Json& params);
  StampHistoryCounts history_info;
};

// The user's runs, ongoing or completed, the first page with them. The archive's pair are older copies.
struct MyStampIng {
  static constexpr std::string_view path = "scenes.sc_my_stamp_ing";
  static MyStampIng read(const Json& params);
  std::vector<StampHistoryInfo> stamp_history_info;
};

struct MyStampEnd {
  static constexpr std::string_view path = "scenes.sc_my_stamp_end";
  static MyStampEnd read(const Json& params);
  std::vector<StampHistoryInfo> stamp_history_info;
};

struct ArchiveStampIng {
  static constexpr std::string_view path = "scenes.sc_archive_stamp_ing";
  static ArchiveStampIng read(const Json& params);
  std::vector<StampHistoryInfo> stamp_history_info;
};

struct ArchiveStampEnd {
  static constexpr std::string_view path = "scenes.sc_archive_stamp_end";
  static ArchiveStampEnd read(const Json& params);
  std::vector<StampHistoryInfo> stamp_history_info;
};

struct Checkin {
  static constexpr std::string_view path = "scenes.sc_checkin";
  static Checkin read(const Json& params);

  std::vector<CheckinInfo> checkin_info;
  Id user_id;
  Id target_checkin;  // a tour id: the rows of its check-ins slide in
};

struct NearCheckin {
  static constexpr std::string_view path = "scenes.sc_near_checkin";
  static constexpr Transition tran = Transition::upOveray;
};

}  // namespace rovido::routes
