// The page around the game: the loading bar, the player's files in the browser's storage, the
// canvas the game puts its picture on, fullscreen, the buttons of touch screens, and the words
// shown when the game cannot start or has ended.
'use strict';

// The player's home folder in the game's file system, kept in the page's IndexedDB; the game
// keeps its files in its data folder below it.
const HOME = '/home/player';

const byId = (id) => document.getElementById(id);
const errors = [];

function showMessage(html) {
  byId('loading').hidden = true;
  const message = byId('message');
  message.innerHTML = html;
  message.hidden = false;
}

function escapeHtml(text) {
  const div = document.createElement('div');
  div.textContent = text;
  return div.innerHTML;
}

function showNotice(text) {
  const notice = byId('notice');
  notice.textContent = text;
  notice.hidden = false;
}

// Files saved by the game reach IndexedDB one sync at a time; a save during a sync is synced
// after it.
const storage = {
  refused: false,
  syncing: false,
  again: false,
  mount() {
    ENV.HOME = HOME;
    FS.mkdirTree(HOME);
    FS.mount(FS.filesystems.IDBFS, {}, HOME);
    addRunDependency('stored-files');
    FS.syncfs(true, (error) => {
      if (error) this.refuse();
      removeRunDependency('stored-files');
    });
  },
  refuse() {
    this.refused = true;
    showNotice('This browser does not let the page store files here (a private window?): ' +
               'you can play, but your scores and settings will not be kept.');
  },
  saved() {
    if (this.refused) return;
    if (this.syncing) {
      this.again = true;
      return;
    }
    this.syncing = true;
    FS.syncfs(false, (error) => {
      this.syncing = false;
      if (error) {
        this.refuse();
      } else if (this.again) {
        this.again = false;
        this.saved();
      }
    });
  },
  // True once every file saved so far is in IndexedDB.
  settled() { return this.refused || (!this.syncing && !this.again); },
};

const fullscreen = {
  supported() { return !!(document.fullscreenEnabled || document.webkitFullscreenEnabled); },
  active() { return !!(document.fullscreenElement || document.webkitFullscreenElement); },
  toggle() {
    const root = document.documentElement;
    if (this.active()) {
      (document.exitFullscreen || document.webkitExitFullscreen).call(document);
    } else {
      (root.requestFullscreen || root.webkitRequestFullscreen).call(root);
    }
  },
};

// The game has ended, or stopped with this status: what it said on the way is shown in words.
function ended(status) {
  const said = errors.length ? '<p class="error">' + errors.map(escapeHtml).join('<br>') + '</p>' : '';
  const what = status === 0 ? 'ZANDoPLEX has ended.' : `ZANDoPLEX stopped (status ${status}).`;
  showMessage(`<p>${what}</p>${said}<p><a href="">Play again</a></p>`);
}

var Module = {
  preRun: [() => storage.mount()],
  print: (text) => console.log(text),
  printErr: (text) => {
    console.error(text);
    errors.push(text);
  },
  // The file packager tells how much of the pictures and sounds has arrived.
  setStatus: (text) => {
    const got = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
    if (got) byId('loading-bar').value = Number(got[1]) / Number(got[2]);
  },
  // Every end of the program comes here, also a stop before the game's window opened. Not
  // `quit`: that is also called each time the game goes to sleep between frames.
  onExit: (status) => ended(status),
  onAbort: (what) => {
    showMessage('<p class="error">ZANDoPLEX stopped: ' + escapeHtml(String(what)) + '</p>' +
                '<p><a href="">Start again</a></p>');
  },
  // Called by the game's edge.
  zandoplexPage: {
    open(width, height) {
      const canvas = byId('canvas');
      canvas.width = width;
      canvas.height = height;
      this.context = canvas.getContext('2d', {alpha: false});
      this.image = null;
      byId('loading').hidden = true;
      canvas.hidden = false;
      canvas.focus();
    },
    put(pixels, width, height, boxes) {
      if (!this.image || this.image.data.buffer !== HEAPU8.buffer || this.pixels !== pixels) {
        this.image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
        this.pixels = pixels;
      }
      for (let n = 0; n < boxes.length; n += 4) {
        this.context.putImageData(this.image, 0, 0, boxes[n], boxes[n + 1], boxes[n + 2] - boxes[n] + 1,
                                  boxes[n + 3] - boxes[n + 1] + 1);
      }
      if (!Module.framesPut) Module.firstFrameAt = performance.now();
      ++Module.framesPut;
    },
    place(left, top, width, height, sharp) {
      const style = byId('canvas').style;
      style.left = left + 'px';
      style.top = top + 'px';
      style.width = width + 'px';
      style.height = height + 'px';
      style.imageRendering = sharp ? 'pixelated' : 'auto';
    },
    close() { ended(0); },
    toggleFullscreen() { fullscreen.toggle(); },
    saved() { storage.saved(); },
    // What the player's layout types on each key, where the browser tells (navigator.keyboard).
    readLayout() {
      const keyboard = navigator.keyboard;
      if (!keyboard || !keyboard.getLayoutMap) return;
      keyboard.getLayoutMap().then((layout) => {
        this.layout = layout;
        Module._zandoplex_layout_known();
      }, () => {});
    },
    layoutCharacter(code) {
      const typed = this.layout && this.layout.get(code);
      return typed && [...typed].length === 1 ? typed.codePointAt(0) : 0;
    },
  },
  // Frames put on the canvas so far, and when the first was, in ms since navigation began.
  framesPut: 0,
  firstFrameAt: 0,
  storage,
};

function setUpPage() {
  const touch = navigator.maxTouchPoints > 0 || matchMedia('(pointer: coarse)').matches;
  document.body.classList.toggle('touch', touch);
  byId('touch-buttons').hidden = !touch;
  for (const button of document.querySelectorAll('#touch-buttons button')) {
    const key = Number(button.dataset.key);
    button.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      if (Module.calledRun) Module._zandoplex_press_key(key);
    });
    for (const type of ['pointerup', 'pointercancel', 'pointerleave']) {
      button.addEventListener(type, () => {
        if (Module.calledRun) Module._zandoplex_release_key(key);
      });
    }
  }
  const button = byId('fullscreen-button');
  button.hidden = !fullscreen.supported();
  if (touch) button.textContent = 'Fullscreen';
  button.addEventListener('click', () => {
    fullscreen.toggle();
    byId('canvas').focus();
  });
}

setUpPage();
if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
  showMessage('<p class="error">ZANDoPLEX cannot run in this browser: it has no WebAssembly, which the game ' +
              'needs. Any current Chrome, Edge, Firefox or Safari has it.</p>');
} else {
  const script = document.createElement('script');
  script.src = 'zandoplex.js';
  script.onerror = () => showMessage('<p class="error">The game\'s files could not be loaded.</p>');
  document.body.appendChild(script);
}
