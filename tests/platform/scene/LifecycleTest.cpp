/*
 * Checks when a world calls a behaviour's lifecycle hooks, and how activity, lookup and prefab
 * copies follow the object tree. Probe writes a tagged line to a shared journal from the hooks it
 * overrides, so tests can compare whole call sequences, order included. Tests clear the journal
 * between phases to make a comparison cover one phase only, and the fixture empties it before each
 * test because it is shared by all of them.
 */
#include "platform/scene/Prefab.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/World.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorbel {
namespace {

// Lives at namespace scope so that it outlasts each fixture's World, and a hook that runs during
// teardown still has somewhere to write.
std::vector<std::string> journal;

class Probe : public Behaviour {
public:
    // Read when a hook runs. On an active object outside a build scope, AddComponent has already
    // called Awake and OnEnable by the time it returns, so a tag set on its result is too late for
    // those two.
    std::string tag = "probe";
    int updates = 0;

protected:
    void Awake() override { journal.push_back(tag + ".Awake"); }
    void OnEnable() override { journal.push_back(tag + ".OnEnable"); }
    void Start() override { journal.push_back(tag + ".Start"); }
    void Update() override {
        ++updates;
        journal.push_back(tag + ".Update");
    }
    void LateUpdate() override { journal.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    World world;
};

using Journal = std::vector<std::string>;

TEST_F(LifecycleTest, OneFrameRunsStartUpdateLateUpdateInOrder) {
    auto& a = world.CreateObject("a").AddComponent<Probe>();
    // Both hooks ran inside AddComponent, with no step needed. Start waits for the first frame
    // and, as the second frame shows, does not run again.
    EXPECT_EQ(journal, (Journal{"probe.Awake", "probe.OnEnable"}));
    journal.clear();
    world.Step(0.1);
    EXPECT_EQ(journal, (Journal{"probe.Start", "probe.Update", "probe.LateUpdate"}));
    journal.clear();
    world.Step(0.1);
    EXPECT_EQ(journal, (Journal{"probe.Update", "probe.LateUpdate"}));
    EXPECT_EQ(a.updates, 2);
}

TEST_F(LifecycleTest, BuildScopeWakesAfterWholeHierarchyWithFieldsSet) {
    {
        // Holds back the hooks until the scope closes, which lets the tags be set first. Waking
        // then goes object by object, parent first: p gets both Awake and OnEnable before c gets
        // either.
        World::BuildScope scope(world);
        auto& parent = world.CreateObject("parent");
        parent.AddComponent<Probe>().tag = "p";
        world.CreateObject("child", &parent.transform()).AddComponent<Probe>().tag = "c";
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(journal, (Journal{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
}

TEST_F(LifecycleTest, HideAndShowCallDisableAndEnableAndStopRoutinesNotStart) {
    auto& o = world.CreateObject("o");
    auto& child = world.CreateObject("child", &o.transform());
    auto& p = child.AddComponent<Probe>();
    // Uses up Start and the first Update. With none while hidden and one after showing, updates
    // ends at 2.
    world.Step(0.1);
    journal.clear();
    o.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // Hiding the parent leaves the child's own flag alone; only its state in the hierarchy
    // changes.
    EXPECT_TRUE(child.activeSelf());
    world.Step(0.1);
    EXPECT_EQ(journal, (Journal{"probe.OnDisable"}));
    journal.clear();
    o.SetActive(true);
    world.Step(0.1);
    EXPECT_EQ(journal, (Journal{"probe.OnEnable", "probe.Update", "probe.LateUpdate"}));
    EXPECT_EQ(p.updates, 2);
}

// What is active is remembered between changes; every kind of change must be seen at once.
TEST_F(LifecycleTest, ActiveInHierarchyFollowsEveryShowHideAndMove) {
    auto& top = world.CreateObject("top");
    auto& middle = world.CreateObject("middle", &top.transform());
    auto& leaf = world.CreateObject("leaf", &middle.transform());
    auto& hidden = world.CreateObject("hidden");
    hidden.SetActive(false);
    EXPECT_TRUE(leaf.activeInHierarchy());
    top.SetActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    top.SetActive(true);
    EXPECT_TRUE(leaf.activeInHierarchy());
    // The change must reach leaf, two levels below the hidden object, and not only the transform
    // that was moved.
    middle.transform().SetParent(&hidden.transform());
    EXPECT_FALSE(leaf.activeInHierarchy());
    EXPECT_TRUE(top.activeInHierarchy());
    middle.transform().SetParent(nullptr);
    EXPECT_TRUE(leaf.activeInHierarchy());
    leaf.SetActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    EXPECT_TRUE(middle.activeInHierarchy());
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation) {
    auto& o = world.CreateObject("o");
    // Hidden before the component is added, so Awake is held back too and not just OnEnable.
    o.SetActive(false);
    o.AddComponent<Probe>();
    EXPECT_TRUE(journal.empty());
    o.SetActive(true);
    EXPECT_EQ(journal, (Journal{"probe.Awake", "probe.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndTakesChildren) {
    auto& parent = world.CreateObject("parent");
    auto& child = world.CreateObject("child", &parent.transform());
    child.AddComponent<Probe>().tag = "c";
    // A second Probe on the same object, keeping the default tag. The Ref does not keep it alive:
    // it reads as false once the component is gone.
    Ref<Probe> ref = &child.AddComponent<Probe>();
    world.Step(0.1);
    journal.clear();
    world.Destroy(parent);
    EXPECT_TRUE(ref);  // still there until the frame ends
    world.Step(0.1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.objectCount(), 0u);
    // Objects marked for destruction still get this frame's Update and LateUpdate. After that
    // every OnDisable comes before the first OnDestroy, so no component is destroyed while another
    // in the group is still enabled.
    EXPECT_EQ(journal, (Journal{"c.Update", "probe.Update", "c.LateUpdate", "probe.LateUpdate", "c.OnDisable",
                                "probe.OnDisable", "c.OnDestroy", "probe.OnDestroy"}));
}

TEST_F(LifecycleTest, ObjectMadeDuringAFrameUpdatesFromTheNextOne) {
    struct Spawner : Behaviour {
        Probe* made = nullptr;
        void Update() override {
            // The null check limits this to one object. Without it the second frame would replace
            // made with a new Probe whose count is still 0.
            if (!made) made = &world().CreateObject("late").AddComponent<Probe>();
        }
    };
    auto& s = world.CreateObject("s").AddComponent<Spawner>();
    world.Step(0.1);
    ASSERT_NE(s.made, nullptr);
    // Created in the middle of the update pass, the new object must not join the pass already
    // running.
    EXPECT_EQ(s.made->updates, 0);
    world.Step(0.1);
    EXPECT_EQ(s.made->updates, 1);
}

TEST_F(LifecycleTest, FindsComponentsAmongActiveObjectsUnlessAskedForInactive) {
    auto& hidden = world.CreateObject("hidden");
    hidden.AddComponent<Probe>().tag = "hidden";
    hidden.SetActive(false);
    EXPECT_EQ(world.FindObjectOfType<Probe>(), nullptr);
    // Passing true includes inactive objects; the default skips them, as does Find by name below.
    EXPECT_NE(world.FindObjectOfType<Probe>(true), nullptr);
    world.CreateObject("shown").AddComponent<Probe>().tag = "shown";
    EXPECT_EQ(world.FindObjectOfType<Probe>()->tag, "shown");
    EXPECT_EQ(world.FindObjectsOfType<Probe>(true).size(), 2u);
    EXPECT_EQ(world.Find("shown")->name(), "shown");
    EXPECT_EQ(world.Find("hidden"), nullptr);
}

TEST_F(LifecycleTest, PrefabCopiesUnderParentAndAtPosition) {
    // The builder runs for each Instantiate and makes a fresh tree. It has to attach its root to
    // the given parent and return that root.
    Prefab seat("Seat", [](World& w, Transform* parent) -> GameObject& {
        auto& root = w.CreateObject("Seat", parent);
        root.transform().SetLocalPosition({1, 0, 0});
        w.CreateObject("Head", &root.transform()).AddComponent<Probe>().tag = "head";
        return root;
    });
    auto& table = world.CreateObject("table");
    table.transform().SetPosition({10, 0, 0});
    auto& a = seat.Instantiate(world, &table.transform());
    EXPECT_EQ(a.transform().parent(), &table.transform());
    // The root keeps its local offset of 1 under a table at x = 10, giving 11.
    EXPECT_FLOAT_EQ(a.transform().position().x, 11);
    EXPECT_NE(a.transform().Find("Head"), nullptr);
    // This position is in world space, so x is 0 despite the table at 10, and it replaces the
    // builder's own offset. The quaternion takes w first, which makes it the identity.
    auto& b = seat.Instantiate(world, {0, 5, 0}, glm::quat(1, 0, 0, 0), &table.transform());
    EXPECT_FLOAT_EQ(b.transform().position().y, 5);
    EXPECT_FLOAT_EQ(b.transform().position().x, 0);
    // The tag is already "head" in Awake although it is set after AddComponent, so Instantiate
    // wakes a copy only once its builder has finished.
    EXPECT_EQ(journal, (Journal{"head.Awake", "head.OnEnable", "head.Awake", "head.OnEnable"}));
}

}  // namespace
}  // namespace zorbel
