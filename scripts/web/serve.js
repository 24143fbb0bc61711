#!/usr/bin/env node
// Serves the web build's page folder to this machine and its network:
//   node scripts/web/serve.js FOLDER [--port N] [--host ADDRESS] [--quiet]
// Prints "Serving FOLDER at URL" for each address, then one request line each unless --quiet.
// Compresses what compresses (gzip, kept in memory once made) and asks browsers to check back
// each time, so a new build is never hidden behind an old cache.
"use strict";
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const zlib = require("zlib");

const argv = process.argv.slice(2);
let root = null, port = 8080, host = "0.0.0.0", quiet = false;
for (let i = 0; i < argv.length; ++i) {
  if (argv[i] === "--port") port = Number(argv[++i]);
  else if (argv[i] === "--host") host = argv[++i];
  else if (argv[i] === "--quiet") quiet = true;
  else root = path.resolve(argv[i]);
}
if (!root || !fs.existsSync(path.join(root, "index.html")) || !Number.isInteger(port)) {
  console.error("usage: serve.js FOLDER-WITH-index.html [--port N] [--host ADDRESS] [--quiet]");
  process.exit(2);
}

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".png": "image/png", ".json": "application/json",
  ".webmanifest": "application/manifest+json",
};
const compressed = new Map();  // path -> {mtimeMs, body}

function send(req, res) {
  const url = new URL(req.url, "http://x");
  let rel = decodeURIComponent(url.pathname);
  if (rel.endsWith("/")) rel += "index.html";
  const file = path.join(root, path.normalize(rel));
  // Nothing outside the folder, whatever the address says.
  if (file !== root && !file.startsWith(root + path.sep)) return finish(res, 403, "forbidden");
  let stat;
  try {
    stat = fs.statSync(file);
  } catch {
    return finish(res, 404, "not found");
  }
  if (!stat.isFile()) return finish(res, 404, "not found");
  const headers = {
    "Content-Type": types[path.extname(file)] || "application/octet-stream",
    "Cache-Control": "no-cache",
    "X-Content-Type-Options": "nosniff",
    Vary: "Accept-Encoding",
  };
  let body = fs.readFileSync(file);
  // A copy compressed at build time (FILE.br, FILE.gz), when it is of this file and taken.
  const accepts = req.headers["accept-encoding"] || "";
  const ready = [["br", ".br"], ["gzip", ".gz"]].find(([name, ext]) => {
    if (!new RegExp(`\\b${name}\\b`).test(accepts)) return false;
    try {
      // brotli keeps the file's time to the second only.
      return Math.floor(fs.statSync(file + ext).mtimeMs / 1000) >= Math.floor(stat.mtimeMs / 1000);
    } catch {
      return false;
    }
  });
  if (ready) {
    body = fs.readFileSync(file + ready[1]);
    headers["Content-Encoding"] = ready[0];
  } else if (/\bgzip\b/.test(accepts)) {
    let entry = compressed.get(file);
    if (!entry || entry.mtimeMs !== stat.mtimeMs) {
      entry = { mtimeMs: stat.mtimeMs, body: zlib.gzipSync(body, { level: 6 }) };
      compressed.set(file, entry);
    }
    if (entry.body.length < body.length) {
      body = entry.body;
      headers["Content-Encoding"] = "gzip";
    }
  }
  headers["Content-Length"] = body.length;
  res.writeHead(200, headers);
  res.end(req.method === "HEAD" ? undefined : body);
  if (!quiet) console.log(`${req.socket.remoteAddress} ${req.method} ${rel} ${body.length} bytes`);
}

function finish(res, status, text) {
  res.writeHead(status, { "Content-Type": "text/plain" });
  res.end(text);
}

const server = http.createServer((req, res) => {
  try {
    send(req, res);
  } catch (e) {
    finish(res, 500, "error");
    console.error(e);
  }
});
server.listen(port, host, () => {
  const actual = server.address().port;
  const addresses = [];
  if (host === "0.0.0.0" || host === "::") {
    for (const list of Object.values(os.networkInterfaces())) {
      for (const a of list || []) if (a.family === "IPv4" || a.family === 4) addresses.push(a.address);
    }
  } else {
    addresses.push(host);
  }
  for (const a of addresses) console.log(`Serving ${root} at http://${a}:${actual}/`);
});
