// The page as a new player finds it: a loading bar while the files arrive, then the title
// drawn, the game's name and icon, the line on the keys; the picture as large as the page lets
// it be, its shape kept, sharp at a whole factor and on a phone held upright; and words rather
// than a blank page in a browser without WebAssembly.
import {Player, TITLE_PIXEL, fail, launch, run, serve, shot, until} from './lib.mjs';

const ASPECT = 700 / 750;

async function placement(player) {
  return player.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    const stage = document.getElementById('stage').getBoundingClientRect();
    return {
      box: {left: box.left, top: box.top, width: box.width, height: box.height},
      stage: {left: stage.left, top: stage.top, width: stage.width, height: stage.height},
      rendering: canvas.style.imageRendering,
      ratio: devicePixelRatio,
      viewport: {width: innerWidth, height: innerHeight},
    };
  });
}

// The picture fills the stage's width or its height, shape kept, centred, all of it in sight.
function checkFitted(p, what) {
  const {box, stage, viewport} = p;
  // Within a CSS pixel and the fraction of one that the stage's size may have.
  const near = (a, b) => Math.abs(a - b) < 2;
  if (Math.abs(box.width / box.height - ASPECT) > 0.01) {
    fail(`${what}: the picture's shape is ${box.width} x ${box.height}`);
  }
  if (!near(box.width, stage.width) && !near(box.height, stage.height)) fail(`${what}: the picture does not fill the stage`);
  if (!near(box.left - stage.left, stage.left + stage.width - box.left - box.width)) fail(`${what}: not centred across`);
  if (!near(box.top - stage.top, stage.top + stage.height - box.top - box.height)) fail(`${what}: not centred down`);
  if (box.left < 0 || box.top < 0 || box.left + box.width > viewport.width + 0.5 || box.top + box.height > viewport.height + 0.5) {
    fail(`${what}: the picture is not all in sight: ${JSON.stringify(p)}`);
  }
}

await run('loading bar, title, name, icon, key line, fitting, sharpness, no WebAssembly', async () => {
  const url = await serve();
  const browser = await launch();

  // Over a slow line the loading bar shows how much has arrived.
  const page = await browser.newPage();
  await page.setViewport({width: 800, height: 900});
  await page.emulateNetworkConditions({download: 1.5e6, upload: 1e6, latency: 10});
  await page.goto(url, {waitUntil: 'domcontentloaded'});
  await until('the loading bar part-way', () => page.evaluate(() => {
    const bar = document.getElementById('loading-bar');
    return !document.getElementById('loading').hidden && bar.value > 0 && bar.value < 1;
  }));
  await shot(page, 'loading');
  await page.emulateNetworkConditions(null);
  const player = new Player(page);
  await player.titleShown();
  await player.shot('title');
  if ((await player.pixel(100, 700)) !== TITLE_PIXEL) fail('the title picture is not drawn');
  if (await player.evaluate(() => !document.getElementById('loading').hidden)) fail('the loading bar stays');
  // The game sleeps between its frames; that is no end of it.
  const words = await player.evaluate(() => {
    const message = document.getElementById('message');
    return message.hidden ? null : message.innerText;
  });
  if (words !== null) fail(`words over the running game: "${words}"`);

  if ((await page.title()) !== 'ZANDoPLEX') fail(`the page's title is "${await page.title()}"`);
  const icon = await player.evaluate(async () => {
    const link = document.querySelector('link[rel="icon"]');
    const answer = await fetch(link.href);
    const bytes = new Uint8Array(await answer.arrayBuffer());
    return {status: answer.status, png: bytes[1] === 0x50 && bytes[2] === 0x4e && bytes[3] === 0x47};
  });
  if (icon.status !== 200 || !icon.png) fail(`the page's icon is no PNG: ${JSON.stringify(icon)}`);
  const keys = await player.evaluate(() => document.getElementById('keys').innerText);
  if (!/Arrow keys/.test(keys) || !/Esc/.test(keys)) fail(`the key line says "${keys}"`);

  checkFitted(await placement(player), 'at 800 x 900');
  // Twice the picture fits: each picture pixel a square of four, nearest pixel.
  await page.setViewport({width: 1400, height: 1600});
  await until('the picture at twice its size', async () => (await placement(player)).box.width === 1400);
  const twice = await placement(player);
  checkFitted(twice, 'at 1400 x 1600');
  if (twice.rendering !== 'pixelated') fail(`at a whole factor the picture is drawn "${twice.rendering}"`);
  await player.shot('twice');

  // A phone held upright, three screen pixels to a CSS pixel: the whole picture, smoothed, and
  // sized in whole screen pixels.
  await page.setViewport({width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
  await page.reload();
  await player.titleShown();
  const phone = await placement(player);
  checkFitted(phone, 'on a phone');
  if (phone.rendering !== 'auto') fail(`at 1.67 times the picture is drawn "${phone.rendering}"`);
  const screenWidth = phone.box.width * phone.ratio;
  if (Math.abs(screenWidth - Math.round(screenWidth)) > 0.01) fail(`the picture is ${screenWidth} screen pixels wide`);
  if (await player.evaluate(() => document.getElementById('touch-buttons').hidden)) fail('no touch buttons on a phone');
  await player.shot('phone');

  // Without WebAssembly the page says why the game cannot run.
  const old = await browser.newPage();
  await old.evaluateOnNewDocument(() => delete window.WebAssembly);
  await old.goto(url);
  const said = await old.evaluate(() => document.getElementById('message').innerText);
  if (!/WebAssembly/.test(said)) fail(`without WebAssembly the page says "${said}"`);
  await shot(old, 'no-webassembly');
});
