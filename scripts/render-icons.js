#!/usr/bin/env node
// The home-screen icons, drawn by the game's own renderer: the browser build, in headless
// Chromium, holds a frame of play on the fixed clock (the page's ?at=) and the icons are
// that frame's table, cut square round the centre piece. The web build runs it:
//
//     node scripts/render-icons.js --site STAGED_SITE --out ICON_DIR
//
// Writes icon-192.png and icon-512.png, and icon-maskable-512.png, which a launcher may
// cut to a circle or a rounded square: the same square fills its middle 80%, the table
// going on round it.
"use strict";
const fs = require("node:fs");
const path = require("node:path");
const { launchBrowser, serve, phonePage, until } = require("../tests/web/support.js");

// The moment and the place: the first table, the bomb over the centre piece's letter.
const MOMENT = "?at=3.2&seed=3&level=1";
const VIEW = { width: 540, height: 960 };
const SQUARE = { x: 150, y: 362, size: 240 };

function argument(name) {
  const i = process.argv.indexOf(name);
  if (i < 0 || i + 1 >= process.argv.length) throw new Error(`render-icons: ${name} is needed`);
  return process.argv[i + 1];
}

async function render(browser, url, pixels, share) {
  const context = await browser.createBrowserContext();
  try {
    // Drawn at a pixel ratio that makes the cut square exactly `pixels` wide at `share` of the icon.
    const scale = (pixels * share) / SQUARE.size;
    const page = await phonePage(context, { ...VIEW, scale });
    await page.goto(url + MOMENT, { waitUntil: "load" });
    await until(page, (q) => q.still, "the held frame", 60000);
    // The staged site has no icons yet, so the browser's look for them fails; nothing else may.
    const errors = page.errors.filter((e) => !/^404 .*\/(icon-[^/]*\.png|favicon\.ico)$/.test(e));
    if (errors.length) throw new Error("the page: " + errors.join("; "));
    const margin = (SQUARE.size / share - SQUARE.size) / 2;
    const clip = { x: SQUARE.x - margin, y: SQUARE.y - margin, width: SQUARE.size / share, height: SQUARE.size / share };
    return await page.screenshot({ clip, type: "png", omitBackground: false });
  } finally {
    await context.close();
  }
}

(async () => {
  const site = argument("--site");
  const out = argument("--out");
  fs.mkdirSync(out, { recursive: true });
  const server = await serve(site);
  const browser = await launchBrowser();
  try {
    fs.writeFileSync(path.join(out, "icon-192.png"), await render(browser, server.url, 192, 1));
    fs.writeFileSync(path.join(out, "icon-512.png"), await render(browser, server.url, 512, 1));
    fs.writeFileSync(path.join(out, "icon-maskable-512.png"), await render(browser, server.url, 512, 0.8));
  } finally {
    await browser.close();
    await server.stop();
  }
})().catch((error) => {
  console.error("render-icons: " + error.message);
  process.exit(1);
});
