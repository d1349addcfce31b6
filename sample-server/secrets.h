// Tokens and passwords. The server keeps neither, only what it needs to recognise them.
#pragma once

#include <string>
#include <string_view>

namespace rovido::sample {

std::string newToken();

// SHA-256, in hexadecimal.
std::string digestOf(std::string_view text);

// "rounds:salt:key", by PBKDF2 with SHA-256 and a fresh salt.
std::string hashPassword(std::string_view password);
bool matchesPassword(std::string_view hash, std::string_view password);

}  // namespace rovido::sample
