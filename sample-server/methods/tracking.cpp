// The phone's position report, and the check-ins and stamps that it earns.
#include <cmath>

#include "sample-server/methods/methods.h"

namespace rovido::sample {
namespace {

Items spotsWithin(const Call& call, double metres) {
  const auto phone = call.position();
  return phone ? nearest(catalogue().checkInSpots(), *phone, metres) : Items();
}

// Short records, since a phone asks every five seconds.
Json nearby(const Call& call) {
  Json list = Json::array();
  for (const Item* spot : spotsWithin(call, nearbyRadius)) {
    list.push_back({{"id", spot->id},
                    {"title", call.say(spot->title)},
                    {"addr", call.say(spot->address)},
                    {"image_circle_thumbnail", call.origin + "/photos/" + spot->photos.at(0) + "_round.png"},
                    {"mapy", spot->position.lat},
                    {"mapx", spot->position.lon},
                    {"distance", std::lround(metresBetween(*call.position(), spot->position))},
                    {"is_pre_active", call.store.checkInAt(call.userId(), spot->id) != nullptr}});
  }
  return list;
}

// Says in `answer` what being at the spot has earned; false when it has earned nothing new.
bool arriveAt(Call& call, const Item& spot, Json& answer) {
  Store& store = call.store;
  bool earned = false;
  if (!store.checkInAt(call.user->id, spot.id)) {
    const CheckIn checkIn{
        .id = store.newId("checkin"), .user = call.user->id, .content = spot.id, .time = call.now};
    store.checkIns.insert(store.checkIns.begin(), checkIn);
    answer["new_general_activate"] = checkIn.id;
    earned = true;
  }

  // A stamp goes to the run under way; a tour that the user may start is offered.
  Items startable;
  for (const Item* tour : spot.parentsOf(Kind::stamp)) {
    Run* run = store.runOf(call.user->id, tour->id);
    if (run && !isComplete(*run)) {
      if (!contains(run->stamped, spot.id)) {
        run->stamped.push_back(spot.id);
        answer["new_stamp_activate"] = run->id;
        earned = true;
      }
    } else if (!whyNotStart(store, call.user->id, *tour)) {
      startable.push_back(tour);
    }
  }
  if (!earned) return false;

  store.save();
  answer["possibility_content"] = recordOf(call, spot);
  answer["can_start_stamp"] = recordsOf(call, startable);
  return true;
}

Json tracking(Call& call) {
  Json answer{
      {"new_general_activate", false}, {"new_stamp_activate", false}, {"can_start_stamp", Json::array()}};
  // An answer has room for one place; a second one waits for the next report.
  for (const Item* spot : spotsWithin(call, checkInRadius)) {
    if (arriveAt(call, *spot, answer)) break;
  }
  answer["near_content"] = nearby(call);
  return answer;
}

Json getNearCheckin(Call& call) { return {{"near_content", nearby(call)}}; }

Json getCheckInList(Call& call) {
  const User& user = call.otherUser("target_user_id");
  return {{"checkin_info", recordsOf(call, allBy(call.store.checkIns, &CheckIn::user, user.id))}};
}

Json getTravelCheckInList(Call& call) {
  Json list = Json::array();
  if (const CheckIn* own = call.store.checkInAt(call.user->id, call["travel_id"])) {
    list.push_back(recordOf(call, *own));
  }
  return {{"checkin_info", list}};
}

}  // namespace

Methods trackingMethods() {
  return {{"tracking", Access::user, tracking},
          {"getNearCheckin", Access::visitor, getNearCheckin},
          {"getCheckInList", Access::visitor, getCheckInList},
          {"getTravelCheckInList", Access::user, getTravelCheckInList}};
}

}  // namespace rovido::sample
