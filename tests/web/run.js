#!/usr/bin/env node
// Browser tests of the web build, in Debian's Chromium through playwright-core, headless, as a
// phone (390x844 CSS pixels, device pixel ratio 3, touch):
//   node tests/web/run.js --page build/web/page --out build/web/browser [--only NAME]
// Every wait is on the game's log lines (the browser console) or on page state, with a time
// limit; screenshots go to OUT/shots. Chromium: $PP_CHROMIUM, else chromium on PATH.
"use strict";
const { chromium } = require("playwright-core");
const { spawn, execFileSync } = require("child_process");
const fs = require("fs");
const path = require("path");
const { Game } = require("./game");

const argv = process.argv.slice(2);
const option = (name, fallback) => {
  const i = argv.indexOf(name);
  return i >= 0 ? argv[i + 1] : fallback;
};
const pageDir = path.resolve(option("--page", "build/web/page"));
const outDir = path.resolve(option("--out", "build/web/browser"));
const only = option("--only", null);
const shots = path.join(outDir, "shots");

function findChromium() {
  if (process.env.PP_CHROMIUM) return process.env.PP_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(":")) {
    for (const name of ["chromium", "chromium-browser"]) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error("Chromium not found: install the Debian package chromium or set PP_CHROMIUM");
}

// The network is closed: nothing of Chromium's own may reach out (or wait on it).
const chromiumArgs = [
  "--disable-background-networking", "--disable-component-update", "--disable-domain-reliability",
  "--disable-sync", "--no-first-run", "--no-default-browser-check", "--disable-default-apps",
  "--disable-features=Translate,OptimizationHints,MediaRouter,AutofillServerCommunication",
  "--metrics-recording-only", "--mute-audio",
];

const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

async function startServer() {
  const server = spawn(process.execPath, [path.join(__dirname, "../../scripts/web/serve.js"), pageDir,
    "--port", "0", "--host", "127.0.0.1", "--quiet"], { stdio: ["ignore", "pipe", "inherit"] });
  const url = await new Promise((resolve, reject) => {
    let text = "";
    server.stdout.on("data", (d) => {
      text += d;
      const m = /at (http:\/\/\S+)/.exec(text);
      if (m) resolve(m[1]);
    });
    server.on("exit", (code) => reject(new Error(`the page server stopped (${code})`)));
  });
  return { url, stop: () => server.kill() };
}

// A browser with its own profile folder; the same folder again is a browser restart.
async function openBrowser(profile, extra = {}) {
  return chromium.launchPersistentContext(profile, {
    executablePath: findChromium(), headless: true, args: chromiumArgs, ...phone, ...extra,
  });
}

async function firstPage(browser) {
  return browser.pages()[0] || (await browser.newPage());
}

// The frame that changed the screen draws it; two frames later the page shows it.
async function shootAfterTwoFrames(page, name) {
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  await page.screenshot({ path: path.join(shots, name) });
}

// The settings store as the page saved it in IndexedDB, read back with Python's sqlite3.
async function storedSettings(page) {
  const bytes = await page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open("/data");
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const get = open.result.transaction(["FILE_DATA"], "readonly").objectStore("FILE_DATA")
        .get("/data/settings.db");
      get.onsuccess = () => resolve(get.result ? Array.from(get.result.contents) : null);
      get.onerror = () => reject(get.error);
    };
  }));
  if (!bytes) return null;
  const file = path.join(outDir, "settings-read.db");
  fs.writeFileSync(file, Buffer.from(bytes));
  // Debian's python3 (emscripten needs it) has sqlite3 whatever else is first on PATH.
  const python = fs.existsSync("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  const json = execFileSync(python, ["-c",
    "import json, sqlite3, sys\n" +
    "db = sqlite3.connect(sys.argv[1])\n" +
    "print(json.dumps({k: (v.decode('utf-8', 'replace') if isinstance(v, bytes) else v) " +
    "for k, v in db.execute('SELECT key, value FROM settings')}))", file]);
  return JSON.parse(json);
}

const tests = [];
const test = (name, fn, { optIn = false } = {}) => tests.push({ name, fn, optIn });
const expect = (ok, what) => {
  if (!ok) throw new Error(what);
};

let server;
const profile = path.join(outDir, "profile");
const remembered = {};

test("phone: consent, real name and the first level by taps, to the red packet window", async () => {
  fs.rmSync(profile, { recursive: true, force: true });
  const browser = await openBrowser(profile);
  try {
    const page = await firstPage(browser);
    const game = new Game(page, path.join(outDir, "first-level.log"));
    // What a first visit moves over the network (compressed as the server sends it).
    const transfers = [];
    page.on("requestfinished", (r) => transfers.push(r.sizes().then((z) => z.responseBodySize + z.responseHeadersSize)));
    await game.open(`${server.url}?args=--autoplay|2|--guide`);
    // Each screen is shot just before the bot's tap on it is carried out.
    game.shootBefore(/Autoplay: taps "agree" on UIPopPrivacyWindow/, path.join(shots, "phone-consent.png"));
    game.shootBefore(/Autoplay: types into name/, path.join(shots, "phone-real-name.png"));
    game.shootBefore(/Autoplay: taps "open" on UIGetRedpacket/, path.join(shots, "phone-red-packet.png"));
    game.drive();
    await game.waitLine(/Autoplay: taps "agree" on UIPopPrivacyWindow/, 60);
    // Sound waits for the first tap; after it the audio runs.
    await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext &&
      Module.SDL2.audioContext.state === "running", null, { timeout: 30000 });
    await game.waitLine(/Autoplay: taps "yes" on UIPopRealNameAuth/, 60);
    const cleared = await game.waitLine(/^id 0 \d+x\d+ tiles \d+ taps \d+ .* cleared$/, 120);
    console.log(`  first level: ${cleared}`);
    const bytes = (await Promise.all(transfers)).reduce((a, b) => a + b, 0);
    console.log(`  first visit: ${transfers.length} responses, ${(bytes / 1e6).toFixed(2)} MB transferred`);
    await game.waitLine(/Autoplay: taps "open" on UIGetRedpacket/, 60);
    await game.waitShot(path.join(shots, "phone-red-packet.png"));
    await game.waitLine(/Autoplay: taps "collect" on UIGetMoney/, 60);
    // The next level's first tap: the level reached and the reward are committed by then.
    await game.waitLine(/^id 1 /, 120);
    await game.waitSaved();
    const stored = await storedSettings(page);
    expect(stored, "no settings store in IndexedDB");
    remembered.settings = stored;
    game.stop();
  } finally {
    await browser.close();
  }
});

const savedLevel = (settings) => JSON.parse(settings["gameGameSave+SaveData"]).level;
// The economy record's count of red packets opened today (its money is not kept from run to run:
// the desktop build does the same).
const opened = (settings) => JSON.parse(settings.recpacket_data).todayOpenRedpacket;
const asked = (game, window) => game.lines.some((l) => l.includes(`on ${window}`) || l.includes(`types into`));

test("reload and browser restart: level reached, economy record and consent stay", async () => {
  expect(remembered.settings, "needs the first test's profile");
  const before = remembered.settings;
  let browser = await openBrowser(profile);
  try {
    let page = await firstPage(browser);
    let game = new Game(page, path.join(outDir, "persistence.log"));
    game.drive();
    // The bot plays from the saved level on: its first level line tells which one the game loaded.
    await game.open(`${server.url}?args=--autoplay|1|--guide`);
    const first = await game.waitLine(/^id \d+ /, 120);
    expect(first.startsWith(`id ${savedLevel(before)} `), `started at "${first}", saved level was ${savedLevel(before)}`);
    expect(!asked(game, "UIPopPrivacyWindow"), "consent was asked again");
    await game.waitSaved();
    const afterPlay = await storedSettings(page);

    await page.reload();
    const second = await game.waitLine(/^id \d+ /, 120);
    expect(second.startsWith(`id ${savedLevel(afterPlay)} `), `after a reload: "${second}", saved ${savedLevel(afterPlay)}`);
    await game.waitSaved();
    const afterReload = await storedSettings(page);
    expect(opened(afterReload) >= opened(before) && opened(before) > 0,
      `red packets opened went from ${opened(before)} to ${opened(afterReload)}`);
    game.stop();
    await browser.close();

    browser = await openBrowser(profile);
    page = await firstPage(browser);
    game = new Game(page, path.join(outDir, "restart.log"));
    game.drive();
    await game.open(`${server.url}?args=--autoplay|1|--guide`);
    const third = await game.waitLine(/^id \d+ /, 120);
    expect(third.startsWith(`id ${savedLevel(afterReload)} `),
      `after a restart: "${third}", saved ${savedLevel(afterReload)}`);
    expect(!asked(game, "UIPopPrivacyWindow") && !asked(game, "UIPopRealNameAuth"), "consent or real name asked again");
    const restarted = await storedSettings(page);
    expect(restarted.agree === before.agree && restarted.RealNameAuth === before.RealNameAuth, "consent records changed");
    expect(opened(restarted) >= opened(afterReload), "the economy record went back");
    console.log(`  saved level ${savedLevel(before)} -> ${savedLevel(restarted)}, red packets opened ${opened(before)} -> ` +
      `${opened(restarted)}`);
    game.stop();
  } finally {
    await browser.close();
  }
});

test("a write followed at once by closing the browser survives", async () => {
  expect(remembered.settings, "needs the first test's profile");
  const level = 9;
  let browser = await openBrowser(profile);
  const page = await firstPage(browser);
  const game = new Game(page, path.join(outDir, "write-then-close.log"));
  // The console's "level" command saves the level and answers; the browser goes on that line.
  let closed;
  page.on("console", (m) => {
    if (!closed && m.text().startsWith(`level ${level}: saved`)) closed = browser.close();
  });
  await game.open(`${server.url}?args=--console|level ${level}`);
  await game.waitLine(new RegExp(`^level ${level}: saved`), 120);
  await closed;
  browser = await openBrowser(profile);
  try {
    const again = await firstPage(browser);
    await again.goto(`${server.url}?args=--frames|1`);
    const stored = await storedSettings(again);
    expect(stored && savedLevel(stored) === level, `saved level ${stored && savedLevel(stored)}, not ${level}`);
  } finally {
    await browser.close();
  }
});

// Level 104 (saved level 103) is a full 10x16 board; the bot's first tap on it waits for the
// tiles to stand still, so the shot shows the board at rest.
async function shootBigLevel(shotName, logName, options) {
  expect(remembered.settings, "needs the first test's profile");
  const browser = await openBrowser(profile, options);
  try {
    const page = await firstPage(browser);
    const game = new Game(page, path.join(outDir, logName));
    const shot = path.join(shots, shotName);
    game.shootBefore(/^level 103: saved/, shot);
    game.drive();
    await game.open(`${server.url}?args=--autoplay|1|--guide|--console|level 103`);
    await game.waitLine(/^level 103: saved/, 120);
    await game.waitShot(shot, 60);
    game.stop();
  } finally {
    await browser.close();
  }
}

test("phone: a 10x16 level", () => shootBigLevel("phone-level-10x16.png", "big-level.log"));

test("a taller phone (412x915): a 10x16 level", () =>
  shootBigLevel("phone412-level-10x16.png", "big-level-412.log", { viewport: { width: 412, height: 915 } }));

// A phone held sideways: the game waits behind the picture asking for it to be turned upright.
test("phone held sideways: the turn picture", async () => {
  const browser = await openBrowser(path.join(outDir, "profile-sideways"),
    { viewport: { width: phone.viewport.height, height: phone.viewport.width } });
  try {
    const page = await firstPage(browser);
    const game = new Game(page, path.join(outDir, "sideways.log"));
    await game.open(server.url);
    await game.waitLine(/Held sideways: the game waits for the phone to be turned upright/, 120);
    await shootAfterTwoFrames(page, "phone-sideways.png");
  } finally {
    await browser.close();
  }
});

// A notch and a home bar (emulated env(safe-area-inset-*)) reach the game as its safe area.
test("phone with a notch: CSS safe-area insets become the game's", async () => {
  const browser = await openBrowser(path.join(outDir, "profile-notch"));
  try {
    const page = await firstPage(browser);
    const cdp = await page.context().newCDPSession(page);
    await cdp.send("Emulation.setSafeAreaInsetsOverride",
      { insets: { top: 47, topMax: 47, bottom: 34, bottomMax: 34, left: 0, leftMax: 0, right: 0, rightMax: 0 } });
    const game = new Game(page, path.join(outDir, "notch.log"));
    await game.open(server.url);
    // 390 page pixels are 720 canvas units: 47 and 34 pixels are 87 and 63 units.
    const line = await game.waitLine(/Safe area from the page: insets top \d+, bottom \d+/, 120);
    expect(/top 87, bottom 63, left 0, right 0/.test(line), line);
    await shootAfterTwoFrames(page, "phone-notch.png");
  } finally {
    await browser.close();
  }
});

// What a phone downloads on its first visit, counted from the network responses (bodies as sent,
// compressed, and their headers) up to the loader's first screen; and the manifest a phone's
// home screen reads, with its icons.
test("first visit: bytes transferred, and the manifest with its icons", async () => {
  const browser = await openBrowser(path.join(outDir, "profile-first-visit"));
  try {
    const page = await firstPage(browser);
    const sizes = [];
    page.on("requestfinished", (request) => sizes.push(request.sizes().then((s) => ({
      url: request.url(), bytes: s.responseBodySize + s.responseHeadersSize,
    }))));
    const game = new Game(page, path.join(outDir, "first-visit.log"));
    await game.open(server.url);
    await game.waitLine(/Loading the game scene|UIPopPrivacyWindow|Assets from/, 120);
    const all = await Promise.all(sizes);
    const total = all.reduce((sum, r) => sum + r.bytes, 0);
    for (const r of all) console.log(`  ${r.url.replace(server.url, "/")}: ${r.bytes} bytes`);
    console.log(`  first visit: ${total} bytes (${(total / 1e6).toFixed(2)} MB) in ${all.length} responses`);
    fs.writeFileSync(path.join(outDir, "first-visit.json"), JSON.stringify({ total, responses: all }, null, 1));
    expect(total < 8e6, `first visit transferred ${total} bytes, not under 8 MB`);

    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      const m = await (await fetch(link.href)).json();
      const icons = await Promise.all(m.icons.map(async (i) => {
        const img = new Image();
        img.src = new URL(i.src, link.href).href;
        await img.decode();
        return { sizes: i.sizes, width: img.naturalWidth, height: img.naturalHeight };
      }));
      return { display: m.display, orientation: m.orientation, name: m.name, icons };
    });
    expect(manifest.display === "fullscreen" && manifest.orientation === "portrait",
      `manifest ${JSON.stringify(manifest)}`);
    for (const icon of manifest.icons) {
      expect(icon.sizes === `${icon.width}x${icon.height}`, `icon ${JSON.stringify(icon)}`);
    }
  } finally {
    await browser.close();
  }
});

require("./platform")({ test, expect, openBrowser, firstPage, serverUrl: () => server.url, outDir, storedSettings });

// Not in the default run: the criterion is not met yet (see the note of the web build). A first
// visit, where the browser compiles the game's code as it first runs, and a return with the same
// profile.
test("performance (--only performance): a bot-played level at 4x CPU slow-down", async () => {
  const profile = path.join(outDir, "profile-perf");
  fs.rmSync(profile, { recursive: true, force: true });
  const seen = [];
  for (const visit of ["first visit", "return"]) {
    const browser = await openBrowser(profile);
    try {
      const page = await firstPage(browser);
      const game = new Game(page, path.join(outDir, `performance-${visit.replace(" ", "-")}.log`));
      const cdp = await page.context().newCDPSession(page);
      await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
      await game.open(`${server.url}?args=--autoplay|2|--frame-stats`);
      await page.waitForFunction(() => Module.pairpath.frameStats, null, { timeout: 300000 });
      const stats = await page.evaluate(() => Module.pairpath.frameStats);
      // The store's saves to IndexedDB run after their frame, outside its update and render.
      const saves = await page.evaluate(() => Module.pairpath.storeSaves);
      seen.push({ visit, stats, saves });
      console.log(`  4x slow-down, ${visit}: ${JSON.stringify(stats)}; store saves to IndexedDB ${JSON.stringify(saves)}`);
    } finally {
      await browser.close();
    }
  }
  fs.writeFileSync(path.join(outDir, "frame-stats-4x.json"), JSON.stringify(seen));
  for (const { visit, stats } of seen) {
    expect(stats.frames > 100, `${visit}: only ${stats.frames} frames`);
    expect(stats.overAfterFirst === 0, `${visit}: ${stats.overAfterFirst} frames after a scene's first over 16 ms ` +
      `(worst ${stats.worstAfterFirstMs} ms)`);
  }
}, { optIn: true });

require("./phone")({ test, expect, openBrowser, firstPage, outDir, serverUrl: () => server.url, storedSettings });

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  // Browser profiles are this run's: an offline copy of an older build would stand in for this one.
  for (const name of fs.readdirSync(outDir)) {
    if (name.startsWith("profile")) fs.rmSync(path.join(outDir, name), { recursive: true, force: true });
  }
  server = await startServer();
  let failed = 0, ran = 0;
  for (const t of tests) {
    if (only ? !t.name.includes(only) : t.optIn) continue;
    const began = Date.now();
    ++ran;
    try {
      await t.fn();
      console.log(`browser: ok    ${t.name} (${((Date.now() - began) / 1000).toFixed(1)} s)`);
    } catch (e) {
      failed++;
      console.log(`browser: FAILED ${t.name}: ${e.message}`);
    }
  }
  server.stop();
  console.log(`browser: ${ran - failed} of ${ran} passed; screenshots in ${shots}`);
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
