#include "layouts/MainSceneBuilder.hpp"

#include "layouts/ScreenLook.hpp"

#include "flow/ApplicationSettings.hpp"
#include "flow/CurrencyLabel.hpp"
#include "flow/CurrencyStorage.hpp"
#include "flow/DailyTable.hpp"
#include "flow/GameStates.hpp"
#include "flow/Haptics.hpp"
#include "flow/LevelLoader.hpp"
#include "flow/LevelLoaderDebugMenu.hpp"
#include "flow/ScoreManager.hpp"
#include "flow/SoundEffects.hpp"
#include "layouts/GameSounds.hpp"
#include "layouts/LevelConnections.hpp"
#include "layouts/SetLevelReferences.hpp"
#include "layouts/SoundConnections.hpp"
#include "layouts/TurnSounds.hpp"
#include "screens/SettingsMenu.hpp"
#include "screens/ChestCoinCountLabel.hpp"
#include "screens/ChestCoinCountSpawner.hpp"
#include "screens/ClockHold.hpp"
#include "screens/VFXTemplates.hpp"
#include "layouts/EffectTemplates.hpp"
#include "layouts/ScreenMarks.hpp"
#include "layouts/TableFraming.hpp"
#include "screens/BombTimer.hpp"
#include "game/FakeFlags.hpp"
#include "game/GameSettings.hpp"
#include "game/PlayerColors.hpp"
#include "screens/RoundStartLabel.hpp"
#include "screens/StartGameCountdown.hpp"
#include "screens/WordRuleLabel.hpp"
#include "layouts/KeyboardBuilder.hpp"
#include "layouts/MainSceneValues.hpp"
#include "platform/camera/Camera.hpp"
#include "platform/camera/CameraBrain.hpp"
#include "platform/camera/VirtualCamera.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Shadow.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/VerticalList.hpp"
#include "players/CustomInput.hpp"
#include "players/KeyboardController.hpp"
#include "players/KeyboardInput.hpp"
#include "players/SpeechBubble.hpp"
#include "players/UIColorSwitcher.hpp"
#include "players/UIColors.hpp"
#include "screens/CameraSwitcher.hpp"
#include "screens/DailyCard.hpp"
#include "screens/FinishMenu.hpp"
#include "screens/LevelOutcome.hpp"
#include "screens/StatsPanel.hpp"
#include "screens/TurnReview.hpp"
#include "screens/TurnSuggestions.hpp"
#include "screens/LookingForOpponents.hpp"
#include "screens/LookingForOpponentsRow.hpp"
#include "screens/FinishBalance.hpp"
#include "screens/PlayerCoinsLabel.hpp"
#include "screens/ScoreLerp.hpp"
#include "screens/StartScreen.hpp"
#include "screens/SwipeToStart.hpp"
#include "screens/TournamentEndScreen.hpp"
#include "screens/UILevelProgressBar.hpp"
#include "screens/UIManager.hpp"
#include "words/ZorbelDictionary.hpp"

#include <functional>

namespace zorbel {
namespace {

GameObject& Panel(World& w, Transform& parent, const char* name, bool shown) {
    GameObject& panel = w.CreateObject(name, &parent);
    panel.AddComponent<RectTransform>().SetSize({1080, 1920});
    panel.SetActive(shown);
    return panel;
}

Button& AddButton(World& w, Transform& parent, const char* name, const char* label, std::function<void()> onClick) {
    GameObject& object = w.CreateObject(name, &parent);
    object.AddComponent<RectTransform>().SetSize({400, 120});
    GameObject& text = w.CreateObject("Label", &object.transform());
    text.AddComponent<Text>().SetText(label);
    auto& button = object.AddComponent<Button>();
    button.onClick.Subscribe(object.token(), std::move(onClick));
    return button;
}

// A switch of the menu: a button with its check mark, shown while the switch is on.
Ref<GameObject> AddSwitch(World& w, Transform& menu, const char* name, const char* label, std::function<void()> onClick) {
    Button& button = AddButton(w, menu, name, label, std::move(onClick));
    return w.CreateObject("Check", &button.transform());
}

Text& AddText(World& w, Transform& parent, const char* name);

void BuildStatsPanel(World& w, GameObject& canvas, SettingsMenu& settings) {
    GameObject& panel = Panel(w, canvas.transform(), "StatsPanel", false);
    auto& stats = panel.AddComponent<StatsPanel>();
    AddText(w, panel.transform(), "Title").SetText("YOUR STATS");
    stats.wordsLabel = AddText(w, panel.transform(), "Words");
    stats.longestLabel = AddText(w, panel.transform(), "Longest");
    stats.fastestLabel = AddText(w, panel.transform(), "Fastest");
    stats.lettersLabel = AddText(w, panel.transform(), "Letters");
    Ref<StatsPanel> s(stats);
    AddButton(w, panel.transform(), "StatsCloseButton", "CLOSE", [s] { if (s) s->Close(); });
    settings.statsPanel = panel;
}

void BuildSettingsMenu(World& w, GameObject& canvas, UIManager& ui) {
    Ref<UIManager> manager(ui);
    GameObject& menu = Panel(w, canvas.transform(), "SettingsMenu", false);
    auto& settings = menu.AddComponent<SettingsMenu>();
    // A timed turn must not run out behind the menu.
    menu.AddComponent<ClockHold>();
    Ref<SettingsMenu> s(settings);
    Transform& m = menu.transform();
    settings.soundCheck = AddSwitch(w, m, "SoundButton", "SOUND", [s] { if (s) s->ToggleSound(); });
    settings.vibrationCheck = AddSwitch(w, m, "VibrationButton", "VIBRATION", [s] { if (s) s->ToggleVibration(); });
    using Access = SettingsManager::Access;
    const std::pair<const char*, const char*> access[] = {{"MoreTimeButton", "MORE TIME"},
                                                          {"ReducedMotionButton", "REDUCED MOTION"},
                                                          {"LargeTextButton", "LARGE TEXT"},
                                                          {"ColourSafeButton", "COLOUR-SAFE SEATS"}};
    for (std::size_t i = 0; i < settings.accessChecks.size(); ++i) {
        const Access a = SettingsManager::accessSwitches[i].access;
        settings.accessChecks[i] = AddSwitch(w, m, access[i].first, access[i].second, [s, a] { if (s) s->ToggleAccess(a); });
    }
    settings.britishCheck = AddSwitch(w, m, "BritishButton", "ENGLISH (UK)", [s] { if (s) s->ToggleBritishEnglish(); });
    AddButton(w, m, "StatsButton", "STATS", [s] { if (s) s->OpenStats(); });
    settings.quitButton = AddButton(w, m, "QuitButton", "QUIT", [s] { if (s) s->QuitApplication(); }).gameObject();
    AddButton(w, m, "CloseButton", "CLOSE", [s] { if (s) s->CloseSettingsMenu(); });
    ui.settingsMenu = menu;
    ui.settingsMenuButton =
        AddButton(w, canvas.transform(), "SettingsButton", "SETTINGS",
                  [manager] { if (manager) manager->ToggleSettingsMenu(true); })
            .gameObject();
    // Over the menu, so that its close button is the one under the player's finger.
    BuildStatsPanel(w, canvas, settings);
}

Text& AddText(World& w, Transform& parent, const char* name) {
    GameObject& object = w.CreateObject(name, &parent);
    object.AddComponent<RectTransform>();
    return object.AddComponent<Text>();
}

// A coin and a number on a pill: the stored balance on the start screen and the finish panel.
Text& AddCoinPill(World& w, Transform& parent, const char* name) {
    GameObject& pill = w.CreateObject(name, &parent);
    pill.AddComponent<RectTransform>();
    GameObject& coin = w.CreateObject("Coin", &pill.transform());
    coin.AddComponent<RectTransform>();
    w.CreateObject("Face", &coin.transform()).AddComponent<RectTransform>();
    return AddText(w, pill.transform(), "Amount");
}

// The level waits behind this panel for the player's tap: anywhere on it (the touch area) or on
// its play button. Its row takes the buttons of further screens (MainSceneBuilder::AddStartButton).
GameObject& BuildStartPanel(World& w, GameObject& canvas, UIManager& ui) {
    Ref<UIManager> manager(ui);
    GameObject& start = Panel(w, canvas.transform(), "StartPanel", false);
    auto& screen = start.AddComponent<StartScreen>();
    GameObject& touch = w.CreateObject("TouchArea", &start.transform());
    touch.AddComponent<RectTransform>();
    touch.AddComponent<SwipeToStart>().uiManager = ui;
    GameObject& card = w.CreateObject("Card", &start.transform());
    card.AddComponent<RectTransform>();
    AddText(w, card.transform(), "Title").SetText("ZORBEL");
    screen.levelLabel = AddText(w, card.transform(), "Level");
    screen.kindLabel = AddText(w, card.transform(), "Kind");
    Text& balance = AddCoinPill(w, card.transform(), "Balance");
    balance.gameObject().transform().parent()->gameObject().AddComponent<CurrencyLabel>().currencyLabel = balance;
    GameObject& play = w.CreateObject("PlayHolder", &start.transform());
    play.AddComponent<RectTransform>();
    AddButton(w, play.transform(), "TapToStart", "TAP TO PLAY", [manager] { if (manager) manager->TapToStartPressed(); });
    screen.playButton = play.transform();
    GameObject& row = w.CreateObject("Buttons", &start.transform());
    row.AddComponent<RectTransform>();
    screen.buttonRow = row.transform();
    return start;
}

// The balance under the level's score: the coins a won level banks go in once its score has counted.
void BuildFinishBalance(World& w, GameObject& finish) {
    GameObject& object = w.CreateObject("Balance", &finish.transform());
    object.AddComponent<RectTransform>();
    auto& shown = object.AddComponent<FinishBalance>();
    GameObject& holder = w.CreateObject("Holder", &object.transform());
    holder.AddComponent<RectTransform>();
    shown.holder = holder.transform();
    Text& amount = AddCoinPill(w, holder.transform(), "Pill");
    shown.balance = amount.gameObject().AddComponent<ScoreLerp>();
    shown.balance->lerpTime = 5;
    shown.gainLabel = AddText(w, holder.transform(), "Gain");
}

void BuildPanels(World& w, GameObject& canvas, UIManager& ui) {
    ui.loader = Panel(w, canvas.transform(), "Loader", false);
    ui.startContainer = BuildStartPanel(w, canvas, ui);
    ui.inGameContainer = Panel(w, canvas.transform(), "InGamePanel", false);
    GameObject& finish = Panel(w, canvas.transform(), "FinishPanel", false);
    auto& menu = finish.AddComponent<FinishMenu>();
    GameObject& score = w.CreateObject("ScoreHolder", &finish.transform());
    menu.scoreHolder = score.transform();
    menu.scoreLabel = w.CreateObject("Score", &score.transform()).AddComponent<Text>();
    // A table game's outcome over the score; a tournament's is on its end screen below.
    GameObject& outcome = w.CreateObject("Outcome", &finish.transform());
    auto& told = outcome.AddComponent<LevelOutcome>();
    told.wonContainer = w.CreateObject("Won", &outcome.transform());
    AddText(w, told.wonContainer->transform(), "Title").SetText("YOU WON!");
    told.lostContainer = w.CreateObject("Lost", &outcome.transform());
    AddText(w, told.lostContainer->transform(), "Title").SetText("BOOM! YOU LOST");
    told.suggestionLabel = AddText(w, outcome.transform(), "DidYouMean");
    told.suggestionLabel->gameObject().SetActive(false);
    told.reviewLabel = AddText(w, outcome.transform(), "Review");
    told.reviewLabel->gameObject().SetActive(false);
    GameObject& next = w.CreateObject("NextLevelHolder", &finish.transform());
    menu.nextLevelButtonHolder = next.transform();
    Ref<FinishMenu> finishMenu(menu);
    // A day's table has no next level: its one level comes round again, for practice.
    const char* nextLabel = w.services().Find<DailyTable>() ? "PLAY AGAIN" : "NEXT LEVEL";
    Button& nextButton = AddButton(w, next.transform(), "NextLevelButton", nextLabel,
                                   [finishMenu] { if (finishMenu) finishMenu->GoToNextLevel(); });
    // In the next-level button's holder, after it, so that it pops in with it and the panel's
    // first button stays the next-level one.
    told.nextLevelButton = nextButton.GetComponent<RectTransform>();
    told.tryAgainButton = AddButton(w, next.transform(), "TryAgainButton", "TRY AGAIN", [] { LevelOutcome::TryAgain(); })
                              .gameObject();
    told.tryAgainButton->SetActive(false);
    BuildFinishBalance(w, finish);
    ui.finishGameContainer = finish;
    GameObject& debug = Panel(w, canvas.transform(), "DebugLevels", false);
    debug.AddComponent<LevelLoaderDebugMenu>().container = debug.transform();
    ui.debugLevels = debug;
    BuildSettingsMenu(w, canvas, ui);
}

KeyboardInput& BuildKeyboard(World& w, GameObject& canvas, UIManager& ui) {
    KeyboardBuilder::Keyboard keyboard = KeyboardBuilder::Build(w, canvas.transform());
    auto& input = canvas.AddComponent<KeyboardInput>();
    input.keyboardHolder = keyboard.container;
    GameObject& marks = w.CreateObject("Validation", &keyboard.container->transform());
    input.validateInputCorrect = w.CreateObject("Correct", &marks.transform());
    input.validateInputWrong = w.CreateObject("Wrong", &marks.transform());
    GameObject& message = w.CreateObject("Message", &marks.transform());
    message.AddComponent<RectTransform>();
    input.validationMessageContainer = message;
    input.validationMessage = AddText(w, message.transform(), "Text");
    // The demo's pointing hand, over the keys in the keyboard's own space; shown only while it taps.
    GameObject& hand = w.CreateObject("TutorialHand", &keyboard.container->transform());
    input.tutorialHand = hand.AddComponent<RectTransform>();
    input.tutorialHand->SetAnchoredPosition({0, -260});
    GameObject& handScale = w.CreateObject("Scale", &hand.transform());
    handScale.transform().SetLocalScale(glm::vec3(0));
    input.tutorialHandScale = handScale.transform();
    hand.SetActive(false);
    input.ListenTo(*keyboard.controller);
    ui.keyboardInput = input;
    ui.keyboardContainer = keyboard.container;
    return input;
}

// The in-game labels live on the in-game panel; the level wiring hands them each level's controller.
void BuildHud(World& w, UIManager& ui, SetLevelReferences& references) {
    Transform& panel = ui.inGameContainer->transform();
    // The label hides its container when it is enabled, so the container is a child: on the label's
    // own object, every showing would switch the label off and on again and wipe what it just said.
    GameObject& ruleObject = w.CreateObject("RuleLabel", &panel);
    auto& rule = ruleObject.AddComponent<WordRuleLabel>();
    GameObject& ruleContainer = w.CreateObject("Container", &ruleObject.transform());
    rule.container = ruleContainer;
    rule.label = AddText(w, ruleContainer.transform(), "Rule");
    references.wordRuleLabel = rule;

    // A chip of its own under the timer bar, not a second headline under the rule line.
    GameObject& roundObject = w.CreateObject("RoundStartLabel", &panel);
    auto& round = roundObject.AddComponent<RoundStartLabel>();
    round.format = "ROUND {0} \u00b7 {1} s";
    GameObject& chip = w.CreateObject("Chip", &roundObject.transform());
    chip.AddComponent<RectTransform>();
    chip.SetActive(false);
    round.chip = chip;
    round.label = AddText(w, chip.transform(), "Text");
    references.roundStartLabel = round;

    GameObject& countdownObject = w.CreateObject("StartGameCountdown", &panel);
    auto& countdown = countdownObject.AddComponent<StartGameCountdown>();
    GameObject& scale = w.CreateObject("Scale", &countdownObject.transform());
    countdown.scaleContainer = scale.transform();
    countdown.label = AddText(w, scale.transform(), "Count");
    references.startGameCountdown = countdown;

    GameObject& timerObject = w.CreateObject("BombTimer", &panel);
    auto& timer = timerObject.AddComponent<BombTimer>();
    // The bar as wide as the timer's own rectangle, which the bomb icon's place is measured on.
    constexpr glm::vec2 kBar{760, 34};
    timerObject.AddComponent<RectTransform>().SetSize(kBar);
    GameObject& bar = w.CreateObject("Bar", &timerObject.transform());
    bar.AddComponent<RectTransform>().SetSize(kBar);
    timer.container = bar;
    timer.fill = w.CreateObject("Fill", &bar.transform()).AddComponent<Image>();
    // The bar burns down from this round's turn length, on the scale of the longest turn, so the
    // rounds visibly shorten; the bomb sits where this round's fuse begins.
    timer.useglobalFillAmount = true;
    GameObject& track = w.CreateObject("IconTrack", &bar.transform());
    track.AddComponent<RectTransform>().SetAnchoredPosition({-kBar.x / 2, 0});
    timer.bombIcon = w.CreateObject("BombIcon", &track.transform()).AddComponent<RectTransform>();
    // Its raw fraction is a developer's aid, not a player's.
    if (w.application().isDebugBuild()) timer.label = AddText(w, bar.transform(), "Seconds");
    references.bombTimer = timer;

    GameObject& level = w.CreateObject("LevelProgress", &panel);
    auto& progress = level.AddComponent<UILevelProgressBar>();
    progress.fill = w.CreateObject("Fill", &level.transform()).AddComponent<Image>();
    progress.levelLabel = AddText(w, level.transform(), "Level");
    references.uiLevelProgressBar = progress;
    // The level score only moves when a game is won, so the HUD shows the player's own coins
    // instead, live; the level score counts up on the finish panel.
    GameObject& coins = w.CreateObject("PlayerCoins", &panel);
    coins.AddComponent<RectTransform>();
    GameObject& coin = w.CreateObject("Coin", &coins.transform());
    coin.AddComponent<RectTransform>();
    w.CreateObject("Face", &coin.transform()).AddComponent<RectTransform>();
    coins.AddComponent<PlayerCoinsLabel>().label = AddText(w, coins.transform(), "Amount");
    Text& caption = AddText(w, level.transform(), "Caption");
    caption.SetText("LEVEL");
    // The day's table is no level: its pill says TODAY (or the day) on its own.
    caption.gameObject().SetActive(!w.services().Find<DailyTable>());
}

Prefab BracketRow() {
    return Prefab("BracketRow", [](World& w, Transform* parent) -> GameObject& {
        GameObject& object = w.CreateObject("Row", parent);
        object.AddComponent<RectTransform>().SetSize({900, 80});
        auto& row = object.AddComponent<LookingForOpponentsRow>();
        row.rankLabel = AddText(w, object.transform(), "Rank");
        row.flag = w.CreateObject("Flag", &object.transform()).AddComponent<Image>();
        row.nameLabel = AddText(w, object.transform(), "Name");
        GameObject& score = w.CreateObject("Score", &object.transform());
        row.scoreContainer = score;
        row.score = AddText(w, score.transform(), "Value");
        row.border = w.CreateObject("Border", &object.transform()).AddComponent<Image>();
        row.lossIndicator = w.CreateObject("Lost", &object.transform());
        row.strikeThrough = w.CreateObject("StrikeThrough", &row.lossIndicator->transform()).AddComponent<Image>();
        row.lossGfx = {Ref<Graphic>(*row.nameLabel), Ref<Graphic>(*row.flag), Ref<Graphic>(*row.score)};
        ScreenLook::StyleBracketRow(w, object);
        return object;
    });
}

// The bracket overlay sits on the canvas over the panels: the tournament end screen shows it over
// the finish panel. That end screen is on the finish panel, after the finish menu, so that the panel's
// first button stays the next-level one. The caption heads a column with the rows, so that a short
// bracket stands in the middle of the screen with its caption just over it rather than far below.
void BuildBracketScreens(World& w, GameObject& canvas, UIManager& ui) {
    GameObject& root = w.CreateObject("LookingForOpponents", &canvas.transform());
    root.AddComponent<RectTransform>().SetSize({1080, 1920});
    auto& screen = root.AddComponent<LookingForOpponents>();
    Ref<LookingForOpponents> s(screen);
    Image& bg = w.CreateObject("Background", &root.transform()).AddComponent<Image>();
    bg.SetColor({0, 0, 0, 0.8f});
    bg.gameObject().SetActive(false);
    screen.bg = bg;
    GameObject& container = w.CreateObject("Container", &root.transform());
    container.transform().SetLocalScale(glm::vec3(0));
    screen.container = container.transform();
    GameObject& column = w.CreateObject("Column", &container.transform());
    column.AddComponent<RectTransform>();
    column.AddComponent<VerticalList>();
    GameObject& header = w.CreateObject("Header", &column.transform());
    header.AddComponent<RectTransform>();
    screen.roundWonContainer = w.CreateObject("RoundWon", &header.transform());
    screen.label = AddText(w, header.transform(), "Caption");
    GameObject& rows = w.CreateObject("Rows", &column.transform());
    rows.AddComponent<RectTransform>();
    rows.AddComponent<VerticalList>();
    screen.rowHolder = rows.transform();
    screen.rowTemplate = BracketRow();
    screen.continueButton =
        AddButton(w, container.transform(), "ContinueButton", "CONTINUE", [s] { if (s) s->Continue(); }).gameObject();
    ui.lookingForOpponents = screen;

    GameObject& end = w.CreateObject("TournamentEnd", &ui.finishGameContainer->transform());
    auto& endScreen = end.AddComponent<TournamentEndScreen>();
    endScreen.winContainer = w.CreateObject("Won", &end.transform());
    endScreen.loseContainer = w.CreateObject("Lost", &end.transform());
    endScreen.loseLabel = AddText(w, endScreen.loseContainer->transform(), "MadeItTo");
    // No score label of its own: the finish menu's score counts up on the same panel, and the end
    // screen writing the final value into that label first made a won tournament's score count twice.
    endScreen.lookingForOpponents = screen;
    GameObject& holder = w.CreateObject("ContinueHolder", &end.transform());
    endScreen.continueButton = holder.transform();
    Ref<TournamentEndScreen> e(endScreen);
    AddButton(w, holder.transform(), "PlayAgainButton", "PLAY AGAIN", [e] { if (e) e->Continue(); });
}

// The word being typed, over the seat whose turn it is; the seats reach it through the keyboard.
// It sits on the canvas itself, not on a panel: the seats still write to it while the finish
// panel is up, and its animations must be able to run then.
void BuildSpeechBubble(World& w, GameObject& canvas, KeyboardInput& input, SetLevelReferences& references) {
    GameObject& root = w.CreateObject("SpeechBubble", &canvas.transform());
    root.AddComponent<RectTransform>().SetSize({1080, 400});
    auto& bubble = root.AddComponent<SpeechBubble>();
    // What the bubble hides and shows is a child: the bubble itself stays awake between games.
    GameObject& body = w.CreateObject("Container", &root.transform());
    bubble.container = body.AddComponent<RectTransform>();
    // The box is the part that shrinks between rounds, so no empty box is left up; the pointer
    // under it shrinks with it.
    GameObject& scale = w.CreateObject("Scale", &body.transform());
    scale.AddComponent<RectTransform>();
    bubble.scaleContainer = scale.transform();
    GameObject& pointerRow = w.CreateObject("PointerRow", &scale.transform());
    // Over the pointer, so that only the pointer's point shows above the box's edge.
    w.CreateObject("Box", &scale.transform()).AddComponent<RectTransform>();
    bubble.inputLabel = AddText(w, scale.transform(), "Word");
    GameObject& length = w.CreateObject("WordLength", &scale.transform());
    bubble.wordLengthContainer = length;
    bubble.wordLengthLabel = AddText(w, length.transform(), "Count");
    bubble.playerIndicatorContainer = pointerRow.AddComponent<RectTransform>();
    bubble.playerIndicator = w.CreateObject("Pointer", &pointerRow.transform()).AddComponent<RectTransform>();
    input.speechBubble = bubble;
    references.speechBubble = bubble;
}

// The turn's colours: the rule line's text, and the bubble's box, word and count take the set
// whole; the count's badge takes the fill colour.
void BuildColorSwitchers(const MainSceneValues& values, GameObject& services, SetLevelReferences& references) {
    if (!values.uiColors) return;
    services.AddComponent<UIColors>().SetValues(*values.uiColors);
    if (WordRuleLabel* rule = references.wordRuleLabel.get()) {
        auto& switcher = rule->gameObject().AddComponent<UIColorSwitcher>();
        if (rule->label) switcher.objectsToSwitch.push_back(rule->label->gameObject());
        rule->colorSwitcher = switcher;
    }
    SpeechBubble* bubble = references.speechBubble.get();
    if (!bubble || !bubble->container || !bubble->inputLabel || !bubble->wordLengthContainer ||
        !bubble->wordLengthLabel)
        return;
    Transform* boxAt = bubble->scaleContainer ? bubble->scaleContainer->Find("Box") : nullptr;
    if (!boxAt) return;
    GameObject& box = boxAt->gameObject();
    // The bubble floats over the player's seat next to the keys and takes no taps itself, so a
    // tap on a key it overlaps reaches the key.
    box.AddComponent<Image>().SetRaycastTarget(false);
    box.AddComponent<Shadow>();
    bubble->wordLengthContainer->AddComponent<Image>().SetRaycastTarget(false);
    auto& switcher = bubble->gameObject().AddComponent<UIColorSwitcher>();
    switcher.objectsToSwitch = {box, bubble->inputLabel->gameObject(), bubble->wordLengthLabel->gameObject()};
    switcher.forceToFill = {bubble->wordLengthContainer};
    // The pointer is the box's tail, in the seat's own strong colour, as the badge is.
    if (bubble->playerIndicator) {
        bubble->playerIndicator->gameObject().AddComponent<Image>().SetRaycastTarget(false);
        switcher.forceToFill.push_back(bubble->playerIndicator->gameObject());
    }
    bubble->colorSwitcher = switcher;
}

// The main camera and the three camera sets a level may ask for by name.
void BuildCameras(World& w) {
    GameObject& eye = w.CreateObject("MainCamera");
    eye.AddComponent<Camera>().SetMainCamera(true);
    // A change of shot eases over 0.4 s rather than cutting: long enough to follow, short enough
    // that the explosion at a seat is on screen before its debris has settled.
    eye.AddComponent<CameraBrain>().SetBlendDuration(0.4f);
    GameObject& root = w.CreateObject("CameraSets");
    auto& switcher = root.AddComponent<CameraSwitcher>();
    root.AddComponent<TableFraming>();
    auto shot = [&w](GameObject& set, const std::string& name) {
        GameObject& o = w.CreateObject(name, &set.transform());
        auto& camera = o.AddComponent<VirtualCamera>();
        o.SetActive(false);
        return Ref<VirtualCamera>(camera);
    };
    for (const char* name : {"Default", "1v1", "4:5"}) {
        CameraSet set;
        set.name = name;
        GameObject& container = w.CreateObject(name, &root.transform());
        set.container = container;
        set.playerZoomInCamera = shot(container, std::string(name) + " player");
        set.playerZoomOutCamera = shot(container, std::string(name) + " table");
        // The table shot sits a little above the level's follow target, looking down on the
        // table, and its zoom is fitted to the seats at the table (TableFraming); the player shot
        // watches the seat from over the near side of the table.
        set.playerZoomOutCamera->SetFollowOffset({0, 1.5f, 0});
        set.playerZoomOutCamera->SetFieldOfView(50);
        set.playerZoomInCamera->transform().SetPosition({0, 4.5f, -5.5f});
        set.playerZoomInCamera->SetFieldOfView(32);
        switcher.cameraSets.push_back(set);
    }
}

// One count badge per chest, kept over the chest on the screen layer, under the bubble and the panels'
// buttons so that they are never covered by a count.
void BuildChestLabels(World& w, GameObject& canvas) {
    GameObject& root = w.CreateObject("ChestLabels", &canvas.transform());
    root.AddComponent<RectTransform>().SetSize({1080, 1920});
    auto& spawner = root.AddComponent<ChestCoinCountSpawner>();
    spawner.offset = {0, 44};
    spawner.chestLabelTemplate = Prefab("ChestLabel", [](World& world, Transform* parent) -> GameObject& {
        GameObject& badge = world.CreateObject("ChestLabel", parent);
        auto& label = badge.AddComponent<ChestCoinCountLabel>();
        label.countLabel = ScreenMarks::ChestBadge(world, badge);
        return badge;
    });
    root.transform().SetSiblingIndex(0);
}

ZorbelDictionary& BuildServices(const MainSceneValues& values, World& w, GameObject& services) {
    services.AddComponent<ApplicationSettings>();
    services.AddComponent<GameSettings>().SetValues(values.gameSettings);
    services.AddComponent<FakeFlags>().sprites = values.flags;
    services.AddComponent<PlayerColors>().SetValues(values.playerColors);
    auto& dictionary = services.AddComponent<ZorbelDictionary>(w.store());
    services.AddComponent<GameStates>();
    services.AddComponent<ScoreManager>();
    services.AddComponent<CurrencyStorage>();
    services.AddComponent<CustomInput>();
    // The desktop has no vibrator: the service keeps its log lines and vibrates nothing.
    services.AddComponent<Haptics>().SetBridge(nullptr);
    services.AddComponent<SoundEffects>().makeSounds = &GameSounds::Make;
    services.AddComponent<TurnSounds>();
    services.AddComponent<VFXTemplates>().collisionVFX = effects::CatchPuffTemplate();
    return dictionary;
}

}  // namespace

namespace {

// The day's result on the start screen's card of a --daily run, and under the finish panel's
// buttons once the day's game is over, each with its copy button where the front end has a
// clipboard.
void BuildDailyCard(World& world, GameObject& canvas) {
    if (!world.services().Find<DailyTable>()) return;
    if (Transform* finish = canvas.transform().Find("FinishPanel")) {
        GameObject& below = world.CreateObject("Daily", finish);
        below.AddComponent<RectTransform>();
        auto& ended = below.AddComponent<DailyCard>();
        ended.line = AddText(world, below.transform(), "DailyLine");
        ended.line->gameObject().SetActive(false);
        if (DailyShare* share = world.services().Find<DailyShare>()) {
            Button& copy = AddButton(world, below.transform(), "CopyButton", "COPY RESULT", [share] { share->asked = true; });
            ended.copyButton = copy.gameObject();
            copy.gameObject().SetActive(false);
            if (Transform* label = copy.transform().Find("Label")) ended.copyLabel = label->gameObject().GetComponent<Text>();
        }
    }
    StartScreen* screen = world.FindObjectOfType<StartScreen>(true);
    Transform* card = screen ? screen->gameObject().transform().Find("Card") : nullptr;
    if (!card) return;
    auto& shown = card->gameObject().AddComponent<DailyCard>();
    // Hidden until the card has looked at the record, which it does in its first update.
    shown.line = AddText(world, *card, "DailyLine");
    shown.line->gameObject().SetActive(false);
    if (Transform* balance = card->Find("Balance")) shown.balance = balance->gameObject();
    if (DailyShare* share = world.services().Find<DailyShare>()) {
        Button* copy = MainSceneBuilder::AddStartButton(world, "CopyButton", "COPY RESULT", [share] { share->asked = true; });
        if (copy) {
            shown.copyButton = copy->gameObject();
            copy->gameObject().SetActive(false);
            if (Transform* label = copy->transform().Find("Label")) shown.copyLabel = label->gameObject().GetComponent<Text>();
            if (auto* rect = copy->GetComponent<RectTransform>()) rect->SetSize({440, rect->size().y});
        }
    }
}

// The start screen's way into today's table, where the front end can take the run there.
void OfferDailyTable(World& world) {
    DailyTableOffer* offer = world.services().Find<DailyTableOffer>();
    if (!offer || world.services().Find<DailyTable>()) return;
    Button* button =
        MainSceneBuilder::AddStartButton(world, "DailyButton", "TODAY'S TABLE", [offer] { offer->asked = true; });
    // Wider than the row's usual button: its label is two words long.
    if (auto* rect = button ? button->GetComponent<RectTransform>() : nullptr) rect->SetSize({440, rect->size().y});
}

}  // namespace

Button* MainSceneBuilder::AddStartButton(World& world, const char* name, const char* label,
                                         std::function<void()> onClick) {
    StartScreen* screen = world.FindObjectOfType<StartScreen>(true);
    if (!screen || !screen->buttonRow) return nullptr;
    Button& button = AddButton(world, *screen->buttonRow, name, label, std::move(onClick));
    ScreenLook::StyleStartRowButton(button.gameObject());
    return &button;
}

void MainSceneBuilder::Build(const MainSceneValues& values, World& world, Scene&) {
    values.ApplyNames();
    GameObject& services = world.CreateObject("Services");
    ZorbelDictionary& dictionary = BuildServices(values, world, services);

    GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>().SetSize({1080, 1920});
    // An overlay canvas: centred on the screen it covers, so that its world units are the
    // camera's screen pixels and a seat's screen point is a point on the canvas as it stands.
    canvas.transform().SetPosition({540, 960, 0});
    auto& ui = canvas.AddComponent<UIManager>();
    ui.keyboardOffsecreenPosition = values.keyboardOffsecreenPosition;
    BuildPanels(world, canvas, ui);
    KeyboardInput& input = BuildKeyboard(world, canvas, ui);

    auto& references = services.AddComponent<SetLevelReferences>();
    references.keyboardInput = input;
    references.zorbelDictionary = dictionary;
    references.turnSuggestions = services.AddComponent<TurnSuggestions>();
    references.turnReview = services.AddComponent<TurnReview>();
    BuildHud(world, ui, references);
    BuildSpeechBubble(world, canvas, input, references);
    BuildColorSwitchers(values, services, references);
    BuildBracketScreens(world, canvas, ui);
    BuildCameras(world);
    BuildChestLabels(world, canvas);
    auto& loader = services.AddComponent<LevelLoader>();
    loader.useUILoader = values.useUILoader;
    ConnectLevelLoader(loader, &ui, &references);
    ConnectMainSceneSounds(world, world.FindObjectOfType<KeyboardController>(true),
                           ui.settingsMenu ? ui.settingsMenu->GetComponent<SettingsMenu>() : nullptr,
                           references.startGameCountdown.get());
    OfferDailyTable(world);
    BuildDailyCard(world, canvas);
    ScreenLook::Apply(world, canvas);
    // The lifetime figures from the start screen too, over which their panel opens.
    if (SettingsMenu* settings = ui.settingsMenu ? ui.settingsMenu->GetComponent<SettingsMenu>() : nullptr)
        AddStartButton(world, "StartStatsButton", "STATS", [s = Ref<SettingsMenu>(*settings)] { if (s) s->OpenStats(); });
    SettingsMenu::ApplyTextScale(world);
}

}  // namespace zorbel
