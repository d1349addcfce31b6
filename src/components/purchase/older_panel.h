// The older purchase panel: a bar with one buy button, and over it a panel with two option levels, the rows
// oldest first under the newest, the total, and the buy buttons. Where the seller needs to know something,
// it is asked for as one free text in a small dialog.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "api/content.h"
#include "engine/display_object.h"

namespace rovido {

struct Services;

struct OlderSaleFrameOptions {
  std::vector<SaleOption> sale_option;  // the main nodes; a third level is never read
  std::optional<double> sale_type;      // 1, 2 or 3; none counts as 3
  bool is_needs = false;                // the information dialog comes before the order
  std::string placeholder;              // the dialog's
  Id content_id;
};

// `SaleFrameManager.new`: made with the panel below the screen, into `parent`.
Group& newOlderSaleFrame(Group& parent, Services& app, OlderSaleFrameOptions options);

}  // namespace rovido
