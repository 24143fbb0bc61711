// The page's side of the game (linked in front of the generated module): the command line from
// the address, the player's data folder on IndexedDB, what the game tells the page, and the text
// box laid over a field being typed into.
(function () {
  var DATA = "/data";

  // index.html?args=--autoplay|2|--frame-stats: the game's flags, separated by "|".
  var args = [];
  var given = new URLSearchParams(window.location.search).get("args");
  if (given) args = given.split("|").filter(function (a) { return a.length > 0; });
  // The canvas covers the page: the game draws at the page's size unless told otherwise.
  if (args.indexOf("--window") < 0 && args.indexOf("--headless") < 0) {
    args.push("--window", Math.max(180, window.innerWidth) + "x" + Math.max(320, window.innerHeight));
  }
  Module.arguments = args;

  Module.pairpath = {};
  Module.pairpathPublish = function (name, json) {
    var value = JSON.parse(json);
    Module.pairpath[name] = value;
    window.dispatchEvent(new CustomEvent("pairpath:" + name, { detail: value }));
  };

  // Saves one file now: one IndexedDB transaction, opened in this same turn, in IDBFS's own
  // layout (so the next load restores it like any other).
  Module.pairpathSaveFile = function (path) {
    var db = IDBFS.dbs[DATA];
    if (!db) return saveAll();
    IDBFS.loadLocalEntry(path, function (err, entry) {
      if (err) return console.error("Saving " + path + " failed: " + err);
      // Only the bytes in use: the file's buffer may have room beyond them, and put() copies it all.
      entry.contents = entry.contents.slice();
      Module.pairpath.savesStarted = (Module.pairpath.savesStarted || 0) + 1;
      var tx = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
      tx.objectStore(IDBFS.DB_STORE_NAME).put(entry, path);
      tx.onerror = function () { console.error("Saving " + path + " failed: " + tx.error); };
      tx.oncomplete = function () { Module.pairpath.saves = (Module.pairpath.saves || 0) + 1; };
      if (tx.commit) tx.commit();
    });
  };

  // The whole folder (logs and anything else), when the page may go away.
  var syncing = false, again = false;
  function saveAll() {
    if (!Module.pairpath.storage) return;
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.error("Saving the data folder failed: " + err);
      if (again) { again = false; saveAll(); }
    });
  }
  document.addEventListener("visibilitychange", function () {
    if (document.visibilityState === "hidden") saveAll();
  });
  window.addEventListener("pagehide", saveAll);

  // The phone's keyboard (and a computer's IME) need a real text box: while the game has a field
  // focused, an <input> (a <textarea> for several lines) lies over it. The game takes its text
  // once a frame (take()) under the field's own rules and gives back what it kept (open()).
  Module.pairpathEditor = (function () {
    var box = null, composing = false, pending = { text: null, submitted: false, cancelled: false };
    function make(multiLine) {
      var el = document.createElement(multiLine ? "textarea" : "input");
      el.id = "pp-editor";
      el.setAttribute("autocomplete", "off");
      el.setAttribute("autocorrect", "off");
      el.setAttribute("autocapitalize", "off");
      el.setAttribute("spellcheck", "false");
      el.style.cssText = "position:fixed;z-index:2;margin:0;border:0;outline:none;box-sizing:border-box;" +
        "background:#f7e8cb;color:#5c2a10;border:1px solid #eed6ac;border-radius:6px;resize:none;" +
        "font-family:sans-serif;";
      // Keys typed here are the box's: the game's own key handling (on the window) would take
      // them from it, and would type them into the field a second time.
      ["keydown", "keypress", "keyup"].forEach(function (type) {
        el.addEventListener(type, function (e) { e.stopPropagation(); });
      });
      el.addEventListener("keydown", function (e) {
        if (e.isComposing || e.keyCode === 229) return;
        if (e.key === "Enter" && el.tagName === "INPUT") { e.preventDefault(); pending.submitted = true; }
        if (e.key === "Escape") { e.preventDefault(); pending.cancelled = true; }
      });
      // An IME's text is the field's once chosen, not while its letters are being composed.
      el.addEventListener("compositionstart", function () { composing = true; });
      el.addEventListener("compositionend", function () { composing = false; pending.text = el.value; });
      el.addEventListener("input", function (e) {
        if (!composing && !e.isComposing) pending.text = el.value;
      });
      document.body.appendChild(el);
      return el;
    }
    // A tap on the canvas that focused a field reaches here while the browser still counts it as
    // the player's: some phones open their keyboard only then.
    window.addEventListener("touchend", function () {
      if (box && document.activeElement !== box) box.focus();
    }, true);
    return {
      // x, y, width, height: the field in canvas pixels from the canvas's top-left corner.
      open: function (x, y, width, height, text, numeric, multiLine) {
        var canvas = Module.canvas, r = canvas.getBoundingClientRect();
        var sx = r.width / (canvas.width || 1), sy = r.height / (canvas.height || 1);
        var fresh = !box || (box.tagName === "TEXTAREA") !== !!multiLine;
        if (fresh) {
          if (box) box.remove();
          box = make(multiLine);
          composing = false;
        }
        box.setAttribute("inputmode", numeric ? "numeric" : "text");
        var h = height * sy;
        box.style.left = r.left + x * sx + "px";
        box.style.top = r.top + y * sy + "px";
        box.style.width = width * sx + "px";
        box.style.height = h + "px";
        // As the game draws its fields: a 30-unit font and a 24-unit margin in a 76-unit box.
        box.style.fontSize = Math.max(12, Math.round(h * (multiLine ? 0.2 : 0.39))) + "px";
        box.style.padding = multiLine ? "6px 10px" : "0 " + Math.round(h * 0.32) + "px";
        if (!composing && box.value !== text) box.value = text;
        if (document.activeElement !== box) box.focus({ preventScroll: true });
        Module.pairpath.editor = { open: true, text: text };
      },
      close: function () {
        if (box) {
          box.blur();
          box.remove();
        }
        box = null;
        composing = false;
        pending = { text: null, submitted: false, cancelled: false };
        Module.pairpath.editor = { open: false };
      },
      // What happened since the last call: {text (or null), submitted, cancelled}.
      take: function () {
        var was = pending;
        pending = { text: null, submitted: false, cancelled: false };
        return was;
      },
    };
  })();

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);
    ENV.PAIRPATH_DATA_DIR = DATA;
    addRunDependency("pairpath-data");
    FS.syncfs(true, function (err) {
      if (err) console.error("Loading the data folder failed (the game starts without it): " + err);
      Module.pairpath.storage = err ? "failed" : "loaded";
      removeRunDependency("pairpath-data");
    });
  });
})();
