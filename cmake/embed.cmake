# Writes OUTPUT, a source file whose function NAME returns the contents of FILES.
set(texts "")
foreach(path IN LISTS FILES)
  file(READ "${path}" text)
  string(APPEND texts "R\"embedded(${text})embedded\",\n")
endforeach()
file(WRITE "${OUTPUT}" "#include <span>
#include <string_view>
namespace rovido {
std::span<const std::string_view> ${NAME}() {
  static const std::string_view files[] = {\n${texts}};
  return files;
}
}\n")
