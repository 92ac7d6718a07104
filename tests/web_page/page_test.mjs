// Loads build/web/pelorin.html in headless Chromium and checks that the game runs in the page:
// the loading bar goes, the canvas draws frames, the picture is the game's (not one flat colour),
// and the save written in IndexedDB is there again after a reload.
// Usage: node page_test.mjs [screenshot.png]   (run by tests/web_page/run.sh)
import { chromium } from 'playwright-core';
import { spawn } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const shot = process.argv[2] || path.join(root, 'build/web/page.png');
let failures = 0, passes = 0;
const check = (ok, what) => { console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`); ok ? passes++ : failures++; };

// The page is served as web.sh serves it (the threaded build needs its Cross-Origin headers).
const server = spawn('python3', [path.join(root, 'scripts/web/serve.py'), path.join(root, 'build/web'), '0', '-q'],
                     { stdio: ['ignore', 'pipe', 'inherit'] });
const url = await new Promise((resolve, reject) => {
  server.stdout.on('data', d => { const m = String(d).match(/(http:\/\/\S+)/); if (m) resolve(m[1]); });
  server.on('exit', c => reject(new Error('the server stopped: ' + c)));
});

// A frame is one turn of the page's event loop in which the game drew: the loop gives way to the
// browser after each frame, so draw calls are counted once per task.
const countFrames = () => {
  window.__frames = 0;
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
};

// Mean difference (0..255) of two square regions of a screenshot, centred on a and b.
const regionDiff = (page, png, a, b, half = 34) => page.evaluate(async ([b64, a, b, half]) => {
  const img = new Image(); img.src = 'data:image/png;base64,' + b64; await img.decode();
  const c = new OffscreenCanvas(img.width, img.height); const g = c.getContext('2d'); g.drawImage(img, 0, 0);
  const A = g.getImageData(a[0] - half, a[1] - half, 2 * half, 2 * half).data;
  const B = g.getImageData(b[0] - half, b[1] - half, 2 * half, 2 * half).data;
  let sum = 0;
  for (let i = 0; i < A.length; i += 4) sum += Math.abs(A[i] - B[i]) + Math.abs(A[i + 1] - B[i + 1]) + Math.abs(A[i + 2] - B[i + 2]);
  return sum / (3 * A.length / 4);
}, [png.toString('base64'), a, b, half]);

// Mean difference of the same region in two screenshots.
const regionDiffBetween = (page, png1, png2, at, half = 34) => page.evaluate(async ([p1, p2, at, half]) => {
  const load = async b64 => { const img = new Image(); img.src = 'data:image/png;base64,' + b64; await img.decode();
    const c = new OffscreenCanvas(img.width, img.height); const g = c.getContext('2d'); g.drawImage(img, 0, 0);
    return g.getImageData(at[0] - half, at[1] - half, 2 * half, 2 * half).data; };
  const A = await load(p1), B = await load(p2);
  let sum = 0;
  for (let i = 0; i < A.length; i += 4) sum += Math.abs(A[i] - B[i]) + Math.abs(A[i + 1] - B[i + 1]) + Math.abs(A[i + 2] - B[i + 2]);
  return sum / (3 * A.length / 4);
}, [png1.toString('base64'), png2.toString('base64'), at, half]);

const drag = async (page, from, to) => {
  // Held and moved over several frames, as a hand drags: the board picks up a plane on a press
  // that stays.
  await page.mouse.move(...from); await page.waitForTimeout(100);
  await page.mouse.down(); await page.waitForTimeout(200);
  for (let i = 1; i <= 20; i++) {
    await page.mouse.move(from[0] + (to[0] - from[0]) * i / 20, from[1] + (to[1] - from[1]) * i / 20);
    await page.waitForTimeout(40);
  }
  await page.waitForTimeout(200);
  await page.mouse.up();
};

const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                        args: ['--no-sandbox', '--enable-unsafe-swiftshader', '--use-angle=swiftshader'] });
try {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  await context.addInitScript(countFrames);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', e => errors.push(String(e)));
  page.on('console', m => { if (process.env.VERBOSE) console.log('page: ' + m.text()); });

  const t0 = Date.now();
  await page.goto(url + '?seed=7', { waitUntil: 'load' });
  await page.waitForFunction(() => window.__frames > 0, null, { timeout: 60000 });
  const firstFrame = Date.now() - t0;
  check(true, `first frame after ${firstFrame} ms`);
  check(await page.evaluate(() => crossOriginIsolated), 'the page is cross-origin isolated (threads)');
  await page.waitForFunction(() => document.getElementById('loading').style.display === 'none', null, { timeout: 10000 });
  check(true, 'the loading bar is gone');

  // Two seconds of play after a settling second: how many frames were drawn.
  await page.waitForTimeout(1000);
  const f0 = await page.evaluate(() => window.__frames);
  await page.waitForTimeout(2000);
  const f1 = await page.evaluate(() => window.__frames);
  const rate = (f1 - f0) / 2;
  // Frames keep coming (the rate is reported, not judged: speed belongs to the benchmarks).
  check(f1 - f0 > 1, `frames drawn: ${f1 - f0} in 2 s (${rate} a second)`);

  const png = await page.screenshot({ path: shot });
  // The picture is the game's: many colours, not a blank canvas.
  const colours = await page.evaluate(async b64 => {
    const img = new Image(); img.src = 'data:image/png;base64,' + b64; await img.decode();
    const c = new OffscreenCanvas(img.width, img.height); const g = c.getContext('2d'); g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, img.width, img.height).data, seen = new Set();
    for (let i = 0; i < d.length; i += 4 * 7) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
    return seen.size;
  }, png.toString('base64'));
  check(colours > 50, `the screenshot has ${colours} colours (saved to ${shot})`);

  // The first visit's greeting: two messages, a house ad with its Close button, then the tutorial
  // has the gift button pressed until two planes of level 1 land (cells of the 540 x 960 page below).
  // Each round taps where each of them wants a tap (the taps fall between cells on the board),
  // until the board shows the two planes and two empty cells that look alike.
  const emptyCell = [220, 385], planeA = [220, 485], planeB = [320, 385], freeCell = [320, 485];
  const boardReady = async png => await regionDiff(page, png, emptyCell, freeCell) < 12 &&
    await regionDiff(page, png, planeA, emptyCell) > 20 && await regionDiff(page, png, planeB, emptyCell) > 20;
  let before;
  for (let k = 0; k < 30; k++) {
    before = await page.screenshot({ path: shot.replace(/\.png$/, '-board.png') });
    if (await boardReady(before)) break;
    await page.mouse.click(270, 500); await page.waitForTimeout(600);
    await page.mouse.click(270, 703); await page.waitForTimeout(600);
    // Each press of the gift lands one plane: no more presses once both are there.
    const now = await page.screenshot();
    if (await regionDiff(page, now, planeA, emptyCell) > 20 && await regionDiff(page, now, planeB, emptyCell) > 20) continue;
    await page.mouse.click(270, 800); await page.waitForTimeout(1200);
  }
  const d = [emptyCell, planeA, planeB].map(c => regionDiff(page, before, c, c === emptyCell ? freeCell : emptyCell));
  check(await boardReady(before), `the board shows the tutorial's two planes (differences ${(await Promise.all(d)).map(Math.round)})`);
  await page.waitForTimeout(1000);
  // The tutorial first asks for a move onto the free cell, then for the merge.
  await drag(page, planeA, freeCell);
  await page.waitForTimeout(1500);
  const moved = await page.screenshot({ path: shot.replace(/\.png$/, '-moved.png') });
  check(await regionDiff(page, moved, planeA, emptyCell) < 8 && await regionDiff(page, moved, freeCell, emptyCell) > 20,
        'a drag onto the free cell moves the plane there');
  await drag(page, freeCell, planeB);
  await page.waitForTimeout(1500);
  const merged = await page.screenshot({ path: shot.replace(/\.png$/, '-merged.png') });
  check(await regionDiff(page, merged, freeCell, emptyCell) < 8, 'dragged onto its twin, the plane left its cell');
  check(await regionDiffBetween(page, before, merged, planeB) > 8, 'the target cell holds another plane now (the merge)');
  const expBar = [110, 50];  // the bar's left end: dark when empty, green once it fills
  check(await regionDiffBetween(page, before, merged, expBar, 10) > 30, 'the merge shows in the experience bar');

  // The busy main scene after the merge: its frame rate, reported.
  const m0 = await page.evaluate(() => window.__frames);
  await page.waitForTimeout(3000);
  const m1 = await page.evaluate(() => window.__frames);
  console.log(`info main scene: ${m1 - m0} frames in 3 s (${((m1 - m0) / 3).toFixed(1)} a second)`);

  // The save lives in IndexedDB: a first visit finds none; after the page wrote it back, a
  // reload reads it back before the game starts, and the merged plane stands where it was.
  check(await page.evaluate(() => Module.pelorinSaveFound) === false, 'a first visit starts without a save');
  await page.waitForTimeout(1500);
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => window.__frames > 0, null, { timeout: 60000 });
  check(await page.evaluate(() => Module.pelorinSaveFound) === true, 'after a reload the save is read back from IndexedDB');
  await page.waitForTimeout(5000);
  const reloaded = await page.screenshot({ path: shot.replace(/\.png$/, '-reloaded.png') });
  // The greeting and the house ad come again on each start; past them, the merged plane stands on its cell.
  for (let k = 0; k < 4; k++) { await page.mouse.click(270, 500); await page.waitForTimeout(2000); }
  await page.waitForTimeout(3000);
  await page.mouse.click(270, 703);
  await page.waitForTimeout(2000);
  const board = await page.screenshot({ path: shot.replace(/\.png$/, '-reloaded-board.png') });
  check(await regionDiffBetween(page, merged, board, planeB, 24) < 12, 'after the reload the merged plane is on its cell again');
  const bar = await regionDiffBetween(page, merged, board, expBar, 10);
  check(bar < 8, `after the reload the experience of the merge is still there (difference ${Math.round(bar)})`);
  check(errors.length === 0, 'no script errors' + (errors.length ? ': ' + errors.join(' | ') : ''));
} catch (e) {
  check(false, String(e));
} finally {
  await browser.close();
  server.kill();
}
console.log(`${passes} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
