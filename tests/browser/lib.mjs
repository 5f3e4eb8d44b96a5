// Helpers for the browser tests: the built site served from this machine and played in Debian's
// Chromium, driven through the DevTools protocol by puppeteer-core, as a new player with a
// browser profile of its own. A test is run as `node test_x.mjs SITE SHOTS`.
//
// Nothing here sleeps for a fixed time: every wait polls the page until what it needs is there
// and fails the test after TIMEOUT_MS. Points are the game's own 700 x 750 picture points; the
// canvas holds the picture at that size, whatever the page scales it to, so its pixels are read
// there as the game drew them.
import {spawn} from 'node:child_process';
import {mkdirSync, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

export const TIMEOUT_MS = 30000;
const POLL_MS = 20;
const CHROMIUM = process.env.CHROMIUM ?? '/usr/bin/chromium';
const SERVER = fileURLToPath(new URL('serve.mjs', import.meta.url));

// The site, the pictures the generators wrote, and a folder for screenshots.
export const [SITE, BITMAPS, SHOTS] = process.argv.slice(2);
const NAME = process.argv[1].replace(/^.*\//, '').replace(/\.mjs$/, '');
const shots = join(SHOTS ?? tmpdir(), NAME);
mkdirSync(shots, {recursive: true});

const cleanups = [];

export function fail(message) {
  throw new Error(message);
}

// Runs the test, and ends the browser and the server whatever happens.
export async function run(what, test) {
  let status = 0;
  try {
    await test();
    console.log(`PASS: ${what}`);
  } catch (error) {
    console.error(`FAIL (${NAME}): ${error.stack ?? error}`);
    status = 1;
  }
  for (const cleanup of cleanups.reverse()) await cleanup().catch(() => {});
  process.exit(status);
}

// The site on a free port of this machine.
export async function serve() {
  const server = spawn(process.execPath, [SERVER, SITE, '0'], {stdio: ['ignore', 'pipe', 'inherit']});
  cleanups.push(async () => server.kill());
  const address = await new Promise((resolve, reject) => {
    server.stdout.on('data', (data) => {
      const found = /http:\/\/localhost:(\d+)\//.exec(String(data));
      if (found) resolve(`http://127.0.0.1:${found[1]}/`);
    });
    server.on('exit', () => reject(new Error('the server ended')));
  });
  return address;
}

// A fresh browser profile; the same folder again is the same browser after a restart.
export function profile() {
  const folder = mkdtempSync(join(tmpdir(), 'zandoplex-browser-'));
  cleanups.push(async () => rmSync(folder, {recursive: true, force: true}));
  return folder;
}

export async function launch(userDataDir = profile()) {
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir,
    args: [
      '--no-sandbox', '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--no-first-run', '--disable-quic',
    ],
  });
  cleanups.push(async () => browser.close());
  return browser;
}

// A screenshot of the tab, kept with the test's others.
export async function shot(page, name) {
  await page.screenshot({path: join(shots, `${name}.png`)});
}

export async function until(what, test, timeout = TIMEOUT_MS) {
  const deadline = Date.now() + timeout;
  for (;;) {
    if (await test()) return;
    if (Date.now() > deadline) fail(`waited ${timeout / 1000}s in vain for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, POLL_MS));
  }
}

// One player's tab.
export class Player {
  constructor(page) {
    this.page = page;
    this.errors = [];
    page.on('pageerror', (error) => this.errors.push(error.message));
  }

  static async open(browser, url, viewport = {width: 800, height: 900}) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    const player = new Player(page);
    await player.goto(url);
    return player;
  }

  async goto(url) {
    await this.page.goto(url);
    await this.titleShown();
  }

  async reload() {
    await this.page.reload();
    await this.titleShown();
  }

  // The title picture and the QUIT button, drawn last, are on the canvas.
  async titleShown() {
    await until('the title screen', async () => (await this.pixel(350, 610)) === QUIT_UP_GREY);
  }

  shot(name) { return shot(this.page, name); }

  evaluate(fn, ...args) { return this.page.evaluate(fn, ...args); }

  // The picture's pixel as the canvas holds it, as RRGGBB.
  pixel(x, y) {
    return this.page.evaluate((x, y) => {
      const canvas = document.getElementById('canvas');
      if (canvas.hidden) return null;
      const [r, g, b] = canvas.getContext('2d').getImageData(x, y, 1, 1).data;
      return ((r << 16) | (g << 8) | b).toString(16).padStart(6, '0').toUpperCase();
    }, x, y);
  }

  // A checksum of the W x H block of the picture at (X, Y): equal sums, equal pixels.
  sum(w, h, x, y) {
    return this.page.evaluate((w, h, x, y) => {
      const data = document.getElementById('canvas').getContext('2d').getImageData(x, y, w, h).data;
      let sum = 0;
      for (let i = 0; i < data.length; ++i) sum = (Math.imul(sum, 31) + data[i]) | 0;
      return sum;
    }, w, h, x, y);
  }

  async changed(block, before) { return (await this.sum(...block)) !== before; }

  // The page point that shows picture point (x, y).
  async at(x, y) {
    return this.page.evaluate((x, y) => {
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      return {x: box.left + (x + 0.5) * box.width / canvas.width, y: box.top + (y + 0.5) * box.height / canvas.height};
    }, x, y);
  }

  // Presses the key and lets it go at once, as a quick tap: the game still finds it held once.
  async tap(key) {
    await this.page.keyboard.press(key);
    await this.pressesTaken();
  }

  // Minimises the browser's window, or brings it back, and waits until the page is out of sight
  // or in sight again.
  async minimise(minimised) {
    const session = await this.page.createCDPSession();
    const {windowId} = await session.send('Browser.getWindowForTarget');
    await session.send('Browser.setWindowBounds', {windowId, bounds: {windowState: minimised ? 'minimized' : 'normal'}});
    await session.detach();
    await until(minimised ? 'the page out of sight' : 'the page in sight',
                () => this.evaluate((hidden) => document.hidden === hidden, minimised));
  }

  // Every press let go has been seen by the game.
  async pressesTaken() {
    await until('the game to take the presses', () => this.evaluate(() => Module._zandoplex_presses_waiting() === 0));
  }

  async click(x, y) {
    const point = await this.at(x, y);
    await this.page.mouse.click(point.x, point.y);
    await this.pressesTaken();
  }

  async move(x, y) {
    const point = await this.at(x, y);
    await this.page.mouse.move(point.x, point.y);
  }

  // A finger from picture point (x0, y0) to (x1, y1), on the touch screen.
  async swipe(x0, y0, x1, y1) {
    const from = await this.at(x0, y0);
    const to = await this.at(x1, y1);
    await this.page.touchscreen.touchStart(from.x, from.y);
    await this.page.touchscreen.touchMove(to.x, to.y);
    await this.page.touchscreen.touchEnd();
    await this.pressesTaken();
  }

  async touchTap(x, y) {
    const point = await this.at(x, y);
    await this.page.touchscreen.tap(point.x, point.y);
    await this.pressesTaken();
  }

  // The game's file in the browser's storage, as it is there now; null when there is none.
  readFile(name) {
    return this.evaluate((name) => {
      const path = `${ENV.HOME}/.local/share/zandoplex/${name}`;
      return FS.analyzePath(path).exists ? FS.readFile(path, {encoding: 'utf8'}) : null;
    }, name);
  }

  // Every file saved so far has reached IndexedDB.
  async storageSettled() {
    await until('the files stored', () => this.evaluate(() => Module.storage.settled()));
  }
}

// A pixel of one of the generated pictures, read from its 24-bit BMP file, as RRGGBB.
export function bitmapPixel(name, x, y) {
  const file = readFileSync(join(BITMAPS, `${name}.bmp`));
  const width = file.readInt32LE(18);
  const height = file.readInt32LE(22);
  const row = Math.floor((width * 3 + 3) / 4) * 4;
  const at = file.readUInt32LE(10) + (height - 1 - y) * row + 3 * x;
  return ((file[at + 2] << 16) | (file[at + 1] << 8) | file[at]).toString(16).padStart(6, '0').toUpperCase();
}

// Title pictures are drawn at (1, 1), the QUIT button, drawn last, at (225, 580).
const QUIT_UP_GREY = bitmapPixel('quit_up', 125, 30);
export const TITLE_PIXEL = bitmapPixel('titlescreen', 99, 699);
