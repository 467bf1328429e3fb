// Starts the game in the page: checks that the browser can play it, shows the download's
// progress, turns the page's options into the game's command line, registers the service
// worker that keeps the game offline, and starts the sound on the first tap (browsers keep
// an audio context suspended until the player touches the page).
"use strict";
(function () {
  const build = window.zorbelBuild;
  const loading = document.getElementById("loading");
  const fill = loading.querySelector(".fill");
  const message = document.getElementById("message");

  function fail(text) {
    loading.hidden = true;
    message.textContent = text;
    message.hidden = false;
  }
  window.zorbelFailed = fail;
  // The game as tests and demo links read it (WebRunner::Query); null until it runs.
  window.zorbelQuery = function () {
    const m = window.Module;
    return m && m._zorbel_query && m.calledRun ? JSON.parse(m.UTF8ToString(m._zorbel_query())) : null;
  };
  window.zorbelReady = function () {
    loading.hidden = true;
    performance.mark("zorbel-first-frame");
  };

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    fail("Zorbel needs WebAssembly, which this browser does not have. Try a current Chrome, Firefox or Safari.");
    return;
  }
  const probe = document.createElement("canvas").getContext("webgl2");
  if (!probe) {
    fail("Zorbel needs WebGL 2, which this browser does not have or has switched off. Try a current Chrome, Firefox or Safari.");
    return;
  }
  // A GPU drawn on the CPU (SwiftShader, llvmpipe) pays for anti-aliasing with about half its
  // frame rate: there, as in the window, the game goes without.
  const info = probe.getExtension("WEBGL_debug_renderer_info");
  const renderer = info ? String(probe.getParameter(info.UNMASKED_RENDERER_WEBGL)) : "";
  const softwareGpu = /swiftshader|llvmpipe|softpipe|software/i.test(renderer);
  const lose = probe.getExtension("WEBGL_lose_context");
  if (lose) lose.loseContext();

  // The options of the desktop program that a link may carry; the game checks their values.
  const query = new URLSearchParams(location.search);
  const args = [];
  const autoplay = query.get("autoplay");
  if (autoplay !== null && autoplay !== "0" && autoplay !== "false") args.push("--autoplay");
  for (const name of ["seed", "speed", "levels", "level", "at"]) {
    const value = query.get(name);
    if (value !== null) args.push("--" + name, value);
  }
  // ?at=T holds the frame at game time T on the fixed clock, as the desktop's --screenshot does.
  if (query.get("at") !== null) args.push("--screenshot", "canvas");

  function tapped() {
    window.Module.zorbelTapped = true;
    const audio = window.Module.zorbelAudio;
    if (audio && !audio.paused && audio.context.state === "suspended") audio.context.resume();
  }
  for (const type of ["pointerdown", "touchend", "keydown"]) addEventListener(type, tapped, { capture: true, passive: true });

  function versioned(path) {
    const file = build.files[path];
    return file ? path + "?h=" + file.hash : path;
  }

  function progress(share) {
    const percent = Math.round(Math.min(1, share) * 100);
    fill.style.width = percent + "%";
    loading.setAttribute("aria-valuenow", String(percent));
  }

  // The module's bytes counted as they arrive, while the browser compiles them as they stream.
  function instantiateWasm(imports, done) {
    const url = versioned("zorbel.wasm");
    const expected = build.files["zorbel.wasm"].size;
    fetch(url, { credentials: "same-origin" })
      .then(function (response) {
        if (!response.ok) throw new Error("zorbel.wasm: " + response.status);
        let received = 0;
        const reader = response.body.getReader();
        const counted = new ReadableStream({
          pull: function (controller) {
            return reader.read().then(function (chunk) {
              if (chunk.done) return controller.close();
              received += chunk.value.byteLength;
              progress(received / expected);
              controller.enqueue(chunk.value);
            });
          },
        });
        return WebAssembly.instantiateStreaming(
          new Response(counted, { headers: { "Content-Type": "application/wasm" } }), imports);
      })
      .then(function (result) { done(result.instance, result.module); })
      .catch(function (error) { fail("Zorbel could not be loaded (" + error.message + "). Check the connection and reload."); });
    return {};
  }

  window.Module = {
    canvas: document.getElementById("canvas"),
    arguments: args,
    // ?table=N: one table of N seats instead of the levels (the benchmarks' fullest table).
    zorbelTable: Number(query.get("table")) || 0,
    // A still picture (?at=) is made once, so it keeps its smooth edges on any GPU.
    zorbelAntialias: !softwareGpu || query.get("at") !== null,
    locateFile: versioned,
    instantiateWasm: instantiateWasm,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    onAbort: function (what) { fail("Zorbel stopped (" + what + "). Reload the page to play again."); },
  };

  // A service worker needs a secure context: https, or this computer's own address.
  if ("serviceWorker" in navigator && window.isSecureContext) {
    navigator.serviceWorker.register("sw.js").catch(function (error) {
      console.warn("zorbel: no offline play here (" + error.message + ")");
    });
  }

  const script = document.createElement("script");
  script.src = versioned("zorbel.js");
  script.onerror = function () { fail("Zorbel could not be loaded. Check the connection and reload."); };
  document.body.appendChild(script);
})();
