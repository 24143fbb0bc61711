// Browser tests of what the game asks of the browser: a link opened in a new tab, the device
// language from the browser's locale, and sound that follows the music and sound switches.
// Registered by run.js, which passes its helpers in.
"use strict";
const fs = require("fs");
const path = require("path");
const { Game } = require("./game");

// The loudest sample SDL's audio callback wrote since the last read, from a wrapper around it:
// the game's sound leaves the page through one ScriptProcessorNode.
function listenToTheSpeaker() {
  window.ppAudio = { peak: 0, blocks: 0 };
  const create = AudioContext.prototype.createScriptProcessor;
  const handler = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, "onaudioprocess");
  AudioContext.prototype.createScriptProcessor = function (...args) {
    const node = create.apply(this, args);
    Object.defineProperty(node, "onaudioprocess", {
      get: () => handler.get.call(node),
      set: (fill) => handler.set.call(node, fill && function (e) {
        fill.call(this, e);
        let peak = 0;
        for (let c = 0; c < e.outputBuffer.numberOfChannels; ++c) {
          const data = e.outputBuffer.getChannelData(c);
          for (let i = 0; i < data.length; ++i) peak = Math.max(peak, Math.abs(data[i]));
        }
        window.ppAudio.peak = Math.max(window.ppAudio.peak, peak);
        window.ppAudio.blocks++;
      }),
    });
    return node;
  };
}

// The loudest sample from now until `until` resolves, with the audio blocks heard meanwhile.
async function loudestDuring(page, until) {
  await page.evaluate(() => Object.assign(window.ppAudio, { peak: 0, blocks: 0 }));
  await until;
  return page.evaluate(() => ({ ...window.ppAudio }));
}

module.exports = ({ test, expect, openBrowser, firstPage, serverUrl, outDir, storedSettings }) => {
  test("a document link opens in a new tab that cannot reach back into the game", async () => {
    const browser = await openBrowser(path.join(outDir, "profile-link"));
    try {
      const page = await firstPage(browser);
      const game = new Game(page, path.join(outDir, "link.log"));
      game.drive();
      // The network is closed: the document's address answers with a page of its own.
      await browser.route("https://example.com/**", (route) => route.fulfill({ contentType: "text/html", body: "<p>policy</p>" }));
      const tab = browser.waitForEvent("page", { timeout: 120000 });
      await game.open(`${serverUrl()}?args=--autoplay|1|--guide|--autoplay-first|privacy`);
      await game.waitLine(/Autoplay: taps "privacy" on UIPopPrivacyWindow/, 120);
      const opened = await tab;
      await opened.waitForLoadState();
      const url = opened.url();
      expect(url === "https://example.com/pairpath/privacy-policy", `the new tab went to ${url}`);
      expect(await opened.evaluate(() => window.opener === null), "the new tab can reach the game through opener");
      // The game plays on behind it: the consent window is answered next.
      await game.waitLine(/Autoplay: taps "agree" on UIPopPrivacyWindow/, 60);
      expect(!game.lines.some((l) => l.includes("did not open a tab")), "the game logged a refused tab");
      game.stop();
    } finally {
      await browser.close();
    }
  });

  // The first start has no saved language: the browser's locale chooses it.
  test("the device language comes from the browser's locale", async () => {
    const cases = [
      { locale: "en-US", device: "English", code: "EN" },
      { locale: "zh-CN", device: "ChineseSimplified", code: "ZH" },
      { locale: "zh-TW", device: "ChineseTraditional", code: "TW" },
    ];
    for (const c of cases) {
      const browser = await openBrowser(path.join(outDir, `profile-locale-${c.locale}`), { locale: c.locale });
      try {
        const page = await firstPage(browser);
        const game = new Game(page, path.join(outDir, `locale-${c.locale}.log`));
        // The gallery is the scene with the game's word tables.
        await game.open(`${serverUrl()}?args=--scene|Gallery`);
        const device = await game.waitLine(/本机语言是:/, 120);
        expect(device.endsWith(`本机语言是:${c.device}`), `${c.locale}: "${device}"`);
        // The gallery shows its language and stores it as the player's.
        let stored = null;
        for (let saves = 0; !(stored && stored.game_language); ++saves) {
          await page.waitForFunction((n) => Module.pairpath.saves > n, saves, { timeout: 30000 });
          stored = await storedSettings(page);
        }
        expect(stored.game_language === c.code, `${c.locale}: stored language ${stored.game_language}`);
      } finally {
        await browser.close();
      }
    }
  });

  // Both switches on, a level is heard; the bot opens the settings window, switches music and
  // sound off there and plays on: silent; and the next start stays silent.
  test("music and effects follow the settings switches", async () => {
    const profile = path.join(outDir, "profile-sound");
    const run = async (args, log, hear) => {
      const browser = await openBrowser(profile);
      try {
        const page = await firstPage(browser);
        await page.addInitScript(listenToTheSpeaker);
        const game = new Game(page, path.join(outDir, log));
        game.drive();
        await game.open(`${serverUrl()}?args=--autoplay|2|--guide${args}`);
        // The second level, from its start to its last match: the music and each match's effect.
        await game.waitLine(/^id \d+ .* cleared$/, 120);
        await game.waitLine(/Level \d+ dealt/, 120);
        await page.waitForFunction(() => Module.SDL2.audioContext.state === "running", null, { timeout: 30000 });
        const heard = await loudestDuring(page, game.waitLine(/^id \d+ .* cleared$/, 120));
        game.stop();
        expect(heard.blocks > 0, `${log}: the page's audio never ran`);
        expect(hear ? heard.peak > 0.01 : heard.peak === 0, `${log}: loudest sample ${heard.peak}`);
        return game;
      } finally {
        await browser.close();
      }
    };
    fs.rmSync(profile, { recursive: true, force: true });
    await run("", "sound-on.log", true);
    const game = await run("|--autoplay-first|music,sound|--console|open settings", "sound-switched-off.log", false);
    expect(game.lines.some((l) => /taps "music" on UIGameSettings/.test(l)) &&
      game.lines.some((l) => /taps "sound" on UIGameSettings/.test(l)), "the bot did not switch both off");
    await run("", "sound-stays-off.log", false);
  });
};
