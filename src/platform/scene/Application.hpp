#pragma once
// Application-wide flags the game reads, and the way to ask for quitting.
namespace zorbel {

class Application {
public:
    bool isEditor() const { return false; }
    bool isDebugBuild() const { return developmentBuild_; }
    void SetDevelopmentBuild(bool value) { developmentBuild_ = value; }

    /// Frames per second the front end aims for; -1 means the platform's default.
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    /// Asks the front end to end the run after the current frame.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    bool developmentBuild_ = false;
    int targetFrameRate_ = -1;
    bool quitRequested_ = false;
};

}  // namespace zorbel
