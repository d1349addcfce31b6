#include "base/address.h"

#include "base/text.h"

namespace rovido {
namespace {

std::string escape(std::string_view text, std::string_view kept) {
  constexpr std::string_view hex = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : text) {
    const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const auto byte = static_cast<unsigned char>(c);
    if (plain || kept.find(c) != std::string_view::npos) {
      escaped += c;
    } else {
      escaped += {'%', hex[byte / 16], hex[byte % 16]};
    }
  }
  return escaped;
}

bool beginsWith(std::string_view address, std::string_view scheme) {
  return toLower(address.substr(0, scheme.size())) == scheme;
}

}  // namespace

std::string urlEncode(std::string_view text) {
  return replaceAll(escape(replaceAll(text, "\n", "\r\n"), " "), " ", "+");
}

std::string percentEncode(std::string_view text) { return escape(text, "-_"); }

std::string queryString(const std::vector<std::pair<std::string_view, std::string>>& fields) {
  std::string query;
  for (const auto& [key, value] : fields) {
    query.append(query.empty() ? "?" : "&").append(key).append("=").append(percentEncode(value));
  }
  return query;
}

std::string addressOn(std::string_view host, std::string_view path) {
  if (host.ends_with('/')) host.remove_suffix(1);
  return host.empty() ? std::string() : std::string(host).append(path);
}

bool isWebAddress(std::string_view address) {
  return beginsWith(address, "http://") || beginsWith(address, "https://");
}

bool isSystemAddress(std::string_view address) {
  return isWebAddress(address) || beginsWith(address, "tel:") || beginsWith(address, "market://") ||
         beginsWith(address, "itms-apps://");
}

}  // namespace rovido
