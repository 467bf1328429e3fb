#pragma once
// Fixes the frame rate the front end aims for.
#include "platform/scene/Behaviour.hpp"

namespace zorbel {

class ApplicationSettings : public Behaviour {
public:
    static constexpr int targetFrameRate = 60;

protected:
    void Awake() override;
};

}  // namespace zorbel
