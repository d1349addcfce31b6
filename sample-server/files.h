// Whole files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rovido::sample {

std::optional<std::string> readFile(const std::filesystem::path& path);

// Leaves the old file or the new one, never a mixture; only its owner may read it. Throws on failure.
void replaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace rovido::sample
