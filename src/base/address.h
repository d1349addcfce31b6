// Building and judging web addresses.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rovido {

// The server's form encoding: every line feed becomes CRLF, a space "+", and every byte that is no ASCII
// letter or digit "%XX".
std::string urlEncode(std::string_view text);
// For a value that becomes one piece of a path or a query. Not even ".." survives it.
std::string percentEncode(std::string_view text);

// "?key=value&..." with the values percent-encoded.
std::string queryString(const std::vector<std::pair<std::string_view, std::string>>& fields);
// `path` below `host`; empty when the host is not set, and nothing is ever sent to an empty address.
std::string addressOn(std::string_view host, std::string_view path);

// http or https: all that a web view or a download may load.
bool isWebAddress(std::string_view address);
// A web, tel or store address: all that may be handed to the system.
bool isSystemAddress(std::string_view address);

}  // namespace rovido
