// A marathon as a new player plays it in the browser: PLAY clicked, rolls by touch swipes and by
// keys until a block locks, a pause when the tab goes out of sight, ESC into the name entry, a
// name typed and swiped and ended with the page's OK button, the highscore table; and after a
// reload of the page the table is still there.
import {Player, fail, launch, run, serve, until} from './lib.mjs';

const EMPTY = '2D2D2D';
// Blocks of the picture, W H X Y: the top of the title, the score, the timer's hundredths, the
// announcement over the board, the name typed in it, and the left of the highscore table.
const TOP = [700, 150, 0, 0];
const SCORE = [175, 52, 225, 180];
const HUNDREDTHS = [44, 36, 159, 189];
const BOX = [310, 100, 200, 410];
const NAME = [260, 25, 225, 462];
const TABLE = [150, 300, 60, 310];

// Rolls that paint rows 4 and 5, columns 3 to 6, in the colour the cube first stands on: from
// (4, 4), each of these eight squares is reached with that colour at the bottom, stepping on
// none of them twice. Worked out on paper from the rule that a roll east or west swaps the
// colours of the bottom and the east-west faces, and north or south those of the bottom and the
// north-south faces. Whatever that colour's shape, some four of the eight form it.
const PAINT = 'SWNWNENESNESNESESWSWN';
const KEY = {N: 'ArrowUp', E: 'ArrowRight', S: 'ArrowDown', W: 'ArrowLeft'};
// A swipe across the picture's middle in the roll's direction, in picture points.
const SWIPE = {N: [350, 500, 350, 400], E: [300, 450, 420, 450], S: [350, 400, 350, 500], W: [420, 450, 300, 450]};

await run('PLAY, rolls by swipe and key, a block, pause when hidden, name entry, highscores after a reload', async () => {
  const url = await serve();
  const browser = await launch();
  const player = await Player.open(browser, url, {width: 800, height: 900, hasTouch: true});
  const {page} = player;

  const title = await player.sum(...TOP);
  await player.click(350, 290);
  await until('the play screen', () => player.changed(TOP, title));
  await until('the countdown', async () => (await player.pixel(350, 390)) !== EMPTY);
  await until('the end of the countdown', async () => (await player.pixel(350, 390)) === EMPTY);
  await player.shot('play');

  // The first three rolls by swipes, the rest by keys, until the score shows a block.
  const score = await player.sum(...SCORE);
  let rolls = 0;
  for (const roll of PAINT) {
    if (rolls < 3) {
      await player.swipe(...SWIPE[roll]);
    } else {
      await player.tap(KEY[roll]);
    }
    ++rolls;
    if (await player.changed(SCORE, score)) break;
  }
  await until('the score of a block', () => player.changed(SCORE, score));
  await player.shot('block');
  if (rolls < 4) fail(`a block after ${rolls} rolls, before any roll by key`);

  // The browser's window minimised: the page is out of sight, and the game pauses; its timer
  // stands once the window is back.
  const board = await player.pixel(333, 440);
  await player.minimise(true);
  await player.minimise(false);
  await until('the pause picture', async () => (await player.pixel(333, 440)) !== board);
  const paused = await player.sum(...HUNDREDTHS);
  await player.shot('paused');
  if ((await player.sum(...HUNDREDTHS)) !== paused) fail('the timer ran during the pause');
  await player.tap('p');
  await until('the board after the pause', async () => (await player.pixel(333, 440)) === board);

  // ESC ends the marathon; its score places first on the empty table.
  const boardBox = await player.sum(...BOX);
  await player.tap('Escape');
  await until('the announcement', () => player.changed(BOX, boardBox));
  const announcement = await player.sum(...BOX);
  await until('the name entry', () => player.changed(BOX, announcement));
  await player.shot('enter-name');

  // Z and A typed; a swipe up offers A, another B, a swipe right takes it; the OK button ends.
  for (const step of [() => player.tap('z'), () => player.tap('a'), () => player.swipe(350, 600, 350, 500),
                      () => player.swipe(350, 600, 350, 500), () => player.swipe(300, 600, 420, 600)]) {
    const name = await player.sum(...NAME);
    await step();
    await until('the name to change', () => player.changed(NAME, name));
  }
  await player.shot('name');
  const ok = await page.$('#touch-buttons button[data-key="13"]');
  const box = await ok.boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
  await until('the title screen', async () => (await player.sum(...TOP)) === title);
  const table = await player.readFile('highscores');
  const first = table.split('\r\n')[1];
  const found = /^ *(\d+) ZAB$/.exec(first);
  if (!found || Number(found[1]) <= 0) fail(`the first marathon entry is "${first}"`);

  const titleTable = await player.sum(...TABLE);
  await player.click(350, 530);
  await until('the highscore screen', () => player.changed(TABLE, titleTable));
  await player.shot('highscores');
  const highscores = await player.sum(...TABLE);

  // A reload starts the game afresh from the files kept in the browser.
  await player.storageSettled();
  await player.reload();
  if ((await player.readFile('highscores')) !== table) fail('the table changed with the reload');
  await player.click(350, 530);
  await until('the same highscore screen', async () => (await player.sum(...TABLE)) === highscores);
  await player.shot('highscores-after-reload');
  if (player.errors.length) fail(`errors on the page: ${player.errors.join('; ')}`);
});
