// Measures the site in a phone's Chromium (844x390 CSS pixels at ratio 3, touch) on loopback, each
// figure beside the floor's where there is one: a bare page of the same compiler and libraries that
// shows one room's picture. `bench/web` builds both and runs this.
// Usage: node bench/web.mjs SITE FLOOR
import {mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {serve} from '../scripts/serve-site.mjs';
import {launch, phone} from '../tests/web/lib/browser.mjs';
import {Drive} from '../tests/web/lib/drive.mjs';
import {Judge, keep} from '../tests/web/lib/pictures.mjs';
import {Script, fromTheList, showing, sleep} from '../tests/web/lib/script.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const [site, floor] = process.argv.slice(2).map(folder => resolve(folder));
if (!site || !floor) {
  console.error('Usage: node bench/web.mjs SITE FLOOR');
  process.exit(2);
}

let missed = false;
function report(what, value, unit, reach = 0, note = '') {
  missed ||= reach > 0 && value > reach;
  const verdict = reach > 0 ? `${value > reach ? ' MISSES ' : ' within '}${+reach.toFixed(1)}` : '';
  console.log(`${what.padEnd(52)}${value.toFixed(1).padStart(8)} ${unit.padEnd(3)}${verdict}${note ? `  (${note})` : ''}`);
}
const median = values => [...values].sort((a, b) => a - b)[values.length >> 1];
const percentile = (values, share) => [...values].sort((a, b) => a - b)[Math.ceil(share * values.length) - 1];

// Before any of the page's own scripts: which frames of the page the app drew in, and when the
// touches ended. A frame is counted by a callback that runs first in each of the page's frames.
function watch() {
  const seen = window.benchWatch = {frame: 0, draws: [], touches: [], firstDraw: null, quiet: false, quietDraws: 0};
  const drew = () => {
    const last = seen.draws[seen.draws.length - 1];
    if (seen.quiet) ++seen.quietDraws;
    else if (!last || last.frame !== seen.frame) seen.draws.push({frame: seen.frame, at: performance.now()});
    seen.firstDraw ??= performance.now();
  };
  // The app copies onto a 2D canvas; the floor draws with WebGL.
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    drew();
    return put.apply(this, args);
  };
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
    const context = getContext.call(this, type, ...rest);
    if (context && /webgl/.test(type) && !context.benchWatched) {
      context.benchWatched = true;
      for (const name of ['drawArrays', 'drawElements']) {
        const draw = context[name].bind(context);
        context[name] = (...args) => {
          drew();
          return draw(...args);
        };
      }
    }
    return context;
  };
  const tick = () => {
    if (seen.quiet) return;
    ++seen.frame;
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
  addEventListener('touchend', event => seen.touches.push({frame: seen.frame, at: event.timeStamp}), {capture: true});
}

async function watched(browser) {
  const made = await phone(browser);
  await made.page.evaluateOnNewDocument(watch);
  return made;
}

// The time from the page's start to its first picture, and the bytes that had come by then.
async function firstPicture(browser, url) {
  const made = await watched(browser);
  try {
    await made.page.goto(url, {waitUntil: 'domcontentloaded'});
    await made.page.waitForFunction(() => performance.getEntriesByName('first picture').length ||
      window.benchWatch.firstDraw !== null, {timeout: 60_000, polling: 50});
    await sleep(300); // So that a mark made in the frame of the first draw is there.
    return await made.page.evaluate(() => {
      const mark = performance.getEntriesByName('first picture')[0];
      const at = mark ? mark.startTime : window.benchWatch.firstDraw;
      const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
      const before = entries.filter(entry => entry.responseEnd <= at).sort((a, b) => b.transferSize - a.transferSize);
      const bytes = before.reduce((sum, entry) => sum + entry.transferSize, 0);
      const largest = before.slice(0, 4).map(entry => `${entry.name.replace(/.*\//, '') || '/'} ${(entry.transferSize / 1e6).toFixed(1)}`);
      return {at, bytes, largest, marked: Boolean(mark)};
    });
  } finally {
    await made.close();
  }
}

// CPU seconds of the browser's renderers and GPU process, from its own account.
async function cpuSeconds(session) {
  const {processInfo} = await session.send('SystemInfo.getProcessInfo');
  return processInfo.filter(process => ['renderer', 'GPU'].includes(process.type) || /gpu/i.test(process.type))
    .reduce((sum, process) => sum + process.cpuTime, 0);
}

// The share of a core that the page takes while nothing happens, and its draws each second.
async function stillCpu(session, page, seconds = 10) {
  await page.evaluate(() => { window.benchWatch.quiet = true; });
  await sleep(1000);
  const drawn = await page.evaluate(() => window.benchWatch.quietDraws);
  const start = await cpuSeconds(session), began = Date.now();
  await sleep(seconds * 1000);
  const wall = (Date.now() - began) / 1000;
  const share = (await cpuSeconds(session) - start) / wall * 100;
  return {share, draws: (await page.evaluate(() => window.benchWatch.quietDraws) - drawn) / wall};
}

async function main() {
  const servers = [await serve(site, {port: 0}), await serve(floor, {port: 0})];
  const [app, bare] = servers.map(server => `http://127.0.0.1:${server.address().port}/`);
  const browser = await launch();
  const scratch = mkdtempSync(join(tmpdir(), 'tendoors-bench-'));
  try {
    const session = await browser.target().createCDPSession();
    const judge = await Judge.open(browser);
    const t = {root, judge, scratch, keep: pictures => keep(join(root, 'build/web/failures'), 'bench', pictures)};
    const drive = (...options) => new Drive(join(root, 'build/bin/drive'),
      [...options, '--saves', mkdtempSync(join(scratch, 'saves-'))]);

    // The floor's room: quorrin's first, as drive draws it, at the movies' 1.5 times the stage.
    const first = new Script(t, drive('--no-ads'));
    await fromTheList(first, 'b2');
    await first.play(['wait 120', 'tap playMc/btn1', 'wait 300', 'tap newGameBtn', 'tap playBtn11', 'wait 60']);
    await first.show('the first room');
    const room = await judge.page.evaluate(async png => {
      const image = await createImageBitmap(await (await fetch('data:image/png;base64,' + png)).blob());
      const canvas = new OffscreenCanvas(1920, 1080);
      canvas.getContext('2d').drawImage(image, 0, 0, 1920, 1080);
      const bytes = new Uint8Array(await (await canvas.convertToBlob({type: 'image/webp', quality: 0.9})).arrayBuffer());
      return btoa(String.fromCharCode(...bytes));
    }, (await first.picture('the room')).toString('base64'));
    writeFileSync(join(floor, 'room.webp'), Buffer.from(room, 'base64'));

    // Load to the first picture, alternately, five times each, each in a browser context of its own.
    const runs = {app: [], floor: []};
    for (let round = 0; round < 5; ++round) {
      runs.app.push(await firstPicture(browser, app + '?no-ads'));
      runs.floor.push(await firstPicture(browser, bare));
    }
    if (!runs.app.every(run => run.marked)) console.log('(the app makes no "first picture" mark: its first draw is taken instead)');
    const floorLoad = median(runs.floor.map(run => run.at));
    report('page load to first picture, median of 5', median(runs.app.map(run => run.at)), 'ms', 2 * floorLoad,
      `floor: ${floorLoad.toFixed(0)} ms`);
    report('bytes fetched before the first picture', median(runs.app.map(run => run.bytes)) / 1e6, 'MB', 6,
      `floor: ${(median(runs.floor.map(run => run.bytes)) / 1e6).toFixed(2)} MB; the most: ${runs.app[0].largest.join(', ')}`);

    // Taps: the first third of quorrin's walkthrough, by touch, in real time. Drive tells which
    // taps lead into another room or close-up.
    const lines = readFileSync(join(root, 'games/quorrin/walkthrough-marbles.txt'), 'utf8').split('\n');
    const cut = lines.findIndex(line => line.trim() === 'expect info You cut the rope.') + 1;
    const play = new Script(t, drive('--no-ads'));
    await fromTheList(play, 'b2');
    const places = [];
    const place = async () => { const seen = await play.drive.look(); return `${seen.label}+${seen.zoom}`; };
    await play.play(lines.slice(0, cut), async step => { if (step.tap) places.push(await place()); });
    places.push(await place());
    // Played again with the page's CPU slowed four times, nearer to a phone's.
    for (const slowed of [1, 4]) {
      const player = await watched(browser);
      if (slowed > 1) await (await player.page.createCDPSession()).send('Emulation.setCPUThrottlingRate', {rate: slowed});
      await player.open(app + '?no-ads');
      await play.replay(player);
      await sleep(500);
      const {touches, draws} = await player.page.evaluate(() => window.benchWatch);
      // The first touch is the list's; the rest are the walkthrough's taps, in order.
      const answers = touches.slice(1).map((touch, i) => {
        const draw = draws.find(drawn => drawn.at > touch.at);
        if (!draw || draw.at - touch.at > 1000) return null;
        return {ms: draw.at - touch.at, frames: draw.frame - touch.frame, into: places[i] !== places[i + 1]};
      });
      const answered = answers.filter(Boolean);
      const as = slowed > 1 ? `, CPU slowed ${slowed}x` : '';
      for (const [what, into] of [['tap within a room', false], ['tap into a room or close-up', true]]) {
        const ms = answered.filter(answer => answer.into === into).map(answer => answer.ms);
        if (slowed === 1) report(`${what}, median of ${ms.length}`, median(ms), 'ms');
        report(`${what}, 99th percentile${as}`, percentile(ms, 0.99), 'ms');
      }
      report(`frames until a tap is answered, 99th pct.${as}`, percentile(answered.map(a => a.frames), 0.99), '',
        slowed > 1 ? 0 : 1, `${answers.length - answered.length} of ${answers.length} taps drew nothing`);
      await player.close();
    }

    // A still room (vellmora's hall, as on the desktop), the list, and the floor's still picture.
    const hall = new Script(t, drive('--no-ads'));
    await fromTheList(hall, 'b1');
    await hall.play(['wait 120', 'tap playMc/btn1', 'wait 300', 'tap newGameBtn', 'tap playBtn11', 'wait 60']);
    await hall.show('the hall');
    const sitter = await watched(browser);
    await sitter.open(app + '?no-ads');
    await hall.replay(sitter);
    const inTheHall = await stillCpu(session, sitter.page);
    await sitter.close();
    const lister = await watched(browser);
    await lister.open(app + '?no-ads');
    await lister.page.waitForFunction(() => window.benchWatch.firstDraw !== null, {timeout: 60_000});
    await sleep(5000);
    const inTheList = await stillCpu(session, lister.page);
    await lister.close();
    const floorPage = await watched(browser);
    await floorPage.open(bare);
    await floorPage.page.waitForFunction(() => performance.getEntriesByName('first picture').length, {timeout: 60_000});
    const inTheFloor = await stillCpu(session, floorPage.page);
    await floorPage.close();
    const tickingFloor = await watched(browser);
    await tickingFloor.open(bare + '?tick');
    await tickingFloor.page.waitForFunction(() => performance.getEntriesByName('first picture').length, {timeout: 60_000});
    const inTheTickingFloor = await stillCpu(session, tickingFloor.page);
    await tickingFloor.close();
    report('CPU in a still room, renderer and GPU', inTheHall.share, '%', 2,
      `vellmora's hall, ${inTheHall.draws.toFixed(1)} draw calls/s; floor: ${inTheFloor.share.toFixed(1)}%, ` +
      `or ${inTheTickingFloor.share.toFixed(1)}% shown again each second as the hall's clock is`);
    report('CPU in the list, which draws nothing', inTheList.share, '%', 0, `${inTheList.draws.toFixed(1)} draw calls/s`);

    // Memory over 50 game loads and leaves.
    const list = new Script(t, drive('--no-ads'));
    await list.drive.send('wait 300');
    const listPicture = await list.picture('the list');
    const entries = {b1: await list.drive.pointOf('b1'), b2: await list.drive.pointOf('b2')};
    const loadScreens = {};
    for (const entry of ['b1', 'b2']) {
      const load = new Script(t, drive('--no-ads'));
      await fromTheList(load, entry);
      await load.play(['wait 120']);
      loadScreens[entry] = await load.picture(`the load screen of ${entry}`);
      await load.drive.close();
    }
    const home = await (async () => {
      const d = drive('--no-ads');
      await d.send('wait 300');
      await d.send('tap b1');
      const point = await d.pointOf('gameMc/home');
      await d.close();
      return point;
    })();
    const loader = await phone(browser);
    const client = await loader.page.createCDPSession();
    await loader.open(app + '?no-ads');
    const memory = async () => {
      await client.send('HeapProfiler.collectGarbage');
      const {usedSize} = await client.send('Runtime.getHeapUsage');
      const wasm = await loader.page.evaluate(() => Module.HEAP8.buffer.byteLength);
      return {js: usedSize / 1e6, wasm: wasm / 1e6};
    };
    const samples = [];
    for (let load = 1; load <= 50; ++load) {
      const entry = load % 2 ? 'b1' : 'b2';
      await showing(t, loader, listPicture, 'the list', 30);
      await loader.tap(entries[entry]);
      await showing(t, loader, loadScreens[entry], `the load screen of ${entry}`, 30);
      await loader.tap(home);
      if (load === 5 || load === 50) samples.push(await memory());
    }
    await loader.close();
    report('wasm memory after 5 game loads', samples[0].wasm, 'MB');
    report('its growth over 45 more', samples[1].wasm - samples[0].wasm, 'MB', 1);
    report('JavaScript heap growth over the same', samples[1].js - samples[0].js, 'MB', 1);
  } finally {
    await browser.close();
    for (const server of servers) server.closeAllConnections(), server.close();
    rmSync(scratch, {recursive: true, force: true});
  }
}

await main();
process.exit(missed ? 1 : 0);
