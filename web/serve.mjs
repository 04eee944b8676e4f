// A static file server for trying the site: node serve.mjs FOLDER [--lan] [--port N]
import {readFile, readdir} from 'node:fs/promises';
import {createServer} from 'node:http';
import {networkInterfaces} from 'node:os';
import {extname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {parseArgs} from 'node:util';

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.json': 'application/json',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
  '.wasm': 'application/wasm',
};

/** Serves the files directly in `folder`, and nothing else; resolves to the listening server. */
export function serve(folder, address, port) {
  const server = createServer(async (request, response) => {
    const name = request.url.split('?')[0].slice(1) || 'index.html';
    try {
      if (!(await readdir(folder)).includes(name)) throw new Error('not part of the site');
      const body = await readFile(join(folder, name));
      const type = contentTypes[extname(name)] ?? 'application/octet-stream';
      response.writeHead(200, {'Content-Type': type, 'Cache-Control': 'no-cache'}).end(body);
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
