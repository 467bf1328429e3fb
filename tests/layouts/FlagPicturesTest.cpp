#include "layouts/MainSceneValues.hpp"
#include "layouts/SceneFiles.hpp"
#include "platform/render/SpriteAtlas.hpp"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

// The bracket shows the flag a computer opponent drew by its name, so a name
// in the shipped tables without a picture would show an empty space.
TEST(FlagPicturesTest, EveryFlagTheShippedTablesNameHasAPicture) {
    const SceneFiles files = SceneFiles::Embedded();
    const MainSceneValues values = MainSceneValues::Read(files.Parse("main"), files.FileName("main"));
    const SpriteAtlas flags = SpriteAtlas::Flags();
    ASSERT_FALSE(values.flags.empty());
    for (const std::string& flag : values.flags) EXPECT_TRUE(flags.Find(flag)) << flag;
}

}  // namespace
}  // namespace zorbel
