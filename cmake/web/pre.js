// Runs before the game's main: where the data and the save live, and keeping the save.
var Module = typeof Module !== 'undefined' ? Module : {};
Module.arguments = Module.arguments || ['--data-dir', '/data', '--save-dir', '/save'];
// pelorin.html?seed=N plays with a fixed random seed (the page test does, so the board is the same each time).
(function () {
  var seed = typeof location !== 'undefined' && new URLSearchParams(location.search).get('seed');
  if (seed && /^[0-9]+$/.test(seed)) Module.arguments.push('--seed', seed);
})();
// Browsers let sound start only in answer to the player: a press, a key, a finger lifted. The
// audio library tries once, on the first press or touch start, and a touch start does not count:
// each answer tries again until the sound runs (else a touch screen would stay silent).
if (typeof document !== 'undefined') {
  ['pointerup', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
    document.addEventListener(type, function () {
      var ctx = Module.SDL2 && Module.SDL2.audioContext;
      if (ctx && ctx.state === 'suspended') ctx.resume();
    }, true);
  });
}
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // The save directory is kept in the browser's IndexedDB; it is read back before main runs.
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('pelorin-save');
  FS.syncfs(true, function (err) {
    if (err) console.warn('pelorin: the saved game could not be read back: ' + err);
    // Whether an earlier visit left a save (the page test reads this after a reload).
    Module.pelorinSaveFound = FS.analyzePath('/save/pelorin.db').exists;
    removeRunDependency('pelorin-save');
  });
  // Written back every second, and at once when the game has paused as the tab is hidden or the
  // page closed (the game calls pelorinFlushSave after its pause wrote the save): at most the
  // last second is lost. A write asked for during one runs after it, so it sees the newest save.
  var syncing = false, again = false;
  var flush = function () {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn('pelorin: the game could not be saved: ' + err);
      if (again) { again = false; flush(); }
    });
  };
  setInterval(flush, 1000);
  window.addEventListener('pagehide', flush);
  Module.pelorinFlushSave = flush;
});
