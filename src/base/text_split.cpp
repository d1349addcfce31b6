// Apart from the other text functions because <regex> is slow to compile.
#include <regex>

#include "base/text.h"

namespace rovido {

std::vector<std::string> split(const std::string& text, const std::string& separatorPattern) {
  const std::regex separator(separatorPattern);
  std::vector<std::string> pieces;
  for (std::sregex_token_iterator piece(text.begin(), text.end(), separator, -1), end; piece != end;
       ++piece) {
    if (piece->length() > 0) pieces.push_back(*piece);
  }
  return pieces;
}

}  // namespace rovido
