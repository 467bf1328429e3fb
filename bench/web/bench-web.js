#!/usr/bin/env node
// The browser build's figures, each beside its target and, where it has one, its peer in
// the same run: a page that only clears a WebGL 2 canvas each animation frame, the floor
// that no drawing can go below on this machine's Chromium and SwiftShader.
//   first download   everything a first visit fetches to play, gzip -9    target <= 1 MiB
//   first frame      navigation to the first drawn frame, median of 5    target <= 1.0 s
//   fps              a table of 16 seats at 540x960, bot at the keys     target >= 50
//   game's share     the frame's own milliseconds (stepping and drawing the world, in
//                    wasm) beside the same figure on the desktop's llvmpipe (bench_render)
// `make bench` runs it after `make web`:  node bench/web/bench-web.js
"use strict";
const fs = require("node:fs");
const path = require("node:path");
const { ROOT, SITE, launchBrowser, serve, phonePage, until } = require("../../tests/web/support.js");

const CLEAR_PAGE = `<!doctype html><meta name="viewport" content="width=device-width">
<style>html,body{margin:0;height:100%;overflow:hidden}canvas{display:block;width:100%;height:100%}</style>
<canvas id="c"></canvas><script>
const canvas = document.getElementById("c");
const gl = canvas.getContext("webgl2", { antialias: true, alpha: false });
let frames = 0;
function frame() {
  canvas.width = Math.round(canvas.clientWidth * devicePixelRatio);
  canvas.height = Math.round(canvas.clientHeight * devicePixelRatio);
  gl.viewport(0, 0, canvas.width, canvas.height);
  gl.clearColor(1, 0.62, 0, 1);
  gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
  if (frames++ === 0) performance.mark("zorbel-first-frame");
  requestAnimationFrame(frame);
}
requestAnimationFrame(frame);
window.zorbelQuery = () => ({ frames });
</script>`;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function pageFor(browser, server) {
  const context = await browser.createBrowserContext();
  const page = await phonePage(context);
  await page.setRequestInterception(true);
  page.on("request", (request) => {
    if (new URL(request.url()).pathname === "/bench-clear.html") {
      request.respond({ status: 200, contentType: "text/html", body: CLEAR_PAGE });
    } else {
      request.continue();
    }
  });
  page.closeAll = () => context.close();
  return page;
}

// Milliseconds from the navigation's start to the page's first drawn frame, in a fresh context.
async function firstFrame(browser, server, address) {
  const page = await pageFor(browser, server);
  try {
    await page.goto(server.url + address, { waitUntil: "load" });
    await until(page, (q) => q.frames > 0, "the first frame", 60000);
    return await page.evaluate(() => performance.getEntriesByName("zorbel-first-frame")[0].startTime);
  } finally {
    await page.closeAll();
  }
}

// Frames drawn a second over five seconds, after three to settle.
async function framesPerSecond(browser, server, address) {
  const page = await pageFor(browser, server);
  try {
    await page.goto(server.url + address, { waitUntil: "load" });
    await until(page, (q) => q.frames > 0, "the first frame", 60000);
    await new Promise((r) => setTimeout(r, 3000));
    const read = () => page.evaluate(() => ({ q: window.zorbelQuery(), at: performance.now() }));
    const a = await read();
    await new Promise((r) => setTimeout(r, 5000));
    const b = await read();
    return { fps: ((b.q.frames - a.q.frames) * 1000) / (b.at - a.at), last: b.q };
  } finally {
    await page.closeAll();
  }
}

// `met` is true or false beside a target, null beside a figure that only has a peer.
function line(name, value, target, peer, met = null) {
  const verdict = met === null ? "      " : met ? "met   " : "MISSED";
  const parts = [name.padEnd(28), value.padStart(10), ("  " + target).padEnd(28), verdict];
  if (peer) parts.push("  " + peer);
  console.log(parts.join(""));
}

(async () => {
  const sizes = JSON.parse(fs.readFileSync(SITE + "-sizes.json", "utf8"));
  const first = sizes.firstDownloadGzip;
  line("first download (gzip -9)", `${(first / 1024).toFixed(0)} KiB`, "target <= 1024 KiB",
       `${((first / (1024 * 1024)) * 100).toFixed(0)}% of the budget`, first <= 1024 * 1024);

  const server = await serve();
  const browser = await launchBrowser();
  try {
    const game = [];
    const clear = [];
    for (let i = 0; i < 5; ++i) {
      game.push(await firstFrame(browser, server, "?seed=1"));
      clear.push(await firstFrame(browser, server, "bench-clear.html"));
    }
    const ms = median(game);
    line("navigation to first frame", `${ms.toFixed(0)} ms`, "target <= 1000 ms",
         `clear-only page ${median(clear).toFixed(0)} ms, ratio ${(ms / median(clear)).toFixed(2)}`, ms <= 1000);

    const table = await framesPerSecond(browser, server, "?table=16&autoplay=1&seed=1");
    const floor = await framesPerSecond(browser, server, "bench-clear.html");
    line("fps, 16 seats at 540x960", table.fps.toFixed(1), "target >= 50",
         `clear-only page ${floor.fps.toFixed(1)}, ratio ${(table.fps / floor.fps).toFixed(2)}; ` +
         `${table.last.drawCalls} draw calls`, table.fps >= 50);
    line("game's share of a frame", `${table.last.frameMs.toFixed(2)} ms`, "beside bench_render's CPU/frame",
         `stepping ${table.last.stepMs.toFixed(2)} ms, handing WebGL the frame ${table.last.drawMs.toFixed(2)} ms`);
  } finally {
    await browser.close();
    await server.stop();
  }
})().catch((error) => {
  console.error("bench-web: " + error.message);
  process.exit(1);
});
