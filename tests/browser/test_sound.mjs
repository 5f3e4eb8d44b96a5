// Sound in the browser: silent until the player's first gesture, as browsers want; then the
// title song heard, at the music level of the settings, from the song rendered at build time.
import {readFileSync} from 'node:fs';
import {join} from 'node:path';

import {BITMAPS, Player, fail, launch, run, serve, until} from './lib.mjs';

// A new player's music level is medium: (3 - 1) x 20 of 255.
const MEDIUM_MUSIC = 40 / 255;

await run('no sound before the first gesture; the title song heard after it, at the music level', async () => {
  const url = await serve();
  const browser = await launch();
  // Headless Chromium lets any page sound at once; a browser as players have it starts a page's
  // audio stopped until the player's first gesture, as here.
  const page = await browser.newPage();
  await page.setViewport({width: 800, height: 900});
  await page.evaluateOnNewDocument(() => {
    const Started = window.AudioContext;
    window.AudioContext = class extends Started {
      constructor(...options) {
        super(...options);
        this.suspend();
      }
    };
  });
  const player = new Player(page);
  await player.goto(url);
  const audio = () => player.evaluate(() => {
    const audio = Module.zandoplexAudio;
    const song = audio.songs[audio.current];
    return {state: audio.context.state, level: audio.level(), gain: song?.gainNode?.gain.value ?? null,
            arrived: !!song?.buffer};
  });

  await until('the title song fetched and decoded', async () => (await audio()).arrived);
  const before = await audio();
  if (before.state === 'running' || before.level !== 0) fail(`sound before any gesture: ${JSON.stringify(before)}`);

  // Shift does nothing on the title screen but count as the player's first gesture.
  await player.page.keyboard.press('Shift');
  await until('the audio running', async () => (await audio()).state === 'running');
  await until('the title song heard', async () => (await audio()).level > 0.005);
  const playing = await audio();

  // The song's own gain brings the rendered file back to the synthesiser's level at full volume.
  const fullGain = Number(readFileSync(join(BITMAPS, '..', 'web-songs', 'korvex_titlescreen.song'), 'utf8').split(' ')[3]);
  if (Math.abs(playing.gain - MEDIUM_MUSIC * fullGain) > 1e-4) {
    fail(`the title song plays at gain ${playing.gain}, not ${MEDIUM_MUSIC * fullGain}`);
  }
  console.log(`title song level ${playing.level.toFixed(3)} (root mean square)`);
  if (player.errors.length) fail(`errors on the page: ${player.errors.join('; ')}`);
});
