// Browser tests of what the game asks of the browser: a link opened in a new tab, and the device
// language from the browser's locale.
// Registered by run.js, which passes its helpers in.
"use strict";
const path = require("path");
const { Game } = require("./game");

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
};
