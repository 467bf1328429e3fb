#pragma once
// Reads a JSON fixture of tests/game/fixtures/; the tests run from the source tree.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace zorbel {

inline nlohmann::json ReadFixture(const std::string& name) {
    std::ifstream in("tests/game/fixtures/" + name);
    EXPECT_TRUE(in) << name;
    return nlohmann::json::parse(in);
}

}  // namespace zorbel
