// The app without a window (build/bin/drive): what the browser should show at each moment of a script.
import {spawn} from 'node:child_process';
import {createInterface} from 'node:readline';

export class Drive {
  // Options are drive's own, e.g. ['--no-ads', '--saves', folder].
  constructor(program, options = []) {
    this.child = spawn(program, options, {stdio: ['pipe', 'pipe', 'ignore']});
    this.answers = [];
    this.waiting = [];
    this.ended = new Promise(resolve => this.child.once('close', resolve));
    this.child.once('error', error => this.fail(error));
    this.ended.then(() => this.fail(new Error('drive ended')));
    createInterface({input: this.child.stdout}).on('line', line => {
      const answer = JSON.parse(line);
      const next = this.waiting.shift();
      if (next) next.resolve(answer);
    });
  }

  fail(error) {
    for (const next of this.waiting.splice(0)) next.reject(error);
  }

  // One command, and drive's answer to it; a failed command throws.
  async send(line) {
    const answer = await new Promise((resolve, reject) => {
      this.waiting.push({resolve, reject});
      this.child.stdin.write(line + '\n');
    });
    if (!answer.ok) throw new Error(`drive: ${line}: ${answer.error}`);
    return answer;
  }

  look() {
    return this.send('look');
  }

  // The point that `tap PATH` would hit now, as drive finds it.
  async pointOf(path) {
    const {targets} = await this.look();
    const found = targets.filter(target => ('/' + target.path).endsWith('/' + path));
    if (found.length !== 1) throw new Error(`drive: ${found.length} targets end in ${path}`);
    return {x: found[0].x, y: found[0].y};
  }

  async close() {
    this.child.stdin.end();
    await this.ended;
  }
}

// Script lines as steps that a browser can replay, added to `steps`: taps with their stage points,
// and waits. Drive plays the lines alongside, so every tap of a path is resolved where it is made,
// and each `expect` is checked. `before(step)` may add steps of its own first.
export async function plan(drive, lines, steps, before = async () => {}) {
  for (const raw of lines) {
    const line = raw.replace(/#.*/, '').trim();
    if (!line) continue;
    const [command, ...rest] = line.split(/\s+/);
    let step;
    if (command === 'wait') step = {wait: Number(rest[0])};
    else if (command === 'tap' && rest.length === 1) step = {tap: await drive.pointOf(rest[0]), line};
    else if (['tap', 'press', 'move', 'release'].includes(command))
      step = {[command]: {x: Number(rest[0]), y: Number(rest[1])}, line};
    else if (command !== 'expect') throw new Error(`cannot replay "${line}" in a browser`);
    if (step) {
      await before(step);
      steps.push(step);
    }
    await drive.send(line);
  }
  return steps;
}
