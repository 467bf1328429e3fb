#include "game/LayoutError.hpp"

namespace zorbel {

LayoutError::LayoutError(std::string file, std::string field, std::string expected)
    : std::runtime_error(file + ": " + (field.empty() ? std::string("top level") : field) + ": expected " + expected),
      file_(std::move(file)),
      field_(std::move(field)),
      expected_(std::move(expected)) {}

}  // namespace zorbel
