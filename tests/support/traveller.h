// Who walks a flow: on which phone, and whether signed in. Flows run for several of them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/system.h"

namespace rovido {

struct Traveller {
  Os phone;
  bool isMember;
};

inline std::string nameOf(const testing::TestParamInfo<Traveller>& info) {
  return std::string(info.param.phone == Os::android ? "Android" : "IPhone") +
         (info.param.isMember ? "Member" : "Guest");
}

}  // namespace rovido
