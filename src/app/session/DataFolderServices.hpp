#pragma once
#include "app/session/GameOptions.hpp"
#include "flow/JsonLinesAnalytics.hpp"
#include "platform/store/SqliteStore.hpp"

#include <filesystem>

namespace zorbel {

/// What a game session keeps in the data folder on the desktop: the stored
/// values in SQLite and the analytics calls as JSON lines. Made before the
/// session that is given them, and outlives it.
class DataFolderServices {
public:
    /// Sets the data folder (--data-dir), opens the store and names the analytics file.
    explicit DataFolderServices(const GameOptions& options);

    SqliteStore& store() { return store_; }
    JsonLinesAnalytics& analytics() { return analytics_; }
    /// Saves what is unsaved; true when no Save of the run has failed, this one included.
    bool progressStored();
    const std::filesystem::path& storePath() const { return store_.Path(); }

private:
    SqliteStore store_;
    JsonLinesAnalytics analytics_;
};

}  // namespace zorbel
