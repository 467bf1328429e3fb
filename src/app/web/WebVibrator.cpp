/*
 * Answers the calls by which the game reaches a phone's vibrator: CurrentActivity gives an
 * Activity, its "getSystemService" call gives a Vibrator, and "vibrate" on that goes to the page.
 * The bridge's one flag is passed down by reference, so separately made objects share it.
 */
#include "app/web/WebVibrator.hpp"

#include "app/web/WebPage.hpp"
#include "platform/core/Log.hpp"

namespace zorbel {

class WebVibrator::Vibrator final : public NativeObject {
public:
    explicit Vibrator(bool& told) : told_(told) {}
    std::shared_ptr<NativeObject> CallObject(const std::string&, const std::string&) override { return nullptr; }
    void CallVoid(const std::string& method, std::int64_t argument) override {
        // The page is asked before told_ is looked at, so later vibrations still reach it once the
        // line is logged.
        if (method != "vibrate" || web_page::Vibrate(argument) || told_) return;
        told_ = true;
        Log::Info("This browser cannot vibrate; vibrations are left out");
    }

private:
    // Refers to the bridge's own flag, so the bridge must outlive this object.
    bool& told_;
};

class WebVibrator::Activity final : public NativeObject {
public:
    explicit Activity(bool& told) : told_(told) {}
    std::shared_ptr<NativeObject> CallObject(const std::string& method, const std::string& argument) override {
        if (method == "getSystemService" && argument == "vibrator") return std::make_shared<Vibrator>(told_);
        return nullptr;
    }
    void CallVoid(const std::string&, std::int64_t) override {}

private:
    bool& told_;
};

std::shared_ptr<NativeObject> WebVibrator::CurrentActivity() { return std::make_shared<Activity>(told_); }

}  // namespace zorbel
