// The game's output lines (linked in front of the generated module): they reach the browser's
// console just after the frame that wrote them, in their order, rather than inside it. A console
// call costs far more than the line (more still while developer tools listen), and a frame that
// logs must not pay for it.
(function () {
  var queued = [];
  var timer = 0;
  function flush() {
    timer = 0;
    var lines = queued;
    queued = [];
    for (var i = 0; i < lines.length; ++i) lines[i][0](lines[i][1]);
  }
  function later(write) {
    return function (text) {
      queued.push([write, text]);
      if (!timer) timer = setTimeout(flush, 0);
    };
  }
  Module.print = later(console.log.bind(console));
  Module.printErr = later(console.warn.bind(console));
  // What is still waiting when the page goes away is written at once.
  window.addEventListener("pagehide", flush);
})();
