// The browser's figures for bench/run, printed as "name value" lines: the bytes of the site as
// a static host serves them (gzip), the time from navigation to the title drawn, the share of a
// core that the browser's processes take on the idle title, in idle play and while rolling, and
// the frames put on the canvas per second while rolling.
//   node bench/browser.mjs SITE BITMAPS SHOTS RUNNER     RUNNER: the browser tests' folder
import {readFileSync, readdirSync, statSync} from 'node:fs';
import {join, relative} from 'node:path';
import {pathToFileURL} from 'node:url';
import {gzipSync} from 'node:zlib';

const [site, , , runner] = process.argv.slice(2);
const {Player, launch, run, serve, until} = await import(pathToFileURL(join(runner, 'lib.mjs')));

const LOADS = 10;
const SECONDS = 10;
const TICKS_PER_SECOND = 100;

function files(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}

// Every process below pid, and pid: the browser and its renderers, GPU and audio processes.
function tree(pid) {
  const parents = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      parents.set(Number(entry), Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]));
    } catch {
      // gone meanwhile
    }
  }
  const found = [pid];
  for (let i = 0; i < found.length; ++i) {
    for (const [child, parent] of parents) if (parent === found[i]) found.push(child);
  }
  return found;
}

function ticks(pids) {
  let sum = 0;
  for (const pid of pids) {
    try {
      const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      sum += Number(fields[11]) + Number(fields[12]);
    } catch {
      // gone meanwhile
    }
  }
  return sum;
}

// The share of one core the browser takes while `during` runs for SECONDS.
async function share(browser, during) {
  const pids = tree(browser.process().pid);
  const before = ticks(pids);
  const start = Date.now();
  await during();
  const seconds = (Date.now() - start) / 1000;
  return (100 * (ticks(pids) - before)) / TICKS_PER_SECOND / seconds;
}

const wait = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));
const idle = () => wait(SECONDS);
// Past the start of a screen (songs arriving, the countdown's last frames), as a player idles.
const SETTLE_SECONDS = 2;

await run('browser figures', async () => {
  let all = 0;
  let start = 0;
  for (const file of files(site)) {
    const bytes = gzipSync(readFileSync(file), {level: 9}).length;
    all += bytes;
    if (!relative(site, file).startsWith('sound')) start += bytes;
    console.log(`file ${relative(site, file)} ${bytes}`);
  }
  console.log(`bytes_all ${all}`);
  console.log(`bytes_start ${start}`);

  const url = await serve();
  const browser = await launch();
  const times = [];
  for (let n = 0; n < LOADS; ++n) {
    // A context of its own each time: nothing cached, no stored files.
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({width: 800, height: 900});
    await page.goto(url);
    await until('the title drawn', () => page.evaluate(() => Module.framesPut > 0));
    times.push(await page.evaluate(() => Module.firstFrameAt));
    await context.close();
  }
  times.sort((a, b) => a - b);
  console.log(`title_ms ${((times[LOADS / 2 - 1] + times[LOADS / 2]) / 2).toFixed(0)}`);

  const player = await Player.open(browser, url, {width: 800, height: 900});
  await wait(SETTLE_SECONDS);
  console.log(`cpu_title ${(await share(browser, idle)).toFixed(1)}`);
  await player.click(350, 290);
  await until('the countdown', async () => (await player.pixel(350, 390)) !== '2D2D2D');
  await until('the end of the countdown', async () => (await player.pixel(350, 390)) === '2D2D2D');
  await wait(SETTLE_SECONDS);
  console.log(`cpu_play ${(await share(browser, idle)).toFixed(1)}`);
  // An arrow held one way and then the other, over and over.
  const frames = await player.evaluate(() => Module.framesPut);
  const started = Date.now();
  const rolling = await share(browser, async () => {
    for (let turn = 0; Date.now() - started < SECONDS * 1000; ++turn) {
      const key = turn % 2 === 0 ? 'ArrowRight' : 'ArrowLeft';
      await player.page.keyboard.down(key);
      await wait(0.9);
      await player.page.keyboard.up(key);
    }
  });
  const put = (await player.evaluate(() => Module.framesPut)) - frames;
  console.log(`cpu_rolling ${rolling.toFixed(1)}`);
  console.log(`frames_per_s_rolling ${(put / ((Date.now() - started) / 1000)).toFixed(0)}`);
});
