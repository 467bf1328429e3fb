#pragma once
// The haptics bridge in the browser: the phone's vibrator is the page's
// Vibration API, reached the way the game asks the phone's system objects for
// it (the current activity's "vibrator" service and its "vibrate" call). A
// browser without the API (iOS, most desktops) vibrates nothing; that is one
// info line, the first time a vibration is asked for.
#include "flow/NativeBridge.hpp"

namespace zorbel {

class WebVibrator final : public NativeBridge {
public:
    std::shared_ptr<NativeObject> CurrentActivity() override;

private:
    class Activity;
    class Vibrator;
    bool told_ = false;
};

}  // namespace zorbel
