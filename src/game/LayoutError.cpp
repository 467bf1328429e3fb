#include "game/LayoutError.hpp"

namespace zorbel {

LayoutError::LayoutError(std::string file, std::string field, std::string expected)
    : LayoutError(file + ": " + (field.empty() ? std::string("top level") : field) + ": expected " + expected,
                  file, field, expected) {}

LayoutError::LayoutError(std::string message, std::string file, std::string field, std::string expected)
    : std::runtime_error(message),
      file_(std::move(file)),
      field_(std::move(field)),
      expected_(std::move(expected)) {}

LayoutError LayoutError::Unreadable(std::string file, std::string problem) {
    return LayoutError(file + ": " + problem, file, "", problem);
}

}  // namespace zorbel
