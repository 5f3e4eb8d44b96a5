// The player's files in the browser's storage: made on the first visit, kept through a restart
// of the browser, a damaged one kept aside and said as on the desktop; and where the browser
// refuses the page its storage, the game plays and the page says once that nothing is kept.
import {Player, fail, launch, profile, run, serve, until} from './lib.mjs';

const DAMAGED = 'nine\r\nlives\r\n';

await run('files made, kept through a browser restart, a damaged one kept aside, storage refused', async () => {
  const url = await serve();
  const folder = profile();
  let browser = await launch(folder);
  let player = await Player.open(browser, url);
  const settings = await player.readFile('settings');
  if (!/^ *1 Game Mode\r\n/.test(settings ?? '')) fail(`a new player's settings are "${settings}"`);

  // Settings that cannot be read, as they would be after an accident, in the storage itself.
  await player.evaluate((text) => {
    FS.writeFile(`${ENV.HOME}/.local/share/zandoplex/settings`, text);
    Module.storage.saved();
  }, DAMAGED);
  await player.storageSettled();
  await browser.close();

  // The browser again, with the same profile: the game keeps the damaged file aside, says so,
  // and plays on with what it could read, which it saves in its own form.
  browser = await launch(folder);
  const page = await browser.newPage();
  const said = [];
  page.on('console', (message) => said.push(message.text()));
  player = new Player(page);
  await player.goto(url);
  await until('the damaged file said', async () => said.some((line) => /settings.*could not be read whole/.test(line)));
  if ((await player.readFile('settings.damaged')) !== DAMAGED) fail('the damaged settings were not kept as they were');
  const rewritten = await player.readFile('settings');
  if (!/^ *\d+ Game Mode\r\n *\d+ Sound Volume\r\n *\d+ Music Volume\r\n$/.test(rewritten ?? '')) {
    fail(`the settings after the damaged ones are "${rewritten}"`);
  }
  if (await player.evaluate(() => !document.getElementById('notice').hidden)) fail('a notice where storage works');
  await player.storageSettled();

  // A window whose storage is refused (a private window in some browsers): the game plays, and
  // the page says so once.
  const refused = await browser.newPage();
  await refused.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'indexedDB', {get() { throw new DOMException('refused', 'SecurityError'); }});
  });
  const privatePlayer = new Player(refused);
  await privatePlayer.goto(url);
  const notices = await privatePlayer.evaluate(
      () => [...document.querySelectorAll('#notice')].filter((n) => !n.hidden).map((n) => n.textContent));
  if (notices.length !== 1 || !/will not be kept/.test(notices[0])) fail(`the page says ${JSON.stringify(notices)}`);
  await privatePlayer.shot('storage-refused');
  const title = await privatePlayer.sum(700, 150, 0, 0);
  await privatePlayer.click(350, 290);
  await until('the play screen without storage', () => privatePlayer.changed([700, 150, 0, 0], title));
});
