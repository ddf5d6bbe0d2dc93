// Compares what the browser shows with drive's picture of the same moment. Both are drawn small, the
// screen turned back to the stage's way round if it is upright, and their difference is the mean of
// all channels of all pixels, from 0 (the same) to 255.
import {mkdirSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

export class Judge {
  static async open(browser) {
    const page = await browser.newPage();
    await page.goto('about:blank');
    return new Judge(page);
  }

  constructor(page) {
    this.page = page;
  }

  // How far the screen (PNG) is from the stage's picture (PNG).
  difference(screen, picture, {upright = false} = {}) {
    return this.page.evaluate(async (screen, picture, upright) => {
      const width = 160, height = 90;
      const decoded = async base64 =>
        createImageBitmap(await (await fetch('data:image/png;base64,' + base64)).blob());
      const pixels = (image, turned) => {
        const canvas = new OffscreenCanvas(width, height);
        const context = canvas.getContext('2d');
        context.imageSmoothingQuality = 'high';
        if (turned) {
          // Shown a quarter clockwise; a quarter back.
          context.translate(0, height);
          context.rotate(-Math.PI / 2);
          context.drawImage(image, 0, 0, height, width);
        } else {
          context.drawImage(image, 0, 0, width, height);
        }
        return context.getImageData(0, 0, width, height).data;
      };
      const a = pixels(await decoded(screen), upright), b = pixels(await decoded(picture), false);
      let sum = 0;
      for (let i = 0; i < a.length; i += 4)
        sum += Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]);
      return sum / (width * height * 3);
    }, screen.toString('base64'), picture.toString('base64'), upright);
  }
}

// Keeps the pictures of a failure where a person can look at them.
export function keep(folder, name, pictures) {
  mkdirSync(folder, {recursive: true});
  for (const [part, png] of Object.entries(pictures)) writeFileSync(join(folder, `${name}-${part.replace(/\W+/g, '-')}.png`), png);
}
