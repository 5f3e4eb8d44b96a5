// The page's controls beyond play: the game's keys stay with the game (Tab moves the game's
// focus, not the page's), Alt+Enter and the page's button toggle fullscreen and are nothing to
// the game, a game pad in the Gamepad API's standard layout works as on the desktop, and QUIT
// ends the game with words on the page.
import {Player, bitmapPixel, fail, launch, run, serve, until} from './lib.mjs';

// A pad of the standard layout, held by the test: navigator.getGamepads answers with it.
function fakePad() {
  const pad = {
    id: 'Test pad', index: 0, mapping: 'standard', connected: true, timestamp: 0, axes: [0, 0, 0, 0],
    buttons: Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0})),
  };
  window.testPad = pad;
  navigator.getGamepads = () => [pad, null, null, null];
}

// The column of the title's buttons, W H X Y.
const BUTTONS = [250, 380, 225, 260];
const PLAY_BUTTON = [350, 290];  // picture points inside the title's PLAY button
const OPTIONS_BUTTON = [350, 450];  // and OPTIONS button
const BACK_BUTTON = [350, 710];  // and inside the options' BACK button, drawn at (225, 680)

await run('Tab kept by the game, fullscreen by Alt+Enter and by the button, a pad, QUIT', async () => {
  const url = await serve();
  const browser = await launch();
  const page = await browser.newPage();
  await page.setViewport({width: 800, height: 900});
  await page.evaluateOnNewDocument(fakePad);
  const player = new Player(page);
  await player.goto(url);
  // The title as it stays: its first pass puts the focus on PLAY.
  const playFocused = bitmapPixel('play_hover', PLAY_BUTTON[0] - 225, PLAY_BUTTON[1] - 260);
  await until('the focus on PLAY', async () => (await player.pixel(...PLAY_BUTTON)) === playFocused);
  const title = await player.sum(...BUTTONS);
  const optionsNormal = bitmapPixel('options_up', OPTIONS_BUTTON[0] - 225, OPTIONS_BUTTON[1] - 420);
  if ((await player.pixel(...OPTIONS_BUTTON)) !== optionsNormal) fail('the OPTIONS button is not as drawn');

  // Alt+Enter: fullscreen, and no Enter for the game (it would press PLAY before it read Tab).
  await page.keyboard.down('Alt');
  await page.keyboard.press('Enter');
  await page.keyboard.up('Alt');
  await until('fullscreen', () => player.evaluate(() => document.fullscreenElement !== null));
  const focused = await player.evaluate(() => document.activeElement.id);
  await player.tap('Tab');
  await player.tap('Tab');
  await until('the focus on OPTIONS', async () => (await player.pixel(...OPTIONS_BUTTON)) !== optionsNormal);
  const now = await player.evaluate(() => document.activeElement.id);
  if (now !== focused) fail(`Tab moved the page's focus from "${focused}" to "${now}"`);
  await player.shot('fullscreen');

  await page.click('#fullscreen-button');
  await until('fullscreen off', () => player.evaluate(() => document.fullscreenElement === null));

  // The pad's A presses the focused button as Enter does; its B leaves the options as Esc does.
  const hold = (button, down) => player.evaluate((button, down) => {
    window.testPad.buttons[button] = {pressed: down, touched: down, value: down ? 1 : 0};
    ++window.testPad.timestamp;
  }, button, down);
  // The options screen is there once its BACK button is: a press before that belongs to the
  // title, and the screen that opens forgets it.
  const backNormal = bitmapPixel('back_up', BACK_BUTTON[0] - 225, BACK_BUTTON[1] - 680);
  await hold(0, true);
  await until('the options screen', async () => (await player.pixel(...BACK_BUTTON)) === backNormal);
  await hold(0, false);
  await player.shot('options-by-pad');
  await hold(1, true);
  await until('the title screen', async () => (await player.sum(...BUTTONS)) === title);
  await hold(1, false);

  // QUIT ends the game; the page says so, with a way to play again.
  await player.click(350, 610);
  await until('the words at the end', () => player.evaluate(() => {
    const message = document.getElementById('message');
    return !message.hidden && /has ended/.test(message.innerText) && message.querySelector('a') !== null;
  }));
  await player.shot('ended');
  await until('the sound over', () => player.evaluate(() => Module.zandoplexAudio.context.state === 'closed'));
  if (player.errors.length) fail(`errors on the page: ${player.errors.join('; ')}`);
});
