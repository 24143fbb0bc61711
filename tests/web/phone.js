// Browser tests of the page as a phone uses it: typing through the page's text box (keyboard and
// IME), the page offline after a first visit, screens at two phone sizes, and turning the phone.
"use strict";
const fs = require("fs");
const path = require("path");
const { spawn } = require("child_process");
const { Game } = require("./game");

const twoFrames = (page) =>
  page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));

// The page server on a folder of its own, at a port kept across restarts (the offline copy
// belongs to one address); it counts the requests for each file.
class PageServer {
  constructor(folder) {
    this.folder = folder;
    this.port = 0;
    this.requests = new Map();
  }

  async start() {
    const server = spawn(process.execPath, [path.join(__dirname, "../../scripts/web/serve.js"), this.folder,
      "--port", String(this.port), "--host", "127.0.0.1"], { stdio: ["ignore", "pipe", "inherit"] });
    this.process = server;
    this.url = await new Promise((resolve, reject) => {
      let text = "";
      server.stdout.on("data", (d) => {
        text += d;
        const lines = text.split("\n");
        text = lines.pop();
        for (const line of lines) {
          const served = /^at (http:\/\/\S+)/.exec(line.replace(/^Serving .* (at http)/, "$1"));
          if (served) resolve(served[1]);
          const request = /^\S+ GET (\S+) \d+ bytes$/.exec(line);
          if (request) this.requests.set(request[1], (this.requests.get(request[1]) || 0) + 1);
        }
      });
      server.on("exit", (code) => reject(new Error(`the page server stopped (${code})`)));
    });
    this.port = Number(new URL(this.url).port);
  }

  running() {
    return this.process && this.process.exitCode === null && this.process.signalCode === null;
  }

  async stop() {
    if (!this.running()) return;
    const gone = new Promise((resolve) => this.process.once("exit", resolve));
    this.process.kill();
    await gone;
  }

  count(file) {
    return this.requests.get(file) || 0;
  }
}

// The edges of a screenshot that are bars: an outermost row or column all black (a letterbox) or
// all the page's own background (the canvas not reaching it). Decoded by the page's browser.
async function barsIn(page, file) {
  const png = fs.readFileSync(file).toString("base64");
  return page.evaluate(async (data) => {
    const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const g = canvas.getContext("2d");
    g.drawImage(bitmap, 0, 0);
    const { width: w, height: h } = bitmap;
    const px = g.getImageData(0, 0, w, h).data;
    const page = [0x29, 0x0d, 0x0a];
    const bar = (x0, y0, dx, dy, n) => {
      let black = true, background = true;
      for (let i = 0; i < n; ++i) {
        const o = ((y0 + i * dy) * w + (x0 + i * dx)) * 4;
        if (Math.max(px[o], px[o + 1], px[o + 2]) > 16) black = false;
        if (page.some((c, k) => Math.abs(px[o + k] - c) > 6)) background = false;
      }
      return black || background;
    };
    const edges = { top: bar(0, 0, 1, 0, w), bottom: bar(0, h - 1, 1, 0, w), left: bar(0, 0, 0, 1, h),
      right: bar(w - 1, 0, 0, 1, h) };
    return Object.keys(edges).filter((e) => edges[e]);
  }, png);
}

module.exports = function phoneTests({ test, expect, openBrowser, firstPage, outDir, serverUrl, storedSettings }) {
  const shots = path.join(outDir, "shots");

  // Each screen of a first visit, shot just before the bot's tap on it, edge to edge at both sizes.
  for (const [width, height] of [[390, 844], [412, 915]]) {
    test(`phone screens at ${width}x${height}: consent, real name, a level, the red packet, no bars`, async () => {
      const browser = await openBrowser(path.join(outDir, `profile-screens-${width}`), { viewport: { width, height } });
      try {
        const page = await firstPage(browser);
        const game = new Game(page, path.join(outDir, `screens-${width}.log`));
        const screens = [
          [/Autoplay: taps "agree" on UIPopPrivacyWindow/, "consent"],
          [/Autoplay: types into name/, "real-name"],
          [/Level 1 dealt/, "level"],
          [/Autoplay: taps "open" on UIGetRedpacket/, "red-packet"],
        ].map(([pattern, name]) => ({ pattern, file: path.join(shots, `screen-${width}x${height}-${name}.png`) }));
        for (const { pattern, file } of screens) game.shootBefore(pattern, file);
        game.drive();
        // Two levels: the bot answers the red packet window only with a level still to play.
        await game.open(`${serverUrl()}?args=--autoplay|2|--guide`);
        for (const { file } of screens) {
          await game.waitShot(file, 120);
          const bars = await barsIn(page, file);
          expect(bars.length === 0, `${path.basename(file)}: bars at the ${bars.join(", ")}`);
        }
        game.stop();
      } finally {
        await browser.close();
      }
    });
  }

  // Turned sideways mid-game the picture asks for it upright; turned back, the game fills the
  // upright screen again, all in one page load.
  test("phone turned sideways and back: the turn picture comes and goes", async () => {
    const browser = await openBrowser(path.join(outDir, "profile-turn"));
    try {
      const page = await firstPage(browser);
      const game = new Game(page, path.join(outDir, "turn.log"));
      await game.open(serverUrl());
      await game.waitLine(/Assets from/, 120);
      await twoFrames(page);
      await page.setViewportSize({ width: 844, height: 390 });
      await game.waitLine(/Held sideways: the game waits for the phone to be turned upright/, 60);
      await twoFrames(page);
      const sideways = path.join(shots, "phone-turned-sideways.png");
      await page.screenshot({ path: sideways });
      await page.setViewportSize({ width: 390, height: 844 });
      await game.waitLine(/Turned upright: the game goes on/, 60);
      await twoFrames(page);
      const upright = path.join(shots, "phone-turned-upright.png");
      await page.screenshot({ path: upright });
      const bars = await barsIn(page, upright);
      expect(bars.length === 0, `turned back upright: bars at the ${bars.join(", ")}`);
    } finally {
      await browser.close();
    }
  });

  // The bot taps each field of the real-name window; the test types as a player would, into the
  // text box the page lays over the field: a name through the IME, the number by keys.
  test("phone keyboard: a Chinese name typed into the page's text box lets the player in", async () => {
    const browser = await openBrowser(path.join(outDir, "profile-typing"));
    try {
      const page = await firstPage(browser);
      const game = new Game(page, path.join(outDir, "typing.log"));
      const gameText = () => page.evaluate(() => Module.pairpath.editor && Module.pairpath.editor.text);
      const typed = [];
      game.typeText = async (text) => {
        const box = await page.evaluate(() => {
          const r = document.getElementById("pp-editor").getBoundingClientRect();
          return { width: r.width, height: r.height };
        });
        // The window's 520 x 76 unit field, at 390 page pixels to 720 units.
        expect(Math.abs(box.width - 520 * 390 / 720) < 1.5 && Math.abs(box.height - 76 * 390 / 720) < 1.5,
          `the text box is ${box.width} x ${box.height}, not over the field`);
        if (typed.length === 0) {
          // Pinyin being composed is not the field's yet (the name field would take the letters).
          const cdp = await game.cdp();
          await cdp.send("Input.imeSetComposition", { text: "zhangsan", selectionStart: 8, selectionEnd: 8 });
          await twoFrames(page);
          await twoFrames(page);
          const during = await gameText();
          expect(during === "", `the field took "${during}" while the IME was composing`);
          await page.keyboard.type("张三");
          typed.push("张三");
          await page.waitForFunction(() => Module.pairpath.editor.text === "张三", null, { timeout: 10000 });
          await page.screenshot({ path: path.join(outDir, "shots", "phone-typing.png") });
        } else {
          // Typed over a selection, as the box does it (the game's own key handling would
          // append at its caret instead).
          await page.keyboard.type("99");
          await page.waitForFunction(() => Module.pairpath.editor.text === "99", null, { timeout: 10000 });
          await page.evaluate(() => document.getElementById("pp-editor").select());
          await page.keyboard.type(text);
          typed.push(text);
        }
        await page.waitForFunction((want) => Module.pairpath.editor.text === want, typed[typed.length - 1],
          { timeout: 10000 }).catch(async () => {
          throw new Error(`typed "${typed[typed.length - 1]}", the field holds "${await gameText()}"`);
        });
      };
      game.drive();
      await game.open(`${serverUrl()}?args=--autoplay|1|--guide`);
      // A failed check inside the typing shows in place of the wait it stopped.
      const wait = (pattern, seconds) => game.waitLine(pattern, seconds).catch((e) => {
        throw new Error(game.errors.length ? game.errors.join("; ") : e.message);
      });
      await wait(/Autoplay: types into idCard/, 120);
      await wait(/Autoplay: taps "yes" on UIPopRealNameAuth/, 60);
      await wait(/Level 1 dealt/, 60);
      expect(game.errors.length === 0, game.errors.join("; "));
      expect(typed[0] === "张三", `typed ${JSON.stringify(typed)}`);
      const editor = await page.evaluate(() => ({ open: Module.pairpath.editor.open,
        box: !!document.getElementById("pp-editor") }));
      expect(!editor.open && !editor.box, "the text box stayed after the window closed");
      await game.waitSaved();
      const stored = await storedSettings(page);
      expect(stored && stored.RealNameAuth !== undefined, "the real-name check was not recorded");
      game.stop();
    } finally {
      await browser.close();
    }
  });

  // A first visit leaves an offline copy; with the server gone and the browser offline the game
  // still starts. A new build reaches the copy on the next visit with a network.
  test("offline: after a first visit the game starts with no network, and a new build replaces it", async () => {
    const folder = path.join(outDir, "page-offline");
    fs.rmSync(folder, { recursive: true, force: true });
    fs.cpSync(path.resolve(outDir, "../page"), folder, { recursive: true, preserveTimestamps: true });
    const server = new PageServer(folder);
    await server.start();
    const profile = path.join(outDir, "profile-offline");
    let browser = await openBrowser(profile);
    try {
      let page = await firstPage(browser);
      let game = new Game(page, path.join(outDir, "offline.log"));
      const copies = () => page.evaluate(async () => (await caches.keys()).filter((n) => n.startsWith("pairpath-")));
      const started = async (what) => {
        await game.waitLine(/Assets from/, 120).catch((e) => {
          throw new Error(`${what}: ${e.message}`);
        });
      };
      await game.open(server.url);
      await started("first visit");
      await game.waitLine(/Offline copy ready: pairpath-\w+$/, 60);
      const first = await copies();
      expect(first.length === 1, `offline copies after the first visit: ${first}`);
      // The copy is made from what the page downloaded, not downloaded again.
      const big = ["/index.data", "/index.wasm", "/index.js"];
      for (const file of big) {
        expect(server.count(file) === 1, `${file} was requested ${server.count(file)} times on the first visit`);
      }

      await server.stop();
      await browser.setOffline(true);
      await page.reload();
      await started("offline reload");
      await browser.close();

      // A new build (another worker: its cache name is the build's; another page), and the next
      // visit with a network.
      const worker = path.join(folder, "sw.js");
      fs.writeFileSync(worker, fs.readFileSync(worker, "utf8").replace(/pairpath-(\w+)/, "pairpath-$1-next"));
      const html = path.join(folder, "index.html");
      fs.writeFileSync(html, fs.readFileSync(html, "utf8").replace("<head>", '<head><meta name="pp-build" content="next">'));
      await server.start();
      browser = await openBrowser(profile);
      page = await firstPage(browser);
      game = new Game(page, path.join(outDir, "offline-next.log"));
      await game.open(server.url);
      await started("visit with a new build");
      await game.waitLine(/Offline copy ready: pairpath-\w+-next$/, 120);
      const next = await copies();
      expect(next.length === 1 && next[0].endsWith("-next"), `offline copies after the new build's visit: ${next}`);
      // The new build's files once more, for its copy.
      for (const file of big) expect(server.count(file) === 2, `${file}: ${server.count(file)} requests in all`);

      await server.stop();
      await browser.setOffline(true);
      await page.reload();
      await started("offline reload of the new build");
      const build = await page.evaluate(() => {
        const meta = document.querySelector('meta[name="pp-build"]');
        return meta ? meta.content : "the first";
      });
      expect(build === "next", `offline, the page is ${build} build`);
      console.log(`  offline reloads started; each of ${big.join(", ")} requested once a build`);
    } finally {
      await browser.close();
      await server.stop();
    }
  });
};
