// The game in one browser page, as the tests see it: its log lines (the console), waits on them,
// and the bot's guide lines ("--guide") carried out as real touch taps and typed characters.
"use strict";
const fs = require("fs");

class Game {
  constructor(page, logFile) {
    this.page = page;
    this.lines = [];
    this.cursor = 0;  // waitLine looks from here on
    this.waiters = [];
    this.shots = new Map();  // file -> promise of the shot taken
    this.shotRules = [];
    this.pendingShot = null;
    this.queue = Promise.resolve();
    this.driving = false;
    this.errors = [];
    this.log = fs.createWriteStream(logFile);
    page.on("console", (m) => this.onLine(m.text()));
    page.on("pageerror", (e) => {
      this.errors.push(e.message);
      this.log.write(`PAGE ERROR ${e.message}\n`);
    });
  }

  async open(url) {
    this.log.write(`OPEN ${url}\n`);
    await this.page.goto(url);
  }

  // The next guide action after a line matching `pattern` waits for a screenshot to `file`.
  shootBefore(pattern, file) {
    this.shotRules.push({ pattern, file });
    let resolve;
    const promise = new Promise((r) => (resolve = r));
    this.shots.set(file, { promise, resolve });
  }

  waitShot(file, seconds = 30) {
    return withTimeout(this.shots.get(file).promise, seconds, `screenshot ${file}`);
  }

  // Carries out the bot's guide lines from now on.
  drive() {
    this.driving = true;
  }

  stop() {
    this.driving = false;
  }

  onLine(text) {
    if (/GL Driver Message/.test(text)) return;
    this.lines.push(text);
    this.log.write(`${text}\n`);
    for (const rule of this.shotRules) {
      if (rule.pattern.test(text) && !rule.used) {
        rule.used = true;
        this.pendingShot = rule.file;
      }
    }
    if (this.driving) {
      const tap = /Guide \d+: tap at ([\d.]+), ([\d.]+)$/.exec(text);
      const type = /Guide \d+: type (.+)$/.exec(text);
      if (tap || type) {
        const shot = this.pendingShot;
        this.pendingShot = null;
        this.queue = this.queue.then(async () => {
          if (shot) {
            await this.page.screenshot({ path: shot });
            this.shots.get(shot).resolve();
          }
          if (!this.driving) return;
          if (tap) {
            this.lastTap = { x: Number(tap[1]), y: Number(tap[2]) };
            await this.page.touchscreen.tap(this.lastTap.x, this.lastTap.y);
          } else {
            // Into the page's text box, once the game has laid it over the field just tapped.
            await this.page.waitForFunction(editorAt, this.lastTap, { timeout: 30000 });
            await this.typeText(type[1]);
          }
        }).catch((e) => this.errors.push(`guide: ${e.message}`));
      }
    }
    for (const w of [...this.waiters]) w.check();
  }

  // How the guide's typing is done; a test may type something else, another way.
  async typeText(text) {
    await this.page.keyboard.type(text);
  }

  async cdp() {
    if (!this.session) this.session = await this.page.context().newCDPSession(this.page);
    return this.session;
  }

  // The first line from the cursor on that matches; the cursor moves past it.
  waitLine(pattern, seconds) {
    return new Promise((resolve, reject) => {
      const waiter = {
        check: () => {
          for (let i = this.cursor; i < this.lines.length; ++i) {
            if (pattern.test(this.lines[i])) {
              this.cursor = i + 1;
              this.waiters.splice(this.waiters.indexOf(waiter), 1);
              clearTimeout(waiter.timer);
              resolve(this.lines[i]);
              return;
            }
          }
        },
      };
      waiter.timer = setTimeout(() => {
        this.waiters.splice(this.waiters.indexOf(waiter), 1);
        const tail = this.lines.slice(-8).join("\n    ");
        reject(new Error(`no log line ${pattern} within ${seconds} s; last lines:\n    ${tail}`));
      }, seconds * 1000);
      this.waiters.push(waiter);
      waiter.check();
    });
  }

  // Every IndexedDB save the page started has completed.
  async waitSaved(seconds = 30) {
    await this.page.waitForFunction(() => Module.pairpath.savesStarted > 0 &&
      Module.pairpath.saves === Module.pairpath.savesStarted, null, { timeout: seconds * 1000 });
  }
}

// In the page: the game's text box has focus and lies over the point.
function editorAt(point) {
  const box = document.getElementById("pp-editor");
  if (!box || document.activeElement !== box || !point) return false;
  const r = box.getBoundingClientRect();
  return point.x >= r.left && point.x <= r.right && point.y >= r.top && point.y <= r.bottom;
}

function withTimeout(promise, seconds, what) {
  let timer;
  return Promise.race([promise, new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`${what}: nothing within ${seconds} s`)), seconds * 1000);
  })]).finally(() => clearTimeout(timer));
}

module.exports = { Game, editorAt };
