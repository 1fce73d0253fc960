// A tus 1.0 upload server for the upload-client tests.
//
//   node tus-server.mjs [port] [directory]
//
// Listens on 127.0.0.1 at `port` (0 or none: a free port), keeps uploads under `directory`
// (none: a fresh temporary folder, removed on exit) at the path /files/, and prints one JSON line:
//   {"port":<port>,"directory":"<folder>","path":"/files/"}
// It serves until SIGTERM/SIGINT or until its standard input closes.
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { Server } from '@tus/server';
import { FileStore } from '@tus/file-store';

const port = Number.parseInt(process.argv[2] ?? '0', 10);
if (!Number.isInteger(port) || port < 0 || port > 65535) {
    console.error(`tus-server: bad port "${process.argv[2]}"`);
    process.exit(2);
}
const ownDirectory = process.argv[3] === undefined;
const directory = ownDirectory ? fs.mkdtempSync(path.join(os.tmpdir(), 'orvo-tus-')) : process.argv[3];
fs.mkdirSync(directory, { recursive: true });

// Behind the demo service's HTTPS front the upload addresses must name that front: the server
// takes the host and scheme it is told in X-Forwarded-Host and X-Forwarded-Proto.
const tus = new Server({ path: '/files', datastore: new FileStore({ directory }), respectForwardedHeaders: true });
// Beside the tus endpoint, PUT /sink stores its body in `directory`/sink.bin the same way, a plain
// upload to compare the tus client's throughput with.
function sink(req, res) {
    const out = fs.createWriteStream(path.join(directory, 'sink.bin'));
    req.pipe(out);
    out.on('finish', () => {
        res.writeHead(204);
        res.end();
    });
    req.on('error', () => out.destroy());
}

const server = http.createServer((req, res) => {
    if (req.method === 'PUT' && req.url === '/sink') return sink(req, res);
    return tus.handle(req, res);
});

function shutDown() {
    server.close();
    server.closeAllConnections();
    if (ownDirectory) fs.rmSync(directory, { recursive: true, force: true });
    process.exit(0);
}
process.on('SIGTERM', shutDown);
process.on('SIGINT', shutDown);
process.stdin.on('end', shutDown);
process.stdin.on('error', shutDown);
process.stdin.resume();

server.listen(port, '127.0.0.1', () => {
    const chosen = server.address().port;
    process.stdout.write(JSON.stringify({ port: chosen, directory, path: '/files/' }) + '\n');
});
