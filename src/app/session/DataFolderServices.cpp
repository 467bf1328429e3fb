#include "app/session/DataFolderServices.hpp"

#include "flow/LevelLoader.hpp"
#include "platform/files/Files.hpp"

namespace zorbel {
namespace {

std::filesystem::path PrepareDataPath(const GameOptions& options) {
    if (options.dataDir) Files::SetDataPath(*options.dataDir);
    return Files::DataPath();
}

}  // namespace

DataFolderServices::DataFolderServices(const GameOptions& options)
    : store_(PrepareDataPath(options) / SqliteStore::kDefaultFileName),
      analytics_(Files::DataPath() / JsonLinesAnalytics::kDefaultFileName) {
    // A run that could not read the file at start must not take the player's level back.
    store_.KeepHighest(LevelLoader::currentLevelPPKey);
}

bool DataFolderServices::progressStored() {
    store_.Save();
    return store_.FailedSaves() == 0;
}

}  // namespace zorbel
