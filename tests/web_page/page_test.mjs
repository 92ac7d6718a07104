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
  await page.goto(url, { waitUntil: 'load' });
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
  check(rate >= 10, `frames drawn: ${f1 - f0} in 2 s (${rate} a second)`);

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

  // The save lives in IndexedDB: a first visit finds none; after the page wrote it back, a
  // reload reads it back before the game starts.
  check(await page.evaluate(() => Module.pelorinSaveFound) === false, 'a first visit starts without a save');
  await page.waitForTimeout(1500);
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => window.__frames > 0, null, { timeout: 60000 });
  check(await page.evaluate(() => Module.pelorinSaveFound) === true, 'after a reload the save is read back from IndexedDB');
  await page.waitForTimeout(1000);
  await page.screenshot({ path: shot.replace(/\.png$/, '-reloaded.png') });
  check(errors.length === 0, 'no script errors' + (errors.length ? ': ' + errors.join(' | ') : ''));
} catch (e) {
  check(false, String(e));
} finally {
  await browser.close();
  server.kill();
}
console.log(`${passes} passed, ${failures} failed`);
process.exit(failures ? 1 : 0);
