// The payment page that the app opens for a billed sale, and the operator's page that moves sales on. Both
// read and change the store, and are called with its lock held.
#pragma once

#include "sample-server/call.h"
#include "sample-server/server.h"

namespace rovido::sample {

// GET /?sale_id=: the sale's title and amount, with a way to pay, to fail and to leave.
Response paymentPage(Store& store, const Query& query);
// POST /payment, from that page: `result` "paid" or "failed"; sends the phone back to the app.
Response paymentResult(Store& store, const Query& query);
// GET /payment/left: the page that a buyer who leaves lands on. It sends nothing back.
Response paymentLeftPage(const Query& query);

// GET or POST /operator: every sale, and the moves, pictures and comments that the operator gives them.
Response operatorPage(Store& store, const Query& query, bool isChange);

// What only this machine may reach.
bool isLoopback(std::string_view peer);

}  // namespace rovido::sample
