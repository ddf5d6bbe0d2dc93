// Serves a folder as a static site, for `./play --web` and the browser tests.
// Usage: node scripts/serve-site.mjs FOLDER [--host ADDRESS] [--port N]   (port 0: any free one)
// It prints the address once it listens.
import {createReadStream} from 'node:fs';
import {readFile, stat} from 'node:fs/promises';
import {createServer} from 'node:http';
import {extname, join, resolve, sep} from 'node:path';
import {gzipSync} from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json', '.png': 'image/png',
  '.ttf': 'font/ttf', '.otf': 'font/otf', '.movie': 'application/octet-stream',
};

// What compresses well goes out compressed, as any web host would send it. Movies are WebP and Ogg
// already, and go out as they are, so that their length tells how much of them has come.
const compressed = new Set(['.html', '.js', '.mjs', '.wasm', '.webmanifest', '.json', '.ttf', '.otf']);

export function serve(folder, {host = '127.0.0.1', port = 8000} = {}) {
  const root = resolve(folder);
  const packed = new Map(); // By file, with the time it was changed.
  const server = createServer(async (request, response) => {
    const fail = (status) => response.writeHead(status, {'Content-Type': 'text/plain'}).end(String(status));
    if (request.method !== 'GET' && request.method !== 'HEAD') return fail(405);
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://site').pathname);
    } catch {
      return fail(400);
    }
    if (path.endsWith('/')) path += 'index.html';
    // Only files inside the folder, whatever the address says.
    const file = resolve(join(root, path));
    if (!file.startsWith(root + sep)) return fail(404);
    try {
      const found = await stat(file);
      if (!found.isFile()) return fail(404);
      const headers = {
        'Content-Type': types[extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        'Vary': 'Accept-Encoding',
      };
      if (compressed.has(extname(file)) && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        if (packed.get(file)?.changed !== found.mtimeMs)
          packed.set(file, {changed: found.mtimeMs, bytes: gzipSync(await readFile(file))});
        const {bytes} = packed.get(file);
        response.writeHead(200, {...headers, 'Content-Encoding': 'gzip', 'Content-Length': bytes.length});
        return response.end(request.method === 'HEAD' ? undefined : bytes);
      }
      response.writeHead(200, {...headers, 'Content-Length': found.size});
      if (request.method === 'HEAD') return response.end();
      createReadStream(file).on('error', () => response.destroy()).pipe(response);
    } catch {
      fail(404);
    }
  });
  return new Promise((done, failed) => {
    server.once('error', failed);
    server.listen(port, host, () => done(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder, ...rest] = process.argv.slice(2);
  const option = (name, otherwise) => {
    const at = rest.indexOf(name);
    return at >= 0 ? rest[at + 1] : otherwise;
  };
  if (!folder) {
    console.error('Usage: node scripts/serve-site.mjs FOLDER [--host ADDRESS] [--port N]');
    process.exit(2);
  }
  const host = option('--host', '127.0.0.1');
  const server = await serve(folder, {host, port: Number(option('--port', 8000))});
  const {port} = server.address();
  console.log(`Ten Doors is at http://${host.includes(':') ? `[${host}]` : host}:${port}/`);
}
