// Debian's Chromium, posing as a phone, driven over its debugging pipe; and what a test asks of it.
import {accessSync, constants, mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {delimiter, join} from 'node:path';
import puppeteer from 'puppeteer-core';

// CHROMIUM names the browser; otherwise the first chromium on PATH.
export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const folder of (process.env.PATH || '').split(delimiter))
    for (const name of ['chromium', 'chromium-browser']) {
      const program = join(folder, name);
      try {
        accessSync(program, constants.X_OK);
        return program;
      } catch {}
    }
  throw new Error('no chromium on PATH: install Debian\'s chromium, or name it in CHROMIUM');
}

export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'tendoors-chromium-'));
  const args = ['--headless', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', '--no-default-browser-check', '--mute-audio',
    // Without a GPU, WebGL runs in software, which Chromium allows only when asked; the pages it
    // is given are the project's own, on loopback.
    '--enable-unsafe-swiftshader',
    // Names resolve to nothing: the pages are served on 127.0.0.1, and nothing else is reached.
    '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1', `--user-data-dir=${profile}`];
  // The sandbox cannot start as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  let browser;
  try {
    browser = await puppeteer.launch({executablePath: findChromium(), ignoreDefaultArgs: true, args,
      pipe: true, defaultViewport: null, protocolTimeout: 60_000});
  } catch (error) {
    rmSync(profile, {recursive: true, force: true});
    throw error;
  }
  const close = browser.close.bind(browser);
  browser.close = async () => {
    try {
      await close();
    } finally {
      rmSync(profile, {recursive: true, force: true});
    }
  };
  return browser;
}

export const stage = {width: 1280, height: 720};
export const landscape = {width: 844, height: 390};
export const upright = {width: 390, height: 844};

// A page of its own storage and service workers, on a phone of 844x390 CSS pixels at ratio 3.
export async function phone(browser, size = landscape) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({...size, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
    isLandscape: size.width > size.height});
  return new Phone(context, page);
}

export class Phone {
  constructor(context, page) {
    this.context = context;
    this.page = page;
    this.errors = []; // What the page threw and did not catch.
    this.said = []; // Its warnings and errors on the console.
    page.on('pageerror', error => this.errors.push(String(error.message || error)));
    page.on('console', message => {
      if (['error', 'warn'].includes(message.type()) && !message.text().startsWith('[.WebGL-')) this.said.push(message.text());
    });
  }

  get upright() {
    const {width, height} = this.page.viewport();
    return height > width;
  }

  // Where a point of the stage shows on the screen, in CSS pixels. Held upright, the stage is
  // turned a quarter clockwise: its top runs down the screen's right side.
  toScreen({x, y}) {
    const {width, height} = this.page.viewport();
    return this.upright ? {x: width * (1 - y / stage.height), y: height * x / stage.width}
                        : {x: width * x / stage.width, y: height * y / stage.height};
  }

  async open(url) {
    await this.page.goto(url, {waitUntil: 'load'});
  }

  // Resolves once the page has shown n more frames, so that the app has had the events before.
  frames(n = 2) {
    return this.page.evaluate(n => new Promise(resolve => {
      const next = () => --n > 0 ? requestAnimationFrame(next) : resolve();
      requestAnimationFrame(next);
    }), n);
  }

  async press(point) {
    const {x, y} = this.toScreen(point);
    await this.page.touchscreen.touchStart(x, y);
  }

  async move(point) {
    const {x, y} = this.toScreen(point);
    await this.page.touchscreen.touchMove(x, y);
  }

  async release() {
    await this.page.touchscreen.touchEnd();
    await this.frames();
  }

  async tap(point) {
    await this.press(point);
    await this.release();
  }

  // The screen as a PNG, at one pixel for each CSS pixel.
  async shot() {
    const {width, height} = this.page.viewport();
    return Buffer.from(await this.page.screenshot({type: 'png',
      clip: {x: 0, y: 0, width, height, scale: 1 / 3}}));
  }

  // All records of the app's saves, by name.
  saves() {
    return this.page.evaluate(() => new Promise((resolve, reject) => {
      const opening = indexedDB.open('tendoors');
      opening.onerror = () => reject(opening.error);
      opening.onsuccess = () => {
        const db = opening.result;
        if (!db.objectStoreNames.contains('saves')) return db.close(), resolve({});
        const records = {};
        const cursor = db.transaction('saves').objectStore('saves').openCursor();
        cursor.onerror = () => reject(cursor.error);
        cursor.onsuccess = () => {
          if (!cursor.result) return db.close(), resolve(records);
          records[cursor.result.key] = cursor.result.value;
          cursor.result.continue();
        };
      };
    }));
  }

  async close() {
    await this.context.close();
  }
}
