// An order of something that is on sale.
#pragma once

#include "base/json.h"

namespace rovido {

struct SaleInfo {
  static SaleInfo read(const Json& json) { return {json["id"].id()}; }

  Id id;
};

}  // namespace rovido
