// The files of this folder, compiled in. Each is a JSON object: message key -> {KR, US, JP, CN}.
#pragma once

#include <span>
#include <string_view>

namespace rovido {

std::span<const std::string_view> messageFiles();

}  // namespace rovido
