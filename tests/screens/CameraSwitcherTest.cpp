/*
 * Drives the static CameraSwitcher operations against one switcher in a small World. SetCameraSet
 * picks a layout by turning its container on and the others off, SetTarget aims the table shots,
 * and SwitchToDefault, ZoomInOnPlayer and SwitchToZoomOut turn shots of the picked layout on or
 * off. The results are read in two ways: from the active flags at once, and from the camera brain,
 * which has its choice read after a frame has run. The picked layout is kept in the switcher, so
 * what a call does depends on the calls before it.
 */
#include "screens/CameraSwitcher.hpp"

#include "layouts/SetLevelReferences.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/camera/CameraBrain.hpp"
#include "platform/camera/VirtualCamera.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/World.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace zorbel {
namespace {

// The main scene's camera rig: a main camera with its brain and three table
// layouts, each a container holding a player shot and a table shot, both off
// as the layout leaves them, plus a layout that has no table shot.
class CameraSwitcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& eye = world.CreateObject("MainCamera");
        eye.AddComponent<Camera>().SetMainCamera(true);
        brain = &eye.AddComponent<CameraBrain>();
        GameObject& root = world.CreateObject("Cameras");
        switcher = &root.AddComponent<CameraSwitcher>();
        // The order gives the indices: Default is 0, 1v1 is 1, 4:5 is 2 and Close, added last, is
        // 3. The tests on indices rely on it.
        for (const char* name : {"Default", "1v1", "4:5"}) AddSet(root, name, true);
        AddSet(root, "Close", false);
        GameObject& table = world.CreateObject("Table");
        follow = &world.CreateObject("Follow", &table.transform()).transform();
        follow->SetPosition({0, 4, -6});
        lookAt = &world.CreateObject("LookAt", &table.transform()).transform();
    }

    void AddSet(GameObject& root, const std::string& name, bool withTableShot) {
        CameraSet set;
        set.name = name;
        set.container = world.CreateObject(name, &root.transform());
        set.playerZoomInCamera = Shot(*set.container, name + " zoom in");
        if (withTableShot) set.playerZoomOutCamera = Shot(*set.container, name + " zoom out");
        // The vector stores a copy of the set, so it has to be filled in completely before this
        // line.
        switcher->cameraSets.push_back(set);
    }

    VirtualCamera* Shot(GameObject& container, const std::string& name) {
        GameObject& o = world.CreateObject(name, &container.transform());
        auto& camera = o.AddComponent<VirtualCamera>();
        // Both shots start off, so one that is found on later was turned on by the switcher.
        o.SetActive(false);
        return &camera;
    }

    // Throws on an unknown name so that a misspelt test stops at once. The reference points into
    // the switcher's vector and holds only until a set is added or removed.
    const CameraSet& Set(const std::string& name) const {
        for (const CameraSet& s : switcher->cameraSets)
            if (s.name == name) return s;
        throw std::runtime_error("no set " + name);
    }

    /// Names of the sets whose containers are on.
    std::vector<std::string> ContainersOn() const {
        std::vector<std::string> on;
        for (const CameraSet& s : switcher->cameraSets)
            if (s.container->activeSelf()) on.push_back(s.name);
        return on;
    }

    /// What the main camera films through after a frame.
    VirtualCamera* Filmed() {
        // The brain is read after a step, so that it has had a frame to take in the shots just
        // turned on or off.
        world.Step(1.0 / 60);
        return brain->activeVirtualCamera();
    }

    // Reads the shot's own switch, whatever the state of its container, so it also works for sets
    // that are not picked.
    static bool On(const Ref<VirtualCamera>& camera) { return camera->gameObject().activeSelf(); }

    World world;
    CameraBrain* brain = nullptr;
    CameraSwitcher* switcher = nullptr;
    Transform* follow = nullptr;
    Transform* lookAt = nullptr;
};

TEST_F(CameraSwitcherTest, TheLevelWiringFilmsTheTableOfTheLayoutItsSeatCountAsksFor) {
    struct Case {
        int playerCount;
        bool demo;
        std::string set;
    };
    // All the cases share one switcher, so each also checks that the layout of the case before was
    // turned off. With two players the demo flag decides between 1v1 and 4:5; with three, the demo
    // still gets Default.
    for (const Case& c : std::vector<Case>{{2, false, "1v1"}, {2, true, "4:5"}, {1, false, "1v1"},
                                           {3, true, "Default"}, {16, false, "Default"}}) {
        SCOPED_TRACE(::testing::Message() << c.playerCount << " players, demo " << c.demo);
        CameraSwitcher::SetCameraSet(SetLevelReferences::CameraSetFor(c.playerCount, c.demo));
        CameraSwitcher::SetTarget(follow, lookAt);
        // This comes after SetCameraSet because it turns on the table shot of whichever set is
        // picked at that moment.
        CameraSwitcher::SwitchToDefault();

        EXPECT_EQ(ContainersOn(), std::vector<std::string>{c.set});
        const CameraSet& set = Set(c.set);
        EXPECT_EQ(switcher->cameraSets[switcher->currentCameraSetIndex].name, c.set);
        EXPECT_EQ(Filmed(), set.playerZoomOutCamera.get());
        EXPECT_EQ(set.playerZoomOutCamera->follow(), follow);
        EXPECT_EQ(set.playerZoomOutCamera->lookAt(), lookAt);
        EXPECT_FALSE(On(set.playerZoomInCamera));
    }
}

TEST_F(CameraSwitcherTest, ANameOrIndexThatMatchesNoSetChangesNothing) {
    LogCapture log;
    CameraSwitcher::SetCameraSet("4:5");
    // Names must match in full, including case and spaces: neither "default" nor "4:5 " with its
    // trailing space finds a set.
    for (const std::string name : {"Missing", "default", "4:5 ", ""}) CameraSwitcher::SetCameraSet(name);
    CameraSwitcher::SetCameraSet(7);
    // The indices run from 0 to 3, so 7 and -1 miss on either side.
    CameraSwitcher::SetCameraSet(-1);

    EXPECT_EQ(ContainersOn(), std::vector<std::string>{"4:5"});
    EXPECT_EQ(switcher->currentCameraSetIndex, 2);
    EXPECT_TRUE(log.HasSubstring("No camera set 7"));
    // Default here means the table view of the picked layout, not the set named Default: 4:5 is
    // still picked, so its shot comes on.
    CameraSwitcher::SwitchToDefault();
    EXPECT_TRUE(On(Set("4:5").playerZoomOutCamera));
    EXPECT_FALSE(On(Set("Default").playerZoomOutCamera));
}

TEST_F(CameraSwitcherTest, TargetsGoToEveryTableShotAndNoPlayerShot) {
    CameraSwitcher::SetTarget(follow, lookAt);
    for (const CameraSet& s : switcher->cameraSets) {
        SCOPED_TRACE(s.name);
        // Player shots stay without a target here because ZoomInOnPlayer aims them when it is
        // given a player.
        EXPECT_EQ(s.playerZoomInCamera->follow(), nullptr);
        EXPECT_EQ(s.playerZoomInCamera->lookAt(), nullptr);
        if (!s.playerZoomOutCamera) continue;
        EXPECT_EQ(s.playerZoomOutCamera->follow(), follow);
        EXPECT_EQ(s.playerZoomOutCamera->lookAt(), lookAt);
    }
    // A layout without a table shot is still chosen; there is just no table view to turn on.
    CameraSwitcher::SetCameraSet("Close");
    CameraSwitcher::SwitchToDefault();
    EXPECT_EQ(ContainersOn(), std::vector<std::string>{"Close"});
    // Close has no table shot and its player shot is still off, which leaves the brain nothing to
    // film through.
    EXPECT_EQ(Filmed(), nullptr);
}

TEST_F(CameraSwitcherTest, ZoomingInOnAPlayerAndOutAgainReturnsToTheTable) {
    CameraSwitcher::SetCameraSet("Default");
    CameraSwitcher::SetTarget(follow, lookAt);
    CameraSwitcher::SwitchToDefault();
    const CameraSet& set = Set("Default");
    GameObject& player = world.CreateObject("Player");

    CameraSwitcher::ZoomInOnPlayer(player);
    EXPECT_EQ(Filmed(), set.playerZoomInCamera.get());
    // The shot is aimed at the very player passed in, and the table shot goes off in the same
    // call.
    EXPECT_EQ(set.playerZoomInCamera->lookAt(), &player.transform());
    EXPECT_FALSE(On(set.playerZoomOutCamera));

    // SwitchToDefault only ever adds the table view; the player shot is left on.
    CameraSwitcher::SwitchToDefault();
    EXPECT_TRUE(On(set.playerZoomInCamera));
    // Zooming in again turns the table shot back off, so the checks below show what
    // SwitchToZoomOut does and not what SwitchToDefault left behind.
    CameraSwitcher::ZoomInOnPlayer(player);

    CameraSwitcher::SwitchToZoomOut();
    EXPECT_EQ(Filmed(), set.playerZoomOutCamera.get());
    EXPECT_FALSE(On(set.playerZoomInCamera));
}

TEST_F(CameraSwitcherTest, AtTheFinishTheTableViewWaitsForTheNextLevel) {
    CameraSwitcher::SetCameraSet("1v1");
    // While this flag is set SwitchToDefault leaves the table shot alone, even with a layout
    // picked.
    switcher->isAtFinish = true;
    CameraSwitcher::SwitchToDefault();
    EXPECT_FALSE(On(Set("1v1").playerZoomOutCamera));

    CameraSwitcher::ResetForLevel();
    EXPECT_FALSE(switcher->isAtFinish);
    // ResetForLevel turns the table view on itself once the flag is cleared; no further
    // SwitchToDefault is needed.
    EXPECT_TRUE(On(Set("1v1").playerZoomOutCamera));
}

TEST_F(CameraSwitcherTest, WithoutTheSwitcherTheOperationsDoNothing) {
    world.Destroy(switcher->gameObject());
    // The frame gives the destruction time to take effect before Instance is expected to be null.
    world.Step(1.0 / 60);
    ASSERT_EQ(CameraSwitcher::Instance(), nullptr);
    GameObject& player = world.CreateObject("Player");
    // From here on there is nothing to compare: the test passes if every operation, with both
    // forms of SetCameraSet, returns without a switcher to act on.
    CameraSwitcher::SetCameraSet("Default");
    CameraSwitcher::SetCameraSet(0);
    CameraSwitcher::SetTarget(follow, lookAt);
    CameraSwitcher::SwitchToDefault();
    CameraSwitcher::ZoomInOnPlayer(player);
    CameraSwitcher::SwitchToZoomOut();
    CameraSwitcher::ResetForLevel();
    world.Step(1.0 / 60);
}

}  // namespace
}  // namespace zorbel
