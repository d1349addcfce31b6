// The frame and the look that all web pages share. A page fetches nothing but this server's photos.
#pragma once

#include <string>
#include <string_view>

#include "sample-server/call.h"
#include "sample-server/server.h"

namespace rovido::sample {

std::string escaped(std::string_view text);

// The text, translated and escaped, inside a tag; `attributes` go in as they stand.
std::string tag(const Query& query, const std::string& name, std::string_view text,
                const std::string& attributes = "");

std::string image(std::string_view photoFile, const std::string& cssClass);

// One line of a list of places: its number, its title and a detail such as its distance.
std::string placeRow(const Query& query, std::size_t number, const Item& place, std::string_view detail);

Response page(const Query& query, std::string_view title, const std::string& body);
Response notFound(const Query& query);

}  // namespace rovido::sample
