// scripts/wasm-run's runner of WASI modules. Where a stream is a pipe, the
// module gets a descriptor of its own, opened anew on it: node makes its
// own pipes non-blocking, and a write would fail with EAGAIN.
import { fstatSync, openSync, readFileSync } from 'node:fs';
import { WASI } from 'node:wasi';

const [program, ...args] = process.argv.slice(2);
function reopen(fd, flags) {
  try {
    return fstatSync(fd).isFIFO() ? openSync(`/proc/self/fd/${fd}`, flags) : fd;
  } catch {
    return fd;
  }
}
const options = {
  args: [program, ...args],
  env: process.env,
  preopens: { '/': '/' },
  stdin: reopen(0, 'r'),
  stdout: reopen(1, 'w'),
  stderr: reopen(2, 'w'),
  returnOnExit: true,
};
if (Number(process.versions.node.split('.')[0]) >= 20) {
  options.version = 'preview1';
}
const wasi = new WASI(options);
const module = await WebAssembly.compile(readFileSync(program));
const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi.wasiImport });
process.exitCode = wasi.start(instance);
