// A static file server for trying the site: node serve.mjs FOLDER [--lan] [--port N]
// As a static host does, it compresses what compresses for a browser that takes it so.
import {readFile, readdir, stat} from 'node:fs/promises';
import {createServer} from 'node:http';
import {networkInterfaces} from 'node:os';
import {extname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {parseArgs, promisify} from 'node:util';
import {constants, gzip} from 'node:zlib';

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.json': 'application/json',
  '.ogg': 'audio/ogg',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
  '.wasm': 'application/wasm',
};

// Pictures and sounds are compressed already, except the game's own pictures, which are stored as runs.
const compressible = new Set(['.data', '.html', '.js', '.json', '.mips', '.txt', '.wasm']);

/** Whether an Accept-Encoding header takes gzip: "gzip, br" does, "gzip;q=0" does not. */
export function takesGzip(acceptEncoding = '') {
  return acceptEncoding.split(',').some((item) => {
    const [coding, ...parameters] = item.split(';').map((part) => part.trim().toLowerCase());
    const quality = parameters.find((parameter) => parameter.startsWith('q='));
    return coding === 'gzip' && (!quality || Number(quality.slice(2)) > 0);
  });
}

/** Serves the files directly in `folder`, and nothing else; resolves to the listening server. */
export function serve(folder, address, port) {
  // Each file is compressed once, at the best level, as long as it stays as it is.
  const compressed = new Map();
  const compress = async (path, body, {mtimeMs, size}) => {
    const kept = compressed.get(path);
    if (kept?.mtimeMs === mtimeMs && kept.size === size) return kept.body;
    const result = await promisify(gzip)(body, {level: constants.Z_BEST_COMPRESSION});
    compressed.set(path, {mtimeMs, size, body: result});
    return result;
  };

  const server = createServer(async (request, response) => {
    const name = request.url.split('?')[0].slice(1) || 'index.html';
    try {
      if (!(await readdir(folder)).includes(name)) throw new Error('not part of the site');
      const path = join(folder, name);
      const stats = await stat(path);
      const headers = {
        'Content-Type': contentTypes[extname(name)] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache',
        'Last-Modified': stats.mtime.toUTCString(),
      };
      // The page asks for the icon twice, as a picture and as the tab's icon.
      const since = Date.parse(request.headers['if-modified-since'] ?? '');
      if (Math.floor(stats.mtimeMs / 1000) * 1000 <= since) return response.writeHead(304, headers).end();

      const body = await readFile(path);
      if (!compressible.has(extname(name))) return response.writeHead(200, headers).end(body);
      headers.Vary = 'Accept-Encoding';
      if (!takesGzip(request.headers['accept-encoding'])) return response.writeHead(200, headers).end(body);
      response.writeHead(200, {...headers, 'Content-Encoding': 'gzip'}).end(await compress(path, body, stats));
    } catch {
      response.writeHead(404).end('Not found\n');
    }
  });
  return new Promise((resolve, reject) => server.on('error', reject).listen(port, address, () => resolve(server)));
}

function localNetworkAddresses() {
  const interfaces = Object.values(networkInterfaces()).flat();
  return interfaces.filter(({family, internal}) => family === 'IPv4' && !internal).map(({address}) => address);
}

async function main() {
  const {values, positionals} = parseArgs({
    allowPositionals: true,
    options: {lan: {type: 'boolean'}, port: {type: 'string'}},
  });
  const server = await serve(positionals[0], values.lan ? '0.0.0.0' : '127.0.0.1', Number(values.port ?? 8080));
  for (const address of ['127.0.0.1', ...(values.lan ? localNetworkAddresses() : [])]) {
    console.log(`Hearthline is at http://${address}:${server.address().port}/`);
  }
  console.log('Press Ctrl+C to stop.');
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  main().catch((error) => {
    console.error(`Cannot serve the site: ${error.message}`);
    process.exitCode = 1;
  });
}
