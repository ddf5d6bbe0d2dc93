// A phone's steps, planned with drive: where each tap lands and what the stage shows at each moment.
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {plan} from './drive.mjs';

// Two pictures of one moment differ by up to about 7 (scaling, glints, the clock of play time); two
// moments a tap apart, by far more.
export const same = 10;
export const sleep = ms => new Promise(done => setTimeout(done, ms));

// The steps of a phone, planned with drive.
export class Script {
  constructor(t, drive) {
    this.t = t;
    this.drive = drive;
    this.steps = [];
  }

  // Script lines; the load screen is awaited before the first tap on it, since fetching takes its time.
  async play(lines, before = async () => {}) {
    await plan(this.drive, lines, this.steps, async step => {
      if (step.line === 'tap playMc/btn1') await this.show('the load screen', 30);
      await before(step);
    });
  }

  // The phone must come to show what drive shows now.
  async show(what, within = 10) {
    const picture = await this.picture(what);
    this.steps.push({check: phone => showing(this.t, phone, picture, what, within)});
    return picture;
  }

  async picture(what) {
    const file = join(this.t.scratch, what.replace(/\W+/g, '-') + '.png');
    await this.drive.send(`shot ${file}`);
    return readFileSync(file);
  }

  check(check) {
    this.steps.push({check});
  }

  // The waits are kept in real time, with a margin: the app runs by the clock.
  async replay(phone) {
    for (const step of this.steps) {
      if (step.check) await step.check(phone);
      else if ('wait' in step) await sleep(step.wait * 1000 / 60 * 1.2 + 20);
      else if (step.tap) await phone.tap(step.tap);
      else if (step.press) await phone.press(step.press);
      else if (step.move) await phone.move(step.move);
      else if (step.release) await phone.release();
    }
  }
}

// Waits until the phone shows the picture, and gives the screen; fails after `within` seconds.
export async function showing(t, phone, picture, what, within) {
  const end = Date.now() + within * 1000;
  let screen, difference;
  do {
    screen = await phone.shot();
    difference = await t.judge.difference(screen, picture, {upright: phone.upright});
    if (difference < same) return screen;
    await sleep(200);
  } while (Date.now() < end);
  t.keep({[`${what}-screen`]: screen, [`${what}-drive`]: picture});
  throw new Error(`the phone does not show ${what}: it differs by ${difference.toFixed(1)} (at most ${same})`);
}

// The launcher's list, and a tap on a game in it.
export async function fromTheList(script, entry) {
  await script.drive.send('wait 300');
  await script.show('the list', 30);
  await script.play([`tap ${entry}`]);
}
