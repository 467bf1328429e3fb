/*
 * Taps, presses and page switches are run against a keyboard built in code, and the resulting
 * events, text boxes and visible rows are compared with expected lists. A tap goes from
 * Button::Click through the handler that AddKey subscribes into the key's AddLetter, DeleteLetter
 * or SubmitWord. Its effect is then read in two places: the events list, filled by the handlers
 * from SetUp, and the boxes of a GameManager when the test has created one. The page tests use a
 * second fixture, which builds a new KeyboardController for each case and lists the rows that are
 * still switched on.
 */
#include "players/KeyboardController.hpp"

#include "platform/scene/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "players/GameManager.hpp"
#include "players/KeyboardButtonController.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace zorbel {
namespace {

// A keyboard with one row of keys wired as a layout wires them, and a record of its three events.
class KeyboardFixture : public ::testing::Test {
protected:
    // Picks both the call a tap makes and, in AddKey, the text field that receives the label.
    enum class Action { Letter, Delete, Submit };

    void SetUp() override {
        root = &world.CreateObject("Keyboard");
        keyboard = &root->AddComponent<KeyboardController>();
        row = &world.CreateObject("Row", &root->transform());
        // The three handlers append to one list, so a test checks the order across events as well
        // as their number. The "key " prefix keeps typed text apart from actions: a typed "delete"
        // is recorded as "key delete".
        keyboard->OnKeyPressed.Subscribe(root->token(), [this](const std::string& k) { events.push_back("key " + k); });
        keyboard->OnDelete.Subscribe(root->token(), [this] { events.push_back("delete"); });
        keyboard->OnSubmit.Subscribe(root->token(), [this] { events.push_back("submit"); });
    }

    /// A key on `parent` whose button is wired to `action`; action keys carry their label as action text.
    KeyboardButtonController& AddKey(const std::string& label, Action action, GameObject* parent = nullptr,
                                     bool wired = true) {
        // A null parent means the default row, so SetUp must have created `row` before a key is
        // added.
        GameObject& object = world.CreateObject("Key " + label, &(parent ? parent : row)->transform());
        GameObject& labelObject = world.CreateObject("Label", &object.transform());
        Text& text = labelObject.AddComponent<Text>();
        text.SetText(label);
        auto& key = object.AddComponent<KeyboardButtonController>();
        // An unwired key keeps its default keyboardController, which lets a test separate the path
        // to the demo from the path to the keyboard.
        if (wired) key.keyboardController = keyboard;
        (action == Action::Letter ? key.containerText : key.containerActionText) = text;
        Button& button = object.AddComponent<Button>();
        // `key` refers to the component itself, so the captured reference outlives AddKey.
        // `action` is a parameter and must be copied, because the click comes after the function
        // has returned.
        button.onClick.Subscribe(key.token(), [&key, action] {
            if (action == Action::Letter) key.AddLetter();
            if (action == Action::Delete) key.DeleteLetter();
            if (action == Action::Submit) key.SubmitWord();
        });
        return key;
    }

    // ASSERT_TRUE needs a function that returns void. On failure it leaves Tap alone; the calling
    // test carries on with its next line.
    static void Tap(KeyboardButtonController& key) { ASSERT_TRUE(key.GetComponent<Button>()->Click()); }

    World world;
    GameObject* root = nullptr;
    GameObject* row = nullptr;
    KeyboardController* keyboard = nullptr;
    std::vector<std::string> events;
};

TEST_F(KeyboardFixture, TapsReachTheKeyboardEventsAndTheDemoBoxes) {
    GameObject& demoObject = world.CreateObject("Demo");
    GameManager& demo = demoObject.AddComponent<GameManager>();
    Text& textBox = world.CreateObject("TextBox").AddComponent<Text>();
    Text& printBox = world.CreateObject("PrintBox").AddComponent<Text>();
    // Both boxes start filled, so finding them empty after the step proves that the demo cleared
    // them.
    textBox.SetText("left over");
    printBox.SetText("left over");
    demo.textBox = textBox;
    demo.printBox = printBox;
    KeyboardButtonController& q = AddKey("q", Action::Letter);
    KeyboardButtonController& u = AddKey("u", Action::Letter);
    KeyboardButtonController& del = AddKey("Delete", Action::Delete);
    KeyboardButtonController& enter = AddKey("Enter", Action::Submit);
    KeyboardButtonController& loose = AddKey("z", Action::Letter, nullptr, /*wired=*/false);
    // The taps must come after this step: it is expected to empty the boxes, and Instance() is
    // checked once it has run.
    world.Step(1.0 / 60);
    ASSERT_EQ(GameManager::Instance(), &demo);
    EXPECT_EQ(textBox.text(), "");
    EXPECT_EQ(printBox.text(), "");

    // The box goes q, qu, quu, back to qu on the delete, and ends as quz.
    for (KeyboardButtonController* key : {&q, &u, &u, &del, &loose}) Tap(*key);
    EXPECT_EQ(textBox.text(), "quz");
    Tap(enter);

    // The key without a keyboard still feeds the demo, but raises nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"key q", "key u", "key u", "delete", "submit"}));
    // Submitting moves the word: the print box receives it and the text box is left empty for the
    // next one.
    EXPECT_EQ(printBox.text(), "quz");
    EXPECT_EQ(textBox.text(), "");
}

TEST_F(KeyboardFixture, TapsWithoutADemoOnlyRaiseTheEvents) {
    KeyboardButtonController& a = AddKey("a", Action::Letter);
    world.Step(1.0 / 60);
    // Confirms the premise of the test. An instance still registered from an earlier test's world
    // would stop it here.
    ASSERT_EQ(GameManager::Instance(), nullptr);
    Tap(a);
    EXPECT_EQ(events, (std::vector<std::string>{"key a"}));
}

// Calls the component directly in a bare world that is never stepped, so the methods have to work
// before the first frame.
TEST(GameManagerTest, DeletesWholeCharactersAndStopsWhenEmpty) {
    World world;
    GameManager& demo = world.CreateObject("Demo").AddComponent<GameManager>();
    Text& textBox = world.CreateObject("TextBox").AddComponent<Text>();
    demo.textBox = textBox;
    demo.AddLetter("a");
    demo.AddLetter("\xC3\xA9");  // é, two bytes
    // Removing a single byte would leave "a" followed by a lone 0xC3, so the comparison with "a"
    // requires both bytes to go.
    demo.DeleteLetter();
    EXPECT_EQ(textBox.text(), "a");
    // The first of these two calls removes the "a"; the second runs on an empty box and must leave
    // it empty.
    demo.DeleteLetter();
    demo.DeleteLetter();
    EXPECT_EQ(textBox.text(), "");
    demo.SubmitWord();  // no print box: nothing to copy into, and no crash
    EXPECT_EQ(textBox.text(), "");
}

TEST_F(KeyboardFixture, PressKeyTurnsTheActionLabelsIntoTheirEvents) {
    // No key objects exist here, so the mapping from label to event has to be the keyboard's own
    // and not that of a button handler.
    for (const char* key : {"a", "Enter", "Delete", "enter", "DELETE", "Backspace"}) keyboard->PressKey(key);
    // Only the exact labels of the two action keys act; anything else is typed as it stands.
    EXPECT_EQ(events, (std::vector<std::string>{"key a", "submit", "delete", "key enter", "key DELETE",
                                                "key Backspace"}));
}

TEST_F(KeyboardFixture, FindKeyLooksOnShownRowsOnly) {
    KeyboardButtonController& first = AddKey("q", Action::Letter);
    // A second key with the same label on the same row: the search must return the one added
    // first.
    AddKey("q", Action::Letter);
    // This label is stored in containerActionText, so finding it means that the search reads the
    // action text as well as the letter text.
    KeyboardButtonController& enter = AddKey("Enter", Action::Submit);
    GameObject& hiddenRow = world.CreateObject("Hidden", &root->transform());
    AddKey("x", Action::Letter, &hiddenRow);
    // The row alone is switched off; the key on it stays active itself. The search therefore has
    // to respect the state of the parent.
    hiddenRow.SetActive(false);

    EXPECT_EQ(keyboard->FindKey("q"), &first);
    EXPECT_EQ(keyboard->FindKey("Enter"), &enter);
    EXPECT_EQ(keyboard->FindKey("x"), nullptr);
    // An empty label matches nothing, although a letter key has no action text and an action key
    // no letter text.
    EXPECT_EQ(keyboard->FindKey(""), nullptr);
    // The same "q" that was found above must now be missed, so the answer follows the rows as they
    // are at the time of the call.
    row->SetActive(false);
    EXPECT_EQ(keyboard->FindKey("q"), nullptr);
}

TEST_F(KeyboardFixture, ActionTextColourAlsoColoursTheIcon) {
    KeyboardButtonController& enter = AddKey("Enter", Action::Submit);
    Image& icon = world.CreateObject("Icon", &enter.transform()).AddComponent<Image>();
    // AddKey gives an action key no letter text, so one is added to show that its colour is left
    // alone.
    Text& label = world.CreateObject("Letter", &enter.transform()).AddComponent<Text>();
    enter.containerIcon = icon;
    enter.containerText = label;
    const Color red{1, 0, 0, 1};
    enter.SetContainerActionTextColor(red);
    EXPECT_EQ(icon.color(), red);
    EXPECT_EQ(enter.containerActionText->color(), red);
    EXPECT_NE(label.color(), red);
}

// Every row and action key of a full layout, by field name.
class LayoutSwitchTest : public ::testing::Test {
protected:
    /// A fresh keyboard with every row shown.
    void Build() {
        // Earlier keyboards stay in the world, but clearing the map means that Shown() reports on
        // the newest one.
        objects.clear();
        keyboard = &world.CreateObject("Keyboard").AddComponent<KeyboardController>();
        // Maps a name to the address of the keyboard's own reference field, so one loop can create
        // the row, fill the field and record the object under the name the expectations use.
        const std::map<std::string, Ref<GameObject>*> fields{
            {"smallAlphaRow1", &keyboard->smallAlphaRow1},     {"smallAlphaRow2", &keyboard->smallAlphaRow2},
            {"smallAlphaRow3", &keyboard->smallAlphaRow3},     {"capitalAlphaRow1", &keyboard->capitalAlphaRow1},
            {"capitalAlphaRow2", &keyboard->capitalAlphaRow2}, {"capitalAlphaRow3", &keyboard->capitalAlphaRow3},
            {"numbers", &keyboard->numbers},                   {"splCharsNum1", &keyboard->splCharsNum1},
            {"splCharsNum2", &keyboard->splCharsNum2},         {"splChars1", &keyboard->splChars1},
            {"splChars2", &keyboard->splChars2},               {"actionNumbers", &keyboard->actionNumbers},
            {"actionCapitalLetters", &keyboard->actionCapitalLetters},
            {"actionSmallLetters", &keyboard->actionSmallLetters}};
        for (const auto& [name, field] : fields) {
            GameObject& o = world.CreateObject(name, &keyboard->transform());
            *field = o;
            objects[name] = &o;
        }
    }

    // The whole list is compared, so a row left on by mistake fails just as a missing one does.
    // Expected lists must be written in name order, with the action keys first.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& [name, o] : objects)
            if (o->activeSelf()) out.push_back(name);
        return out;
    }

    World world;
    KeyboardController* keyboard = nullptr;
    std::map<std::string, GameObject*> objects;  // sorted by name, as Shown() lists them
};

TEST_F(LayoutSwitchTest, EachPageShowsItsRowsAndTheWayBack) {
    enum Op { small, capital, num, spl };
    struct Case {
        const char* name;
        std::vector<Op> ops;
        std::vector<std::string> shown;
        // Digits and symbols do not change this value: it keeps the letter page used before them.
        // It agrees with the way back, true with actionSmallLetters and false with
        // actionCapitalLetters.
        bool smallShown;
    };
    const std::vector<Case> cases{
        {"small", {capital, small}, {"actionNumbers", "smallAlphaRow1", "smallAlphaRow2", "smallAlphaRow3"}, true},
        {"capital",
         {capital},
         {"actionNumbers", "capitalAlphaRow1", "capitalAlphaRow2", "capitalAlphaRow3"},
         false},
        {"digits after capitals",
         {capital, num},
         {"actionCapitalLetters", "numbers", "splCharsNum1", "splCharsNum2"},
         false},
        {"digits after small", {small, num}, {"actionSmallLetters", "numbers", "splCharsNum1", "splCharsNum2"}, true},
        {"second page on a fresh keyboard", {spl}, {"actionSmallLetters", "numbers", "splChars1", "splChars2"}, true},
        {"second page after capitals and digits",
         {capital, num, spl},
         {"actionCapitalLetters", "numbers", "splChars1", "splChars2"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a new keyboard, the hidden rows and the remembered letter page would carry over
        // from the case before.
        Build();
        for (Op op : c.ops) {
            if (op == small) keyboard->ShowSmallLetters();
            if (op == capital) keyboard->ShowCapitalLetters();
            if (op == num) keyboard->ShowSpecialCharsNum();
            if (op == spl) keyboard->ShowSpecialChars();
        }
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(keyboard->isSmallLettersShown(), c.smallShown);
    }
}

}  // namespace
}  // namespace zorbel
