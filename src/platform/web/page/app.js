// The page around the app. While the browser compiles the app, it brings the launcher's movie and
// the fonts into the app's folder and reads the saves from the browser's storage. Then it gives the
// app what a browser has of a device: fetches with progress, storage, tabs, audio and a wake lock.
'use strict';

const query = new URLSearchParams(location.search);

const tenDoors = (() => {
  const folder = '/app/';
  const fonts = @FONTS@;
  // A game on its own needs none of the launcher's movies. The launcher needs its own for its first
  // picture; the ads' movie is fetched after that, unseen. The alert's is for a push inbox, which a
  // browser does not have.
  const before = query.has('game') ? fonts : ['Shell.movie', ...fonts];
  const after = ['Ads'];
  let shown = null;
  const firstShown = new Promise(resolve => { shown = resolve; });

  // ---- Saves: one record each, replaced whole in one transaction at each commit.

  const saves = (() => {
    const records = new Map();
    let db = null;
    let held = false;

    // Like a second copy of the app on a desktop, a second tab plays without saving.
    const lock = () => !navigator.locks ? Promise.resolve(true) : new Promise(resolve =>
      navigator.locks.request('tendoors saves', {ifAvailable: true}, granted => {
        resolve(Boolean(granted));
        return granted ? new Promise(() => {}) : undefined;
      }));
    const opened = () => new Promise((resolve, reject) => {
      const request = indexedDB.open('tendoors', 1);
      request.onupgradeneeded = () => request.result.createObjectStore('saves');
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    const readAll = () => new Promise((resolve, reject) => {
      const cursor = db.transaction('saves').objectStore('saves').openCursor();
      cursor.onsuccess = () => {
        if (!cursor.result) return resolve();
        records.set(cursor.result.key, cursor.result.value);
        cursor.result.continue();
      };
      cursor.onerror = () => reject(cursor.error);
    });
    const change = (puts, deletes = []) => {
      const transaction = db.transaction('saves', 'readwrite');
      const store = transaction.objectStore('saves');
      for (const [name, record] of puts) store.put(record, name);
      for (const name of deletes) store.delete(name);
      transaction.onerror = () => console.warn('Cannot save: ' + transaction.error);
      if (transaction.commit) transaction.commit(); // Written before the next frame is shown.
    };

    return {
      async open() {
        try {
          held = await lock();
          db = await opened();
          await readAll();
        } catch (error) {
          console.warn('Playing without saving: ' + error);
          db = null;
        }
      },
      writable: () => db !== null && held,
      // Null if there is no such save; what is not a record reads as empty, and so as damaged.
      read(name, part) {
        if (!records.has(name)) return null;
        const record = records.get(name);
        return record && typeof record[part] === 'string' ? record[part] : '';
      },
      write(name, contents, seal) {
        if (!this.writable()) return false;
        const record = {contents, seal};
        try {
          change([[name, record]]);
        } catch (error) {
          return false;
        }
        records.set(name, record);
        return true;
      },
      setAside(name) {
        let n = 1;
        while (records.has(name + '.damaged' + n)) ++n;
        const aside = name + '.damaged' + n;
        records.set(aside, records.get(name));
        records.delete(name);
        if (db) change([[aside, records.get(aside)]], [name]);
        return aside;
      },
    };
  })();

  // ---- Movies: fetched when a game is loaded, with a bar that shows how much has come.

  const fetches = new Map();
  let lastFetch = 0;
  const bar = document.getElementById('coming');

  const showProgress = () => {
    let loaded = 0, total = 0;
    const coming = [...fetches.values()].filter(f => f.state === 0 && !f.unseen);
    for (const f of coming) {
      loaded += f.loaded;
      total += f.total;
    }
    const share = total ? Math.min(100, Math.round(100 * loaded / total)) : 0;
    bar.style.visibility = coming.length ? 'visible' : 'hidden';
    bar.setAttribute('aria-valuenow', share);
    const fill = bar.firstElementChild.style;
    fill.width = fill.height = '';
    fill[matchMedia('(orientation: portrait)').matches ? 'height' : 'width'] = share + '%';
  };

  const bring = async (name, f) => {
    const response = await fetch(name, {signal: f.controller.signal});
    if (!response.ok) throw new Error(name + ': ' + response.status);
    f.total = Number(response.headers.get('Content-Length')) || 0;
    const parts = [];
    for (const reader = response.body.getReader(); ;) {
      const {done, value} = await reader.read();
      if (done) break;
      parts.push(value);
      f.loaded += value.length;
      showProgress();
    }
    if (f.total && f.loaded !== f.total) throw new Error(name + ': cut short');
    const bytes = new Uint8Array(f.loaded);
    parts.reduce((at, part) => (bytes.set(part, at), at + part.length), 0);
    return bytes;
  };

  const place = (path, bytes) => {
    const file = folder + path;
    Module.FS.mkdirTree(file.slice(0, file.lastIndexOf('/')));
    Module.FS.writeFile(file, bytes);
  };

  // ---- Sound may start only after a tap, and the screen stays on while the app wants it.

  const unlockAudio = () => {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state !== 'running') audio.resume().catch(() => {});
  };
  for (const type of ['pointerdown', 'pointerup', 'touchend', 'keydown'])
    addEventListener(type, unlockAudio, {capture: true, passive: true});

  // ---- While nothing moves, the app's loop rests: the page then draws no frames until the time the
  // app gave, or until the player touches the page, it changes size or shows again, or a fetch ends.

  let resting = null;
  const stir = () => {
    if (!resting) return;
    const {timer, wake} = resting;
    resting = null;
    clearTimeout(timer);
    wake();
  };
  for (const type of ['pointerdown', 'pointermove', 'pointerup', 'pointercancel', 'touchstart', 'touchmove',
    'touchend', 'touchcancel', 'mousedown', 'mousemove', 'mouseup', 'wheel', 'keydown', 'keyup', 'resize',
    'orientationchange', 'focus', 'blur'])
    addEventListener(type, stir, {capture: true, passive: true});
  document.addEventListener('visibilitychange', stir);

  // ---- The app draws into a picture in its own memory, and the parts that changed are copied onto
  // the canvas. Giving the canvas a size clears it, even the size it had, as each resize does; so does
  // the browser when it gives back a canvas it had to take away, as after a lost GPU.

  let context = null, picture = null, cleared = false;
  addEventListener('resize', () => { cleared = true; }, {capture: true, passive: true});
  document.getElementById('canvas').addEventListener('contextrestored', () => {
    cleared = true;
    stir();
  });

  let wanted = false, wakeLock = null;
  const lockLandscape = () => {
    if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(() => {});
  };
  addEventListener('pointerup', lockLandscape, {once: true, capture: true});
  lockLandscape();

  return {
    before,
    saves,
    place,

    startFetch(name) {
      const id = ++lastFetch;
      const unseen = after.includes(name);
      const f = {state: 0, loaded: 0, total: 0, controller: new AbortController(), unseen};
      fetches.set(id, f);
      showProgress();
      (unseen ? firstShown : Promise.resolve())
        .then(() => bring(name + '.movie', f))
        .then(bytes => {
          if (f.controller.signal.aborted) return;
          place(name + '.movie', bytes);
          f.state = 1;
        })
        .catch(error => {
          if (!f.controller.signal.aborted) console.warn('Cannot fetch ' + name + ': ' + error);
          f.state = -1;
        })
        .finally(() => {
          showProgress();
          stir();
        });
      return id;
    },
    pollFetch: id => fetches.has(id) ? fetches.get(id).state : -1,
    dropFetch(id) {
      const f = fetches.get(id);
      if (!f) return;
      f.controller.abort();
      fetches.delete(id);
      showProgress();
    },

    // The app's first picture is on the screen.
    shown() {
      performance.mark('first picture'); // For measuring the start.
      shown();
    },

    put(memory, pixels, w, h, x, y, partW, partH) {
      context ??= Module.canvas.getContext('2d', {alpha: false});
      const data = picture && picture.data;
      if (!data || data.buffer !== memory.buffer || data.byteOffset !== pixels || picture.width !== w || picture.height !== h)
        picture = new ImageData(new Uint8ClampedArray(memory.buffer, pixels, w * h * 4), w, h);
      context.putImageData(picture, 0, 0, x, y, partW, partH);
    },
    cleared() {
      const was = cleared;
      cleared = false;
      return was;
    },

    rest(ms, wake) {
      if (resting) clearTimeout(resting.timer);
      resting = {timer: setTimeout(stir, ms), wake};
    },

    async keepAwake(on) {
      wanted = on;
      if (!on && wakeLock) {
        wakeLock.release().catch(() => {});
        wakeLock = null;
      }
      if (!on || wakeLock || !navigator.wakeLock || document.visibilityState !== 'visible') return;
      try {
        const granted = await navigator.wakeLock.request('screen');
        if (!wanted) return granted.release();
        wakeLock = granted;
        granted.addEventListener('release', () => { if (wakeLock === granted) wakeLock = null; });
      } catch (error) {
        // Refused, as when the battery is low: the device may sleep.
      }
    },

    open(address) {
      if (/^https?:\/\//i.test(address)) window.open(address, '_blank', 'noopener');
    },
  };
})();

const starting = {
  saves: tenDoors.saves.open(),
  files: tenDoors.before.map(async path => {
    const response = await fetch(path);
    if (!response.ok) throw new Error(path + ': ' + response.status);
    return [path, await response.arrayBuffer()];
  }),
};
// Caught where they are awaited; this only keeps the browser from calling them unhandled meanwhile.
for (const coming of starting.files) coming.catch(() => {});

var Module = {
  canvas: document.getElementById('canvas'),
  // Making an audio context takes a while, so it is made while the browser compiles the app. Sound
  // plays through it once a tap has unlocked it.
  SDL2: {audioContext: typeof AudioContext === 'function' ? new AudioContext() : undefined},
  arguments: [
    ...(query.has('game') ? ['--game', query.get('game')] : []),
    ...(query.has('no-ads') ? ['--no-ads'] : []),
  ],
  // The app runs once the browser has compiled it; what it reads at its start comes meanwhile.
  preRun: [() => {
    Module.addRunDependency('before');
    const files = starting.files.map(async coming => {
      const [path, bytes] = await coming;
      tenDoors.place(path, new Uint8Array(bytes));
    });
    Promise.all([starting.saves, ...files])
      .catch(error => console.warn('Cannot start: ' + error))
      .finally(() => Module.removeRunDependency('before'));
  }],
  postRun: [() => {
    // Once the app runs, the service worker keeps it and each movie for the next visit.
    if ('serviceWorker' in navigator)
      navigator.serviceWorker.register('sw.js').catch(error => console.warn('Not kept offline: ' + error));
  }],
  print: text => console.log(text),
  printErr: text => console.warn(text),
};
