// The browser tests: the site in build/web/site, served on loopback and played by touch in Debian's
// Chromium posing as a phone. Usage: node tests/web/run.mjs [WORD...] runs the tests whose names
// hold one of the words, or all. Pictures of a failure are kept in build/web/failures.
import {existsSync, mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {serve} from '../../scripts/serve-site.mjs';
import {launch, phone} from './lib/browser.mjs';
import {Drive} from './lib/drive.mjs';
import {Judge, keep} from './lib/pictures.mjs';
import {tests} from './tests.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const site = join(root, 'build/web/site');
const driveProgram = join(root, 'build/bin/drive');
for (const [file, make] of [[join(site, 'index.html'), 'scripts/build-web'], [driveProgram, 'scripts/build']])
  if (!existsSync(file)) {
    console.error(`${file} is missing: run ${make} first`);
    process.exit(2);
  }

const words = process.argv.slice(2);
const chosen = tests.filter(test => !words.length || words.some(word => test.name.includes(word)));

let browser = null;
const servers = new Set();
const stop = async () => {
  for (const server of servers) server.closeAllConnections(), server.close();
  if (browser) await browser.close().catch(() => {});
};
for (const signal of ['SIGINT', 'SIGTERM'])
  process.once(signal, () => stop().finally(() => process.exit(130)));

// A server of the site of its own, which a test may cut.
const serveSite = async () => {
  const server = await serve(site, {port: 0});
  servers.add(server);
  const cut = () => new Promise(done => {
    server.closeAllConnections();
    server.close(done);
    servers.delete(server);
  });
  return {url: `http://127.0.0.1:${server.address().port}/`, cut};
};

const withTime = (promise, seconds) => {
  let timer;
  return Promise.race([promise, new Promise((_, fail) => {
    timer = setTimeout(() => fail(new Error(`still running after ${seconds} s`)), seconds * 1000);
  })]).finally(() => clearTimeout(timer));
};

let passed = 0, failed = 0;
try {
  browser = await launch();
  const judge = await Judge.open(browser);
  const {url} = await serveSite();
  for (const test of chosen) {
    const started = Date.now();
    const scratch = mkdtempSync(join(tmpdir(), 'tendoors-web-'));
    const phones = [], drives = [];
    const t = {
      root, url, judge, scratch, serve: serveSite,
      async phone(size) {
        const made = await phone(browser, size);
        phones.push(made);
        return made;
      },
      drive(...options) {
        const made = new Drive(driveProgram, [...options, '--saves', mkdtempSync(join(scratch, 'saves-'))]);
        drives.push(made);
        return made;
      },
      // Another drive on the same saves as one before.
      driveAfter(before, ...options) {
        const saves = before.child.spawnargs[before.child.spawnargs.indexOf('--saves') + 1];
        const made = new Drive(driveProgram, [...options, '--saves', saves]);
        drives.push(made);
        return made;
      },
      keep: pictures => keep(join(root, 'build/web/failures'), test.name.replace(/\W+/g, '-'), pictures),
    };
    try {
      await withTime(test.run(t), test.seconds);
      const thrown = phones.flatMap(made => made.errors);
      if (thrown.length) throw new Error(`the page threw ${thrown.length} times: ${[...new Set(thrown)].slice(0, 3).join('; ')}`);
      ++passed;
      console.log(`ok    ${test.name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (error) {
      ++failed;
      console.log(`FAIL  ${test.name} (${((Date.now() - started) / 1000).toFixed(1)} s)\n      ${error.message}`);
      const said = phones.flatMap(made => made.said);
      if (said.length) console.log(`      the page said: ${said.slice(-5).join(' | ')}`);
    } finally {
      for (const made of phones) await made.close().catch(() => {});
      for (const made of drives) await made.close().catch(() => {});
      rmSync(scratch, {recursive: true, force: true});
    }
  }
} catch (error) {
  ++failed;
  console.log(`FAIL  the browser or the server could not start: ${error.message}`);
} finally {
  await stop();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
