// What a phone's browser must do with the site. Each test first plays its lines in drive, which
// tells where each tap lands and what the stage shows at each moment; then the phone plays them by
// touch, in real time, and must show the same.
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {upright} from './lib/browser.mjs';
import {Script, fromTheList, same, showing, sleep} from './lib/script.mjs';

// Stores hold the same if all but the play time, which runs by the clock, are equal.
const held = store => JSON.stringify(Object.entries(store || {}).filter(([key]) => key !== 'secs').sort());
const holdTheSame = (a, b) => held(a) === held(b);
// What the first store holds otherwise than the second, for a message.
const unlike = (a, b) => {
  const keys = [...new Set([...Object.keys(a || {}), ...Object.keys(b || {})])].filter(key => key !== 'secs');
  const differ = keys.filter(key => JSON.stringify(a?.[key]) !== JSON.stringify(b?.[key]));
  return differ.slice(0, 6).map(key => `${key} ${JSON.stringify(a?.[key])}, not ${JSON.stringify(b?.[key])}`)
    .join('; ') + (differ.length > 6 ? ` and ${differ.length - 6} more` : '');
};

// Quorrin, second in the list, is a short one, with taps on all parts of the stage.
const game = {name: 'quorrin', entry: 'b2', walkthrough: 'walkthrough-marbles.txt', save: 'quorrin.saveData.sqlite'};
const other = {name: 'vellmora', entry: 'b1'};

function walkthrough(t) {
  return readFileSync(join(t.root, 'games', game.name, game.walkthrough), 'utf8').split('\n');
}

function record(records) {
  const found = records[game.save];
  return found && {...found, store: JSON.parse(found.contents)};
}

export const tests = [
  {
    name: 'a walkthrough is played by touch from the load screen to the end screen',
    seconds: 300,
    async run(t) {
      const drive = t.drive('--no-ads');
      const script = new Script(t, drive);
      await fromTheList(script, game.entry);
      const lines = walkthrough(t);
      const taps = lines.filter(line => /^\s*tap\s/.test(line)).length;
      let tapped = 0, beforeTheLast = null;
      await script.play(lines, async step => {
        if (!step.tap) return;
        // Half way, the phone's save holds what drive's does.
        if (++tapped === Math.floor(taps / 2)) {
          const {store, label} = await drive.look();
          script.check(async phone => {
            const saved = record(await phone.saves());
            if (!saved || !holdTheSame(saved.store, store))
              throw new Error(`half way, in room ${label}, the save holds ${saved ? unlike(saved.store, store) : 'nothing'}`);
          });
        }
        if (tapped === taps) script.check(async phone => { beforeTheLast = await phone.shot(); });
      });
      if ((await drive.look()).label !== 'end') throw new Error('drive does not end the walkthrough');
      const end = await script.show('the end screen');
      script.check(async phone => {
        const saved = record(await phone.saves());
        if (saved && Object.keys(saved.store).length) throw new Error(`the escape left the save ${saved.contents}`);
      });

      const phone = await t.phone();
      await phone.open(t.url + '?no-ads');
      await script.replay(phone);
      // The end came with the last tap, not before.
      const difference = await t.judge.difference(beforeTheLast, end);
      if (difference < same) throw new Error(`the end screen showed before the last tap (${difference.toFixed(1)})`);
    },
  },

  {
    name: 'a reload in the middle of a game, then Continue, resumes its room, backpack and flags',
    seconds: 120,
    async run(t) {
      // Into the fourth room, with the backpack full and locks open.
      const lines = walkthrough(t);
      const cut = lines.findIndex(line => line.trim() === 'expect info You cut the rope.') + 1;
      // A game on its own, as `?game=NAME` runs it.
      const before = new Script(t, t.drive('--game', game.name));
      let started = false, fresh = null; // The first room of a new game.
      await before.play(lines.slice(0, cut), async step => {
        if (started && !fresh) fresh = await before.picture('a new game');
        started ||= step.line === 'tap playBtn11';
      });
      const {store, label} = await before.drive.look();
      const left = await before.show('the room before the reload');
      let saved;
      before.check(async phone => {
        saved = record(await phone.saves());
        if (!saved || !holdTheSame(saved.store, store))
          throw new Error(`before the reload the save holds ${saved ? unlike(saved.store, store) : 'nothing'}`);
      });
      await before.drive.close();

      // Drive, started again on its saves, shows what Continue should.
      const after = new Script(t, t.driveAfter(before.drive, '--game', game.name));
      await after.play(['wait 120', 'tap playMc/btn1', 'wait 300', 'tap playBtn1', 'wait 30']);
      const resumed = await after.drive.look();
      if (resumed.label !== label || !holdTheSame(resumed.store, store))
        throw new Error(`drive itself does not resume room ${label}`);
      await after.show('the resumed room');
      after.check(async phone => {
        const again = record(await phone.saves());
        if (!again || !holdTheSame(again.store, saved.store))
          throw new Error(`after Continue the save holds ${again ? unlike(again.store, saved.store) : 'nothing'}`);
      });

      const phone = await t.phone();
      await phone.open(`${t.url}?game=${game.name}`);
      await before.replay(phone);
      await phone.page.reload({waitUntil: 'load'});
      await after.replay(phone);
      // A new game would show another room.
      if (await t.judge.difference(left, fresh) < same) throw new Error('the room before the reload looks like a new game');
    },
  },

  {
    name: 'held upright, the whole stage shows turned, and taps land on what they are drawn over',
    seconds: 90,
    async run(t) {
      const script = new Script(t, t.drive('--no-ads'));
      await fromTheList(script, game.entry);
      await script.play(['wait 120', 'tap playMc/btn1', 'wait 300', 'tap newGameBtn', 'tap playBtn11', 'wait 30']);
      const first = await script.show('the first room');
      // The arrow at the right edge shows at the bottom of an upright screen.
      await script.play(['tap right-arrow/btn1', 'wait 30']);
      const second = await script.show('the second room');
      if (await t.judge.difference(first, second) < same) throw new Error('the two rooms look alike');

      const phone = await t.phone(upright);
      await phone.open(t.url + '?no-ads');
      await script.replay(phone);
      // Each resize gives the canvas its size again, which clears it, even at the same size.
      await phone.page.evaluate(() => dispatchEvent(new Event('resize')));
      await sleep(1000);
      await showing(t, phone, second, 'the second room after a resize', 5);
    },
  },

  {
    name: 'with the network cut after the first visit, the app starts and a visited game loads',
    seconds: 120,
    async run(t) {
      const visit = new Script(t, t.drive('--no-ads'));
      await fromTheList(visit, game.entry);
      await visit.play(['wait 120']);
      await visit.show('the load screen', 30);
      const again = new Script(t, t.drive('--no-ads'));
      await fromTheList(again, game.entry);
      await again.play(['wait 120', 'tap playMc/btn1', 'wait 300']);
      await again.show('the game\'s first screen');

      const site = await t.serve();
      const phone = await t.phone();
      await phone.open(site.url + '?no-ads');
      await visit.replay(phone);
      // The service worker runs this page and keeps the game's movie.
      await phone.page.waitForFunction(async () =>
        navigator.serviceWorker.controller !== null && (await caches.match('Game2.movie')) !== undefined,
        {timeout: 30_000, polling: 250}).catch(() => {
        throw new Error('after 30 s no service worker runs the page and keeps the game\'s movie');
      });
      await site.cut();
      const refused = await fetch(site.url).then(() => false, () => true);
      if (!refused) throw new Error('the server still answers');
      await phone.page.reload({waitUntil: 'load'});
      await again.replay(phone);
    },
  },

  {
    name: 'a movie that cannot be fetched leaves the list working: home, then another game loads',
    seconds: 120,
    async run(t) {
      const failing = new Script(t, t.drive('--no-ads'));
      await failing.drive.send('wait 300');
      const list = await failing.picture('the list');
      const entry = await failing.drive.pointOf(game.entry);
      await failing.play([`tap ${game.entry}`]);
      const home = await failing.drive.pointOf('gameMc/home');
      const loading = new Script(t, t.drive('--no-ads'));
      await fromTheList(loading, other.entry);
      await loading.play(['wait 120']);
      await loading.show('the other game\'s load screen', 30);

      const phone = await t.phone();
      const {page} = phone;
      // The page's own fetches, past the service worker, so that they can be made to fail.
      await page.setBypassServiceWorker(true);
      await page.setRequestInterception(true);
      const movie = readFileSync(join(t.root, 'build/web/site/Game2.movie'));
      let breaking = 'fail';
      const broken = [];
      page.on('request', request => {
        if (!request.url().endsWith('/Game2.movie')) return request.continue();
        broken.push(breaking);
        if (breaking === 'fail') return request.abort('failed');
        // Half of it comes, of a length that says all.
        return request.respond({status: 200, contentType: 'application/octet-stream',
          headers: {'Content-Length': String(movie.length)}, body: movie.subarray(0, movie.length >> 1)});
      });
      await phone.open(t.url + '?no-ads');
      for (breaking of ['fail', 'cut']) {
        await showing(t, phone, list, `the list before a ${breaking}ed fetch`, 30);
        await phone.tap(entry);
        // The load ends as failed: nothing goes on showing progress.
        await page.waitForFunction(() => [...document.querySelectorAll('[role=progressbar]')]
          .every(bar => getComputedStyle(bar).visibility === 'hidden' || !bar.getClientRects().length),
          {timeout: 10_000, polling: 100}).catch(() => {
          throw new Error(`the ${breaking}ed fetch still shows progress after 10 s`);
        });
        await phone.tap(home);
        await showing(t, phone, list, `the list after a ${breaking}ed fetch`, 10);
      }
      if (broken.join() !== 'fail,cut') throw new Error(`the movie was asked for ${broken.length} times, not twice`);
      await loading.replay(phone);
    },
  },
];
