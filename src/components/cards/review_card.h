// The card of a review. A tap opens the review; one on the writer's picture, the writer's home.
#pragma once

#include "api/review.h"
#include "components/cards/card.h"

namespace rovido::PRV {

Card& newReview(Group& parent, Services& app, const ReviewInfo& review, const CardOptions& options = {});

Size reviewCardSize();

// The parts that the content's own review card shares: the likes and comments side by side from the
// bottom-left corner of `room`, and the score, whose origin is its centre.
void addReviewCounters(Group& card, int likes, int comments, const Rect& room);
Group& newReviewScore(Group& card, int rating_score);

}  // namespace rovido::PRV
