#include "game/LayoutError.hpp"

#include "platform/core/Printable.hpp"

namespace zorbel {

LayoutError::LayoutError(std::string file, std::string field, std::string expected)
    : LayoutError(file + ": " + (field.empty() ? std::string("top level") : field) + ": expected " + expected,
                  file, field, expected) {}

LayoutError::LayoutError(std::string message, std::string file, std::string field, std::string expected)
    // The message quotes a designer's file: its names and fields reach a terminal.
    : std::runtime_error(Printable(message)),
      file_(std::move(file)),
      field_(std::move(field)),
      expected_(std::move(expected)) {}

LayoutError LayoutError::Unreadable(std::string file, std::string problem) {
    return LayoutError(file + ": " + problem, file, "", problem);
}

}  // namespace zorbel
