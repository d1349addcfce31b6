// The card of a review. A tap opens the review; one on the writer's picture, the writer's home.
#pragma once

#include "api/review.h"
#include "components/cards/card.h"

namespace rovido::PRV {

Card& newReview(Group& parent, Services& app, const ReviewInfo& review, const CardOptions& options = {});

Size reviewCardSize();

}  // namespace rovido::PRV
