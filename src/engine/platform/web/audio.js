// Sound starts with the player's first tap (linked in front of the generated module). SDL asks
// the browser to resume its audio on a touch's start, which a browser does not count as a
// gesture that may start sound: the request waits, and the game stays silent. The end of a touch,
// a click or a key is such a gesture, so the audio is resumed there, whenever it is held.
(function () {
  function resume() {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === "suspended") context.resume();
  }
  ["touchend", "pointerup", "click", "keydown"].forEach(function (name) {
    document.addEventListener(name, resume, { capture: true, passive: true });
  });
})();
