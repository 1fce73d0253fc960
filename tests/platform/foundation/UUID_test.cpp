#include "platform/foundation/UUID.hpp"

#include <gtest/gtest.h>

#include <regex>

namespace {

TEST(UUIDTest, RandomIdentifiersAreVersionFourAndDistinct) {
    static const std::regex pattern("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
    const auto first = platform::UUID::random();
    const auto second = platform::UUID::random();
    EXPECT_TRUE(std::regex_match(first.uuidString(), pattern)) << first.uuidString();
    EXPECT_NE(first, second);
    EXPECT_NE(first.uuidString(), second.uuidString());
}

} // namespace
