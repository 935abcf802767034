// The mouse and the finger on the page, and what a tablet lacks (lab_page.js is loaded first):
// presses on the canvas go to the lab with the keys, in order, as the page pixel they were on; the
// pointer is a hand over what the lab says can be pressed; a bar of keys under the canvas on touch
// devices; Esc kept for the lab in full screen where the browser can (Keyboard Lock); the canvas
// as wide as the page lets it be at 4:3, in whole multiples of 640x480 where it can.

var labFrameBox = document.getElementById('frame');
var labHands = [];
var labLastPointer = null;
var labWheelPixels = 0;

// The page pixel under an event, or null off the canvas.
function labPagePoint(event) {
  var box = Module.canvas.getBoundingClientRect();
  if (!box.width || !box.height) return null;
  var x = Math.floor((event.clientX - box.left) * 640 / box.width);
  var y = Math.floor((event.clientY - box.top) * 350 / box.height);
  if (x < 0 || y < 0 || x >= 640 || y >= 350) return null;
  return { x: x, y: y };
}

// Kinds as the lab numbers them: 1 press, 2 right press, 3 wheel up, 4 wheel down.
function labPushPointer(kind, event) {
  if (!labRunning) return;
  var at = labPagePoint(event);
  if (!at) return;
  labKeys.push({ pointer: kind, x: at.x, y: at.y });
  if (Module.labWake) Module.labWake();
}

function labPointAt(event) {
  var at = event ? labPagePoint(event) : null;
  var hand = !!at && labHands.some(function (a) {
    return at.x >= a.x1 && at.x <= a.x2 && at.y >= a.y1 && at.y <= a.y2;
  });
  Module.canvas.style.cursor = hand ? 'pointer' : '';
}

Module.labHandAreas = function (areas) {
  labHands = areas;
  if (Module.canvas.style.cursor !== 'none') labPointAt(labLastPointer);
};

Module.canvas.addEventListener('pointerdown', function (event) {
  if (event.pointerType === 'touch') labShowKeyBar();
  if (event.button === 0) labPushPointer(1, event);
  else if (event.button === 2) labPushPointer(2, event);
  else return;
  event.preventDefault();
  Module.canvas.focus();
});
Module.canvas.addEventListener('pointermove', function (event) {
  labLastPointer = { clientX: event.clientX, clientY: event.clientY };
  labPointAt(labLastPointer);
});
Module.canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
// A notch of a wheel is one key; a touchpad's small steps add up to one.
Module.canvas.addEventListener('wheel', function (event) {
  if (!labRunning) return;
  event.preventDefault();
  var steps = 0;
  if (event.deltaMode !== 0) {
    steps = Math.sign(event.deltaY);
  } else {
    labWheelPixels += event.deltaY;
    steps = Math.trunc(labWheelPixels / 50);
    labWheelPixels -= steps * 50;
  }
  for (; steps < 0; ++steps) labPushPointer(3, event);
  for (; steps > 0; --steps) labPushPointer(4, event);
}, { passive: false });
// Typing hides the pointer over the canvas, as in the window; moving it brings it back.
document.addEventListener('keydown', function () {
  if (labRunning) Module.canvas.style.cursor = 'none';
}, true);

// The bar of keys: what each button types, as KeyboardEvent.code and .key name it.
var labBarKeys = [
  ['Esc', 'Escape', 'Escape'], ['Enter', 'Enter', 'Enter'],
  ['←', 'ArrowLeft', 'ArrowLeft'], ['↑', 'ArrowUp', 'ArrowUp'],
  ['↓', 'ArrowDown', 'ArrowDown'], ['→', 'ArrowRight', 'ArrowRight'],
  ['PgUp', 'PageUp', 'PageUp'], ['PgDn', 'PageDown', 'PageDown'],
  ['F2', 'F2', 'F2'], ['F3', 'F3', 'F3'], ['F5', 'F5', 'F5'], ['F10', 'F10', 'F10'],
  ['⌫', 'Backspace', 'Backspace'],
  ['1', 'Digit1', '1'], ['2', 'Digit2', '2'], ['3', 'Digit3', '3'], ['4', 'Digit4', '4'],
  ['5', 'Digit5', '5'], ['6', 'Digit6', '6'], ['7', 'Digit7', '7'], ['8', 'Digit8', '8'],
  ['9', 'Digit9', '9'], ['0', 'Digit0', '0'], ['.', 'Period', '.'], ['-', 'Minus', '-'],
];
var labKeyBar = document.createElement('div');
labKeyBar.id = 'keybar';
labKeyBar.hidden = true;
labBarKeys.forEach(function (k) {
  var button = document.createElement('button');
  button.textContent = k[0];
  button.dataset.code = k[1];
  button.addEventListener('pointerdown', function (event) {
    // The canvas keeps the focus, and full screen stays.
    event.preventDefault();
    if (!labRunning) return;
    labKeys.push({ code: k[1], key: k[2], ctrl: false, alt: false, numLock: false });
    if (Module.labWake) Module.labWake();
  });
  labKeyBar.appendChild(button);
});
labFrameBox.appendChild(labKeyBar);

var labFullScreenNote = document.createElement('div');
labFullScreenNote.id = 'fullscreen-note';
labFullScreenNote.hidden = true;
labFrameBox.appendChild(labFullScreenNote);

function labShowKeyBar() {
  if (!labKeyBar.hidden) return;
  labKeyBar.hidden = false;
  labFitCanvas();
}
// A touch screen may be reported after the page has started (one attached later, a tablet mode
// turned on, or simply the browser telling late): the bar shows as soon as it is.
var labCoarsePointer = window.matchMedia ? window.matchMedia('(any-pointer: coarse)') : null;
if (labParameters.get('keys') === '1' || (labCoarsePointer && labCoarsePointer.matches)) {
  labKeyBar.hidden = false;
}
if (labCoarsePointer && labCoarsePointer.addEventListener) {
  labCoarsePointer.addEventListener('change', function (event) {
    if (event.matches) labShowKeyBar();
  });
}

// In full screen Esc is the lab's "back": the page holds it where the browser lets it (then Esc
// held down leaves full screen), and says how to leave full screen otherwise.
document.addEventListener('fullscreenchange', function () {
  var full = document.fullscreenElement === labFrameBox;
  var lock = navigator.keyboard && navigator.keyboard.lock;
  if (full && lock) {
    navigator.keyboard.lock(['Escape']).then(function () {
      labFullScreenNote.dataset.escape = 'lab';
      labFullScreenNote.textContent = 'Чтобы выйти из полноэкранного режима, нажмите и удерживайте Esc.';
    }, function () {
      labFullScreenNote.textContent = 'Esc выходит из полноэкранного режима; «назад» лаборатории — правая кнопка мыши или Esc на панели клавиш.';
    });
  } else if (full) {
    labFullScreenNote.textContent = 'Esc выходит из полноэкранного режима; «назад» лаборатории — правая кнопка мыши или Esc на панели клавиш.';
  } else if (navigator.keyboard && navigator.keyboard.unlock) {
    navigator.keyboard.unlock();
  }
  // Whether Esc is the lab's: only once the lock is in force.
  if (!full || !lock) delete labFullScreenNote.dataset.escape;
  labFullScreenNote.hidden = !full;
  labFitCanvas();
});

// The canvas as wide as the page (or the screen, in full screen) at 4:3: the largest whole
// multiple of 640x480 that fits, or all the width there is below 640. The backing store stays the
// 640x350 page.
function labFitCanvas() {
  var full = document.fullscreenElement === labFrameBox;
  var below = (labKeyBar.hidden ? 0 : labKeyBar.offsetHeight) +
              (labFullScreenNote.hidden ? 0 : labFullScreenNote.offsetHeight);
  var width, height;
  if (full) {
    width = window.innerWidth;
    height = window.innerHeight - below;
  } else {
    var style = getComputedStyle(document.body);
    width = document.documentElement.clientWidth - parseFloat(style.marginLeft) -
            parseFloat(style.marginRight);
    height = Infinity;
  }
  var scale = Math.floor(Math.min(width / 640, height / 480));
  var shown = scale >= 1 ? 640 * scale : Math.max(160, Math.min(width, height * 4 / 3));
  Module.canvas.style.width = shown + 'px';
  Module.canvas.style.height = shown * 3 / 4 + 'px';
}
window.addEventListener('resize', labFitCanvas);
labFitCanvas();
