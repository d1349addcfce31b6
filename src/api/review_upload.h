// The fields and photos of a new review's upload, after the uploader's own fields.
#pragma once

#include "api/multipart.h"
#include "api/review.h"

namespace rovido {

class Files;

// The new photos come from the documents folder; false when one cannot be read.
bool addNewReview(MultipartBody& body, const Files& files, const std::string& nickname, const Id& content_id,
                  const Id& activate_id, int rating, const std::string& text,
                  const std::vector<ReviewPhoto>& photos);

}  // namespace rovido
