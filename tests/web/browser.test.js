// The browser build as a player meets it, in headless Chromium on SwiftShader: the page
// loads clean, taps on the on-screen keys (touch events) play a word, a bot plays a level
// to its end, progress survives a reload, damaged stored values are kept aside, the game
// plays with the network gone, and the player's turn looks as it does in the window.
// Run by `make test` after `make web`: node --test tests/web/
"use strict";
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { after, before, describe, test } = require("node:test");
const { ROOT, SITE, launchBrowser, serve, phonePage, query, until, commonWords } = require("./support.js");

let browser;
let server;

before(async () => {
  browser = await launchBrowser();
  server = await serve();
});

after(async () => {
  await browser?.close();
  await server?.stop();
});

async function freshPage(options) {
  const context = await browser.createBrowserContext();
  const page = await phonePage(context, options);
  page.closeAll = () => context.close();
  return page;
}

async function open(page, search = "") {
  await page.goto(server.url + search, { waitUntil: "load" });
  return until(page, (q) => q.frames > 0, "the first frame");
}

// Writes the page's storage from a file of the site that is not the game, so that no game of
// the page saves over it on its way out.
async function store(page, item, value) {
  await page.goto(server.url + "manifest.webmanifest", { waitUntil: "load" });
  await page.evaluate((name, text) => localStorage.setItem(name, text), item, value);
  // What the browser asked of the server for that page (its favicon) is none of the game's.
  page.errors.length = 0;
}

function prefs(page) {
  return page.evaluate(() => JSON.parse(localStorage.getItem("zorbel.prefs") || "{}"));
}

describe("the page", () => {
  test("loads with no console error and starts a level", async () => {
    const page = await freshPage();
    try {
      await open(page, "?seed=3");
      // The level waits on its start screen, drawn and showing its play button, until a tap.
      const start = await until(page, (g) => g.playing && g.startButton, "the start screen");
      assert.ok(!start.letter, "no rule before the tap");
      await page.touchscreen.tap(...start.startButton);
      const q = await until(page, (g) => g.playing && g.letter, "a level with a letter to play");
      assert.equal(q.level, 1);
      assert.equal(q.glErrors, 0);
      assert.ok(q.drawCalls > 0);
      assert.equal(await page.evaluate(() => document.getElementById("loading").hidden), true);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.closeAll();
    }
  });

  test("turns away options the game does not take, saying why", async () => {
    const page = await freshPage();
    try {
      await page.goto(server.url + "?speed=fast", { waitUntil: "load" });
      await page.waitForFunction(() => !document.getElementById("message").hidden, { timeout: 30000 });
      const text = await page.evaluate(() => document.getElementById("message").textContent);
      assert.match(text, /--speed/);
    } finally {
      await page.closeAll();
    }
  });
});

describe("British English", () => {
  test("is not in the first download: fetched when chosen, then the words are judged in it", async () => {
    const page = await freshPage();
    const asked = [];
    page.on("request", (request) => asked.push(new URL(request.url()).pathname));
    try {
      await open(page, "?seed=3");
      await until(page, (q) => q.playing && q.language === "en-US", "a level in American English");
      assert.deepEqual(asked.filter((p) => p.includes("/words/")), [], "nothing of the second language yet");
      // The stored choice, as the settings menu and --words store it.
      await store(page, "zorbel.prefs", JSON.stringify({ wordsLanguage: "en-GB" }));
      asked.length = 0;
      await open(page, "?seed=3");
      const british = await until(page, (q) => q.playing && q.language === "en-GB", "the words in British English", 60000);
      assert.equal(british.language, "en-GB");
      assert.deepEqual(asked.filter((p) => p.includes("/words/")).sort(),
                       ["/words/en-GB.dic", "/words/oxford5000-en-GB.txt"]);
      const sizes = JSON.parse(fs.readFileSync(path.join(path.dirname(SITE), path.basename(SITE) + "-sizes.json"), "utf8"));
      assert.ok(sizes.whenChosenGzip > 0 && sizes.firstDownloadGzip <= 1024 * 1024, JSON.stringify(sizes));
      assert.deepEqual(page.errors, []);
    } finally {
      await page.closeAll();
    }
  });
});

describe("playing by touch", () => {
  test("taps on the on-screen keys type a word of the rule's letter and it is accepted", async () => {
    const page = await freshPage();
    try {
      await open(page, "?seed=3");
      // The level waits on its start screen for the player's tap, which also lets the page play sound.
      const start = await until(page, (q) => q.startButton, "the start screen's play button");
      await page.touchscreen.tap(...start.startButton);
      const turn = await until(page, (q) => q.humanToMove && q.letter && q.keys.Enter?.[1] < 960,
                               "the player's turn with the keyboard up", 90000);
      const word = commonWords().find((w) => w.startsWith(turn.letter) && !turn.words.includes(w));
      assert.ok(word, `a common word of ${turn.letter}`);
      // The rule's letter is typed for the player; the rest is tapped, then Enter.
      for (const key of [...word.slice(1), "Enter"]) {
        const [x, y] = turn.keys[key];
        await page.touchscreen.tap(x, y);
      }
      const played = await until(page, (q) => q.words.includes(word), `"${word}" among the words played`, 20000);
      assert.ok(played.words.includes(word));
      // The page's audio plays the game's mixer. (Headless Chromium lets an audio context run
      // before any tap, so that a phone's browser waits for the first one is not seen here.)
      await until(page, (q) => q.audio === "webaudio" && q.framesMixed > 0, "the page's audio to pull the mixer", 20000);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.closeAll();
    }
  });
});

describe("progress", () => {
  test("a bot plays a level to its end, and a reload goes on at the next level with the balance kept", async () => {
    const page = await freshPage();
    try {
      // A player's 35 coins survive, with what a won level banks on top.
      await store(page, "zorbel.prefs", JSON.stringify({ inGameCurrency: 35 }));
      await open(page, "?autoplay=1&seed=3&speed=40&levels=1");
      const done = await until(page, (q) => q.over && q.levelsFinished === 1, "the bot to finish a level", 120000);
      assert.equal(done.level, 2);
      assert.ok(done.balance >= 35, `balance ${done.balance}`);
      assert.equal((await prefs(page)).currentLevel, 2);
      // The analytics calls of the level, as JSON lines in the page's storage.
      const events = (await page.evaluate(() => localStorage.getItem("zorbel.analytics"))).trim().split("\n")
        .map((l) => JSON.parse(l).event);
      assert.equal(events[0], "game_started");
      assert.ok(events.indexOf("game_finished") > 0, events.join(", "));

      await page.reload({ waitUntil: "load" });
      const resumed = await until(page, (q) => q.playing, "the stored level");
      assert.equal(resumed.level, 2);
      assert.equal(resumed.balance, done.balance);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.closeAll();
    }
  });

  test("a damaged stored value is kept aside and the game starts from its defaults", async () => {
    const cases = [
      { stored: '{"currentLevel": 2.5, "inGameCurrency": 12}', level: 1, balance: 12, aside: '{"currentLevel":2.5}' },
      { stored: "{ not json", level: 1, balance: 0, aside: "{ not json" },
    ];
    for (const c of cases) {
      const page = await freshPage();
      try {
        await store(page, "zorbel.prefs", c.stored);
        const warnings = [];
        page.on("console", (m) => warnings.push(m.text()));
        await page.goto(server.url, { waitUntil: "load" });
        const q = await until(page, (g) => g.playing, "a level after the damaged value");
        assert.equal(q.level, c.level, c.stored);
        assert.equal(q.balance, c.balance, c.stored);
        const kept = await page.evaluate(() =>
          Object.keys(localStorage).filter((k) => k.startsWith("zorbel.prefs.corrupt-")).map((k) => localStorage.getItem(k)));
        assert.deepEqual(kept, [c.aside]);
        assert.ok(warnings.some((w) => w.includes("[error]") && w.includes("zorbel.prefs.corrupt-")), warnings.join("\n"));
      } finally {
        await page.closeAll();
      }
    }
  });
});

describe("offline", () => {
  test("after the first visit the game plays with the server gone", async () => {
    // A server of its own, so that stopping it leaves the other tests theirs.
    const own = await serve();
    const page = await freshPage();
    try {
      await page.goto(own.url, { waitUntil: "load" });
      await until(page, (q) => q.frames > 0, "the first frame");
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null ||
                                       navigator.serviceWorker.ready.then(() => true), { timeout: 30000 });
      await page.evaluate(() => navigator.serviceWorker.ready);
      // Once the worker holds the page, every file of the build is in its cache.
      await page.waitForFunction(async () => {
        const names = await caches.keys();
        if (!names.some((n) => n.startsWith("zorbel-"))) return false;
        const cache = await caches.open(names.find((n) => n.startsWith("zorbel-")));
        return (await cache.keys()).some((r) => r.url.includes("zorbel.wasm?h="));
      }, { timeout: 30000, polling: 200 });
      await own.stop();
      await page.reload({ waitUntil: "load" });
      const q = await until(page, (g) => g.playing && g.frames > 10, "the game from the cache");
      assert.equal(q.glErrors, 0);
      assert.equal(await page.evaluate(() => navigator.serviceWorker.controller !== null), true);
    } finally {
      await page.closeAll();
      await own.stop();
    }
  });
});

describe("the picture", () => {
  // The window's reference screenshot of the player's turn (docs/screenshots/table-3.png) and
  // the page's at the same options, compared cell by cell: the same seats, bomb, bubble, HUD
  // and keyboard in the same places, give or take the two rasterisers' edges.
  test("the player's turn shows what the window shows, where the window shows it", async (t) => {
    const page = await freshPage();
    try {
      await page.goto(server.url + pageOptionsOf("table-3"), { waitUntil: "load" });
      const q = await until(page, (g) => g.still, "the held frame");
      assert.equal(q.humanToMove, true);
      const shot = await page.screenshot({ encoding: "base64" });
      fs.mkdirSync(path.join(ROOT, "build", "web-test"), { recursive: true });
      fs.writeFileSync(path.join(ROOT, "build", "web-test", "table-3.png"), Buffer.from(shot, "base64"));
      const reference = fs.readFileSync(path.join(ROOT, "docs", "screenshots", "table-3.png")).toString("base64");
      const result = await page.evaluate(compareCells, shot, reference, q.keys);
      assert.equal(result.width, 540);
      assert.equal(result.height, 960);
      t.diagnostic(`${(result.sameCells * 100).toFixed(1)}% of the cells match the window's`);
      assert.ok(result.sameCells >= 0.98, `only ${(result.sameCells * 100).toFixed(1)}% of the picture matches the window's`);
      for (const [key, face] of Object.entries(result.keyFaces)) {
        assert.ok(face.difference < 0.3, `key ${key}'s face is ${JSON.stringify(face.colour)}`);
      }
    } finally {
      await page.closeAll();
    }
  });
});

// The page's options for a reference screenshot: its .input file's first line is the command
// that takes it, and the page plays the same options (a script of taps it cannot). The one tap it
// may hold is the start screen's as soon as it is up, which a held frame (?at=) passes by itself.
function pageOptionsOf(name) {
  const input = fs.readFileSync(path.join(ROOT, "docs", "screenshots", name + ".input"), "utf8").split("\n");
  const passesStart = (l) => /^0\.05 tap TapToStart\b/.test(l.trim());
  assert.ok(input.slice(1).every((l) => l.trim() === "" || l.trim().startsWith("#") || passesStart(l)), `${name}.input taps`);
  const args = input[0].replace(/^# zorbel /, "").trim().split(/\s+/);
  const options = new URLSearchParams();
  for (let i = 0; i < args.length; ++i) {
    const name = args[i].replace(/^--/, "");
    if (name === "autoplay") options.set("autoplay", "1");
    else if (["at", "seed", "level", "speed"].includes(name)) options.set(name, args[++i]);
    else if (["screenshot", "input", "data-dir"].includes(name)) ++i;
  }
  return "?" + options.toString();
}

// Runs in the page: decodes both pictures, and returns the share of 10 x 10 cells whose mean
// colours differ by less than 0.08, and the colour of each tested key's face between its letter
// and its corner (white letters, the orange Enter), as the window's test reads it.
async function compareCells(shotBase64, referenceBase64, keys) {
  const pixels = async (base64) => {
    const image = new Image();
    image.src = "data:image/png;base64," + base64;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    return context.getImageData(0, 0, image.width, image.height);
  };
  const shot = await pixels(shotBase64);
  const reference = await pixels(referenceBase64);
  const at = (img, x, y) => {
    const i = (Math.round(y) * img.width + Math.round(x)) * 4;
    return [img.data[i] / 255, img.data[i + 1] / 255, img.data[i + 2] / 255];
  };
  const cell = 10;
  let same = 0;
  let cells = 0;
  for (let y = 0; y + cell <= shot.height; y += cell) {
    for (let x = 0; x + cell <= shot.width; x += cell) {
      const a = [0, 0, 0];
      const b = [0, 0, 0];
      for (let dy = 0; dy < cell; ++dy) {
        for (let dx = 0; dx < cell; ++dx) {
          const p = at(shot, x + dx, y + dy);
          const r = at(reference, x + dx, y + dy);
          for (let c = 0; c < 3; ++c) {
            a[c] += p[c];
            b[c] += r[c];
          }
        }
      }
      const difference = Math.max(...a.map((v, c) => Math.abs(v - b[c]) / (cell * cell)));
      same += difference < 0.08 ? 1 : 0;
      ++cells;
    }
  }
  const keyFaces = {};
  const expected = { q: [1, 1, 1], m: [1, 1, 1], p: [1, 1, 1], Enter: [0.98, 0.55, 0.22] };
  for (const [key, colour] of Object.entries(expected)) {
    const [x, y] = keys[key];
    // A key is about 44 x 62 CSS pixels here; this is a point between its letter and its top left corner.
    const face = at(shot, x - 12, y - 17);
    keyFaces[key] = { colour: face, difference: Math.hypot(...face.map((v, c) => v - colour[c])) };
  }
  return { width: shot.width, height: shot.height, sameCells: same / cells, keyFaces };
}
