#pragma once
// A world with one host object and a few plain numbers to tween, so that each
// test reads as the timeline it builds.
#include "platform/scene/World.hpp"
#include "platform/tween/Sequence.hpp"
#include "platform/tween/TweenManager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorbel {

class TweenFixture : public ::testing::Test {
protected:
    World world;
    GameObject& host = world.CreateObject("host");
    std::vector<std::string> log;

    /// A linear tween of `value` owned by `owner` (the host unless given).
    Tween Linear(float& value, float end, double duration) { return Linear(host.token(), value, end, duration); }
    Tween Linear(const LifeToken& owner, float& value, float end, double duration) {
        float* v = &value;
        return world.tweens()
            .To(owner, [v] { return *v; }, [v](float x) { *v = x; }, end, duration)
            .SetEase(Ease::Linear);
    }
    /// A function that appends `entry` to the log.
    auto Note(std::string entry) {
        return [this, entry] { log.push_back(entry); };
    }
};

}  // namespace zorbel
