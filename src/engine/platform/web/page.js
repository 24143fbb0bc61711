// The page's side of the game (linked in front of the generated module): the command line from
// the address, the player's data folder on IndexedDB, and what the game tells the page.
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
