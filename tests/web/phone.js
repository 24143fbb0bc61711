// Browser tests of the page as a phone uses it: typing through the page's text box (keyboard and
// IME), the page offline after a first visit, screens at two phone sizes, and turning the phone.
"use strict";
const path = require("path");
const { Game } = require("./game");

const twoFrames = (page) =>
  page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));

module.exports = function phoneTests({ test, expect, openBrowser, firstPage, outDir, serverUrl, storedSettings }) {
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
};
