// Loads build/web/pelorin.html in headless Chromium and checks that the game runs in the page:
// the loading bar goes, the canvas draws frames, the picture is the game's (not one flat colour),
// sound starts on the first click, the tutorial's move and merge work with the mouse and with
// touch, and the save written in IndexedDB is there again after a reload.
// Usage: node page_test.mjs [screenshot.png]   (run by tests/web_page/run.sh)
import { chromium } from 'playwright-core';
import { spawn } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const web = process.env.PELORIN_WEB_DIR || path.join(root, 'build/web');
const shot = process.argv[2] || path.join(web, 'page.png');
let failures = 0, passes = 0;
const check = (ok, what) => { console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`); ok ? passes++ : failures++; };
// What the pages wrote to their console, shown when something fails.
const consoleLog = [];
const showConsole = () => {
  if (!consoleLog.length) return;
  console.log(`--- the page's console (last ${Math.min(consoleLog.length, 80)} of ${consoleLog.length} lines) ---`);
  for (const line of consoleLog.slice(-80)) console.log(line);
  console.log('---');
};

// A hung page or browser ends the test, with what it got to, instead of waiting for ever.
const limitMinutes = Number(process.env.PELORIN_WEB_TEST_MINUTES || 8);
let server;
const watchdog = setTimeout(() => {
  check(false, `the test did not finish within ${limitMinutes} min`);
  showConsole();
  console.log(`${passes} passed, ${failures} failed`);
  server?.kill();
  process.exit(1);
}, limitMinutes * 60000);

// The page is served as web.sh serves it (the threaded build needs its Cross-Origin headers).
server = spawn('python3', [path.join(root, 'scripts/web/serve.py'), web, '0', '-q'],
                     { stdio: ['ignore', 'pipe', 'inherit'] });
const url = await new Promise((resolve, reject) => {
  server.stdout.on('data', d => { const m = String(d).match(/(http:\/\/\S+)/); if (m) resolve(m[1]); });
  server.on('exit', c => reject(new Error('the server stopped: ' + c)));
});

// Put into the page before its own scripts. A frame is one turn of the page's event loop in which
// the game drew: draw calls are counted once per task. The callbacks the browser runs (animation
// frames, timers) are timed, and those that drew add up to the frames' time. Audio contexts are
// kept so the test can see whether sound is running.
const instrument = () => {
  window.__frames = 0;
  window.__frameTimes = [];
  window.__audio = [];
  let drawing = false;
  for (const C of [WebGLRenderingContext, WebGL2RenderingContext]) {
    for (const name of ['drawArrays', 'drawElements']) {
      const draw = C.prototype[name];
      C.prototype[name] = function (...a) {
        if (!drawing) { drawing = true; window.__frames++; setTimeout(() => { drawing = false; }, 0); }
        return draw.apply(this, a);
      };
    }
  }
  const timed = fn => function (...a) {
    const before = window.__frames, t = performance.now();
    try { return fn.apply(this, a); } finally {
      if (window.__frames !== before) window.__frameTimes.push(performance.now() - t);
    }
  };
  const raf = window.requestAnimationFrame, timeout = window.setTimeout;
  window.requestAnimationFrame = f => raf.call(window, timed(f));
  window.setTimeout = (f, ...a) => timeout.call(window, typeof f === 'function' ? timed(f) : f, ...a);
  const Audio = window.AudioContext;
  window.AudioContext = window.webkitAudioContext = class extends Audio {
    constructor(...a) { super(...a); window.__audio.push(this); }
  };
};
const audioStates = page => page.evaluate(() => window.__audio.map(c => c.state));

// Mean difference (0..255) of two square regions of a screenshot, centred on a and b.
const regionDiff = (page, png, a, b, half = 34) => page.evaluate(async ([b64, a, b, half]) => {
  const img = new Image(); img.src = 'data:image/png;base64,' + b64; await img.decode();
  const c = new OffscreenCanvas(img.width, img.height); const g = c.getContext('2d', { willReadFrequently: true }); g.drawImage(img, 0, 0);
  const A = g.getImageData(a[0] - half, a[1] - half, 2 * half, 2 * half).data;
  const B = g.getImageData(b[0] - half, b[1] - half, 2 * half, 2 * half).data;
  let sum = 0;
  for (let i = 0; i < A.length; i += 4) sum += Math.abs(A[i] - B[i]) + Math.abs(A[i + 1] - B[i + 1]) + Math.abs(A[i + 2] - B[i + 2]);
  return sum / (3 * A.length / 4);
}, [png.toString('base64'), a, b, half]);

// Mean difference of the same region in two screenshots.
const regionDiffBetween = (page, png1, png2, at, half = 34) => page.evaluate(async ([p1, p2, at, half]) => {
  const load = async b64 => { const img = new Image(); img.src = 'data:image/png;base64,' + b64; await img.decode();
    const c = new OffscreenCanvas(img.width, img.height); const g = c.getContext('2d', { willReadFrequently: true }); g.drawImage(img, 0, 0);
    return g.getImageData(at[0] - half, at[1] - half, 2 * half, 2 * half).data; };
  const A = await load(p1), B = await load(p2);
  let sum = 0;
  for (let i = 0; i < A.length; i += 4) sum += Math.abs(A[i] - B[i]) + Math.abs(A[i + 1] - B[i + 1]) + Math.abs(A[i + 2] - B[i + 2]);
  return sum / (3 * A.length / 4);
}, [png1.toString('base64'), png2.toString('base64'), at, half]);

// A pointer the tutorial is played with: the mouse, or a finger on the touch screen (touch
// events from the browser's input, as a phone's are).
const mouse = page => ({
  name: 'mouse',
  tap: async (x, y) => page.mouse.click(x, y),
  down: async (x, y) => { await page.mouse.move(x, y); await page.waitForTimeout(100); await page.mouse.down(); },
  move: async (x, y) => page.mouse.move(x, y),
  up: async () => page.mouse.up(),
});
const finger = async page => {
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  return {
    name: 'touch',
    tap: async (x, y) => page.touchscreen.tap(x, y),
    down: async (x, y) => touch('touchStart', [{ x, y }]),
    move: async (x, y) => touch('touchMove', [{ x, y }]),
    up: async () => touch('touchEnd', []),
  };
};

// Held and moved over several frames, as a hand drags: the board picks up a plane on a press
// that stays.
const drag = async (page, pointer, from, to) => {
  await pointer.down(...from); await page.waitForTimeout(200);
  for (let i = 1; i <= 20; i++) {
    await pointer.move(from[0] + (to[0] - from[0]) * i / 20, from[1] + (to[1] - from[1]) * i / 20);
    await page.waitForTimeout(40);
  }
  await page.waitForTimeout(200);
  await pointer.up();
};

// Cells of the 540 x 960 page, and the left end of the experience bar (dark when empty, green once it fills).
const emptyCell = [220, 385], planeA = [220, 485], planeB = [320, 385], freeCell = [320, 485], expBar = [110, 50];

// A first visit in a fresh browser profile: the page loads and draws, the first tap starts the
// sound, and the tutorial's move and merge are played with `pointerOf(page)`. Answers the page
// and the screenshots the reload is compared with.
const firstVisit = async (browser, options, pointerOf, shotName) => {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 }, ...options });
  await context.addInitScript(instrument);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', e => errors.push(String(e)));
  page.on('console', m => { consoleLog.push(`page: ${m.text()}`); if (process.env.VERBOSE) console.log('page: ' + m.text()); });
  const pointer = await pointerOf(page);
  const as = `(${pointer.name})`;
  const shotFile = suffix => shotName.replace(/\.png$/, suffix + '.png');

  // Until the first tap the page is only read through the debugger's own evaluation: Playwright's
  // evaluate counts as a user gesture, which would let sound start before anyone touched the page.
  const cdp = await context.newCDPSession(page);
  const peek = async expression => (await cdp.send('Runtime.evaluate', { expression, returnByValue: true })).result.value;
  const waitUntil = async (expression, ms, what) => {
    for (const end = Date.now() + ms; !(await peek(expression));) {
      if (Date.now() > end) throw new Error(`${what}: not within ${ms / 1000} s ${as}`);
      await new Promise(r => setTimeout(r, 50));
    }
  };
  const t0 = Date.now();
  await page.goto(url + '?seed=7', { waitUntil: 'load' });
  await waitUntil('window.__frames > 0', 60000, 'no frame drawn');
  const firstFrame = Date.now() - t0;
  check(true, `first frame after ${firstFrame} ms ${as}`);
  await waitUntil("document.getElementById('loading').style.display === 'none'", 10000, 'the loading bar stays');
  check(true, `the loading bar is gone ${as}`);

  // The browser holds sound back until the player does something; the game's first tap starts it.
  const silent = await peek('JSON.stringify([navigator.userActivation.hasBeenActive, window.__audio.map(c => c.state)])');
  check(silent === '[false,["suspended"]]', `before the first tap the sound waits (touched, sound: ${silent}) ${as}`);
  await pointer.tap(270, 500);
  await page.waitForTimeout(600);
  const sounding = await peek('JSON.stringify(window.__audio.map(c => c.state))');
  check(sounding === '["running"]', `after the first tap the sound runs (${sounding}) ${as}`);

  const png = await page.screenshot({ path: shotName });
  // The picture is the game's: many colours, not a blank canvas.
  const colours = await page.evaluate(async b64 => {
    const img = new Image(); img.src = 'data:image/png;base64,' + b64; await img.decode();
    const c = new OffscreenCanvas(img.width, img.height); const g = c.getContext('2d', { willReadFrequently: true }); g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, img.width, img.height).data, seen = new Set();
    for (let i = 0; i < d.length; i += 4 * 7) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
    return seen.size;
  }, png.toString('base64'));
  check(colours > 50, `the screenshot has ${colours} colours (saved to ${shotName}) ${as}`);

  // The first visit's greeting: two messages, a house ad with its Close button, then the tutorial
  // has the gift button pressed until two planes of level 1 land. Each round taps where each of
  // them wants a tap (the taps fall between cells on the board), until the board shows the two
  // planes and two empty cells that look alike.
  const boardReady = async png => await regionDiff(page, png, emptyCell, freeCell) < 12 &&
    await regionDiff(page, png, planeA, emptyCell) > 20 && await regionDiff(page, png, planeB, emptyCell) > 20;
  let before;
  for (let k = 0; k < 30; k++) {
    before = await page.screenshot({ path: shotFile('-board') });
    if (await boardReady(before)) break;
    await pointer.tap(270, 500); await page.waitForTimeout(600);
    await pointer.tap(270, 703); await page.waitForTimeout(600);
    // Each press of the gift lands one plane: no more presses once both are there.
    const now = await page.screenshot();
    if (await regionDiff(page, now, planeA, emptyCell) > 20 && await regionDiff(page, now, planeB, emptyCell) > 20) continue;
    await pointer.tap(270, 800); await page.waitForTimeout(1200);
  }
  const d = [emptyCell, planeA, planeB].map(c => regionDiff(page, before, c, c === emptyCell ? freeCell : emptyCell));
  check(await boardReady(before), `the board shows the tutorial's two planes (differences ${(await Promise.all(d)).map(Math.round)}) ${as}`);
  await page.waitForTimeout(1000);
  // The tutorial first asks for a move onto the free cell, then for the merge.
  await drag(page, pointer, planeA, freeCell);
  await page.waitForTimeout(1500);
  const moved = await page.screenshot({ path: shotFile('-moved') });
  check(await regionDiff(page, moved, planeA, emptyCell) < 8 && await regionDiff(page, moved, freeCell, emptyCell) > 20,
        `a drag onto the free cell moves the plane there ${as}`);
  await drag(page, pointer, freeCell, planeB);
  await page.waitForTimeout(1500);
  const merged = await page.screenshot({ path: shotFile('-merged') });
  check(await regionDiff(page, merged, freeCell, emptyCell) < 8, `dragged onto its twin, the plane left its cell ${as}`);
  check(await regionDiffBetween(page, before, merged, planeB) > 8, `the target cell holds another plane now (the merge) ${as}`);
  check(await regionDiffBetween(page, before, merged, expBar, 10) > 30, `the merge shows in the experience bar ${as}`);
  check(await page.evaluate(() => Module.pelorinSaveFound) === false, `a first visit starts without a save ${as}`);
  return { page, errors, merged, firstFrame };
};

const sandbox = typeof process.getuid === 'function' && process.getuid() === 0 ? ['--no-sandbox'] : [];
// Sound waits for a gesture as in a desktop browser (headless Chromium would otherwise let it play).
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                        args: [...sandbox, '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
                                               '--autoplay-policy=document-user-activation-required'] });
try {
  const { page, errors, merged, firstFrame } = await firstVisit(browser, {}, mouse, shot);
  check(await page.evaluate(() => crossOriginIsolated), 'the page is cross-origin isolated (threads)');

  // The busy main scene after the merge: its frames' rate and time, reported (speed is not judged here).
  const m0 = await page.evaluate(() => [window.__frames, window.__frameTimes.length]);
  await page.waitForTimeout(3000);
  const m1 = await page.evaluate(() => [window.__frames, window.__frameTimes.length]);
  const times = (await page.evaluate(() => window.__frameTimes)).slice(m0[1], m1[1]).sort((a, b) => a - b);
  const mean = times.reduce((a, b) => a + b, 0) / Math.max(1, times.length);
  const p95 = times.length ? times[Math.min(times.length - 1, Math.floor(times.length * 0.95))] : 0;
  check(m1[0] - m0[0] > 1, `frames keep coming in the main scene: ${m1[0] - m0[0]} in 3 s`);
  console.log(`info first frame ${firstFrame} ms; main scene ${((m1[0] - m0[0]) / 3).toFixed(1)} frames a second, ` +
              `frame time mean ${mean.toFixed(2)} ms, 95th percentile ${p95.toFixed(2)} ms (${times.length} frames)`);

  // Hidden, the game pauses and its save goes to IndexedDB at once, while the tab is being hidden
  // (a hidden tab gets no frames to do it in); shown again, it goes on. Closing the page does
  // the same, and a page that stays after all goes on too.
  await page.evaluate(() => {
    window.__saves = 0;
    const flush = Module.pelorinFlushSave;
    Module.pelorinFlushSave = () => { window.__saves++; flush(); };
  });
  const setHidden = hidden => page.evaluate(hidden => {
    Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
    const before = window.__saves;
    document.dispatchEvent(new Event('visibilitychange'));
    return window.__saves - before;
  }, hidden);
  const framesIn = async ms => { const f = await page.evaluate(() => window.__frames); await page.waitForTimeout(ms);
                                 return await page.evaluate(() => window.__frames) - f; };
  const hideSaves = await setHidden(true);
  await page.waitForTimeout(200);
  const hiddenFrames = await framesIn(1000);
  check(hideSaves === 1 && hiddenFrames === 0,
        `hidden, the game saves at once and pauses (saves ${hideSaves}, frames drawn in 1 s: ${hiddenFrames})`);
  await setHidden(false);
  const shownFrames = await framesIn(1000);
  check(shownFrames > 5, `shown again, the game goes on (${shownFrames} frames in 1 s)`);
  const closeSaves = await page.evaluate(() => { const b = window.__saves; window.dispatchEvent(new Event('beforeunload'));
                                                 return window.__saves - b; });
  const stayFrames = await framesIn(1000);
  check(closeSaves === 1 && stayFrames > 5,
        `closing the page saves at once; a page that stays goes on (saves ${closeSaves}, ${stayFrames} frames in 1 s)`);

  // The save lives in IndexedDB: after the page wrote it back, a reload reads it back before the
  // game starts, and the merged plane stands where it was.
  await page.waitForTimeout(1500);
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => window.__frames > 0, null, { timeout: 60000 });
  check(await page.evaluate(() => Module.pelorinSaveFound) === true, 'after a reload the save is read back from IndexedDB');
  await page.waitForTimeout(5000);
  await page.screenshot({ path: shot.replace(/\.png$/, '-reloaded.png') });
  // The greeting and the house ad come again on each start; past them, the merged plane stands on its cell.
  for (let k = 0; k < 4; k++) { await page.mouse.click(270, 500); await page.waitForTimeout(2000); }
  await page.waitForTimeout(3000);
  await page.mouse.click(270, 703);
  await page.waitForTimeout(2000);
  const board = await page.screenshot({ path: shot.replace(/\.png$/, '-reloaded-board.png') });
  check(await regionDiffBetween(page, merged, board, planeB, 24) < 12, 'after the reload the merged plane is on its cell again');
  const bar = await regionDiffBetween(page, merged, board, expBar, 10);
  check(bar < 8, `after the reload the experience of the merge is still there (difference ${Math.round(bar)})`);
  // In a wide window the portrait picture keeps its shape, centred between black bars.
  await page.setViewportSize({ width: 1280, height: 720 });
  await page.waitForTimeout(1000);
  const wide = await page.screenshot({ path: shot.replace(/\.png$/, '-wide.png') });
  const black = await page.evaluate(async ([b64, boxes]) => {
    const img = new Image(); img.src = 'data:image/png;base64,' + b64; await img.decode();
    const c = new OffscreenCanvas(img.width, img.height); const g = c.getContext('2d', { willReadFrequently: true });
    g.drawImage(img, 0, 0);
    // The brightest value in each box: 0 where the bars are.
    return boxes.map(([x, y, w, h]) => {
      const d = g.getImageData(x, y, w, h).data;
      let top = 0;
      for (let i = 0; i < d.length; i += 4) top = Math.max(top, d[i], d[i + 1], d[i + 2]);
      return top;
    });
  }, [wide.toString('base64'), [[0, 0, 420, 720], [860, 0, 420, 720], [460, 0, 360, 720]]]);
  check(black[0] < 8 && black[1] < 8 && black[2] > 100,
        `a wide window shows the picture between black bars (brightest: left ${black[0]}, right ${black[1]}, middle ${black[2]})`);
  await page.context().close();

  // A finger plays the same tutorial in a profile of its own (a fresh save).
  const touched = await firstVisit(browser, { hasTouch: true }, finger, shot.replace(/\.png$/, '-touch.png'));
  await touched.page.context().close();
  const all = [...errors, ...touched.errors];
  check(all.length === 0, 'no script errors' + (all.length ? ': ' + all.join(' | ') : ''));
} catch (e) {
  check(false, String(e));
} finally {
  await browser.close();
  server.kill();
  clearTimeout(watchdog);
}
if (failures) showConsole();
console.log(`${passes} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
