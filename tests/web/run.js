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
  const json = execFileSync("python3", ["-c",
    "import json, sqlite3, sys\n" +
    "db = sqlite3.connect(sys.argv[1])\n" +
    "print(json.dumps({k: (v.decode('utf-8', 'replace') if isinstance(v, bytes) else v) " +
    "for k, v in db.execute('SELECT key, value FROM settings')}))", file]);
  return JSON.parse(json);
}

const tests = [];
const test = (name, fn) => tests.push({ name, fn });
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
    const page = browser.pages()[0] || (await browser.newPage());
    const game = new Game(page, path.join(outDir, "first-level.log"));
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

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  server = await startServer();
  let failed = 0;
  for (const t of tests) {
    if (only && !t.name.includes(only)) continue;
    const began = Date.now();
    try {
      await t.fn();
      console.log(`browser: ok    ${t.name} (${((Date.now() - began) / 1000).toFixed(1)} s)`);
    } catch (e) {
      failed++;
      console.log(`browser: FAILED ${t.name}: ${e.message}`);
    }
  }
  server.stop();
  console.log(`browser: ${tests.length - failed} of ${tests.length} passed; screenshots in ${shots}`);
  process.exit(failed ? 1 : 0);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
