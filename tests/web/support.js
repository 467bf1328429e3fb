// What the browser tests and benchmarks share: Debian's Chromium found and started
// headless with SwiftShader's WebGL 2, the site served by scripts/serve-web.py on a
// port of its own, and the page read through window.zorbelQuery().
"use strict";
const { spawn } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const puppeteer = require("puppeteer-core");

const ROOT = path.resolve(__dirname, "..", "..");
const SITE = process.env.ZORBEL_WEB_SITE || path.join(ROOT, "build", "web");

/// ZORBEL_CHROMIUM, else the first Chromium on PATH.
function findChromium() {
  if (process.env.ZORBEL_CHROMIUM) return process.env.ZORBEL_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser", "google-chrome", "chrome"]) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch {}
    }
  }
  throw new Error("no Chromium on PATH (scripts/install-deps installs Debian's chromium; or set ZORBEL_CHROMIUM)");
}

/// Chromium headless on SwiftShader, with a profile of its own that is removed on close. The
/// machine's network is closed, so everything that would reach out for updates is switched off.
async function launchBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "zorbel-chromium-"));
  const args = [
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
    "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
    "--disable-quic", "--disable-features=Translate,MediaRouter,OptimizationHints",
    "--autoplay-policy=user-gesture-required", `--user-data-dir=${profile}`,
  ];
  // Chromium refuses to run as root inside its sandbox.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args, protocolTimeout: 120000 });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

/// Serves the site on 127.0.0.1 on a free port; resolves to { url, stop() }.
function serve(site = SITE) {
  if (!fs.existsSync(path.join(site, "index.html"))) throw new Error(`no site in ${site}: build it with make web`);
  const server = spawn("python3", [path.join(ROOT, "scripts", "serve-web.py"), "--dir", site, "--port", "0"],
                       { stdio: ["ignore", "pipe", "pipe"] });
  let log = "";
  server.stderr.on("data", (d) => { log = (log + d).slice(-4000); });
  return new Promise((resolve, reject) => {
    let out = "";
    const timer = setTimeout(() => reject(new Error("the server did not start: " + log)), 15000);
    server.on("exit", (code) => reject(new Error(`the server stopped (${code}): ${log}`)));
    server.stdout.on("data", (d) => {
      out += d;
      const m = out.match(/is at (http:\/\/127\.0\.0\.1:\d+\/)/);
      if (!m) return;
      clearTimeout(timer);
      resolve({
        url: m[1],
        stop: () => new Promise((done) => {
          if (server.exitCode !== null || server.signalCode !== null) return done();
          server.once("exit", () => done());
          server.kill("SIGTERM");
        }),
      });
    });
  });
}

/// A page the size of a phone in portrait, with touch, in a browser context of its own (its
/// own storage and service workers). `messages` collects the console's errors and the page's.
async function phonePage(context, { width = 540, height = 960, scale = 1 } = {}) {
  const page = await context.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: scale, isMobile: true, hasTouch: true });
  page.errors = [];
  // A failed load is told by its address; the console's own line for it names none.
  page.on("response", (r) => { if (r.status() >= 400) page.errors.push(`${r.status()} ${r.url()}`); });
  page.on("requestfailed", (r) => page.errors.push(`failed ${r.url()} (${r.failure()?.errorText})`));
  page.on("console", (m) => {
    if (m.type() === "error" && !m.text().startsWith("Failed to load resource")) page.errors.push("console: " + m.text());
  });
  page.on("pageerror", (e) => page.errors.push("page: " + e.message));
  return page;
}

function query(page) {
  return page.evaluate(() => window.zorbelQuery && window.zorbelQuery());
}

/// Waits for `test(query)` to hold, reading the game every 100 ms; the last answer is in the error.
async function until(page, test, what, timeout = 60000) {
  const end = Date.now() + timeout;
  let last = null;
  while (Date.now() < end) {
    last = await query(page);
    if (last && test(last)) return last;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`timed out waiting for ${what}; the game: ${JSON.stringify(last)?.slice(0, 600)}`);
}

/// Words of the common-word list, for a test that must type a real one.
function commonWords() {
  const text = fs.readFileSync(path.join(ROOT, "resources", "dictionary", "oxford5000.txt"), "utf8");
  return text.split(/\r?\n/).filter((w) => /^[a-z]{3,6}$/.test(w));
}

module.exports = { ROOT, SITE, findChromium, launchBrowser, serve, phonePage, query, until, commonWords };
