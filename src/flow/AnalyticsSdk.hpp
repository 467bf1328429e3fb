#pragma once
// What the game asks of the publisher's analytics library: one call when a
// level starts and one when it ends. A publisher's library would implement
// this; on the desktop JsonLinesAnalytics writes the calls to a file.
#include <optional>
#include <string>

namespace zorbel {

class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;
    virtual void GameStarted(const std::optional<std::string>& levelNumber) = 0;
    virtual void GameFinished(float score) = 0;
    virtual void GameFinished(bool levelComplete, float score) = 0;
    virtual void GameFinished(bool levelComplete, float score, const std::string& levelNumber) = 0;
};

}  // namespace zorbel
