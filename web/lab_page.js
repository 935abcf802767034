// The page's side of the lab, run inside the module before it starts: which run the address asks
// for, the working directory kept in the browser's storage, the canvas, the keys, the downloads.
//   index.html?run=lesson           the default lesson, scripted, in real time
//   index.html?run=hand             by hand: the menus take the keyboard's keys
//   index.html?run=replay           a saved session chosen on the page (kept in sessionStorage)
//   index.html?run=replay&session=URL  the same with a saved session fetched from the server
//   &seed=N                         the seed of the measured points' noise (the lesson's is 4711)
//   &clock=virtual                  (the tests) the waits pass at once, their time counted, as
//                                   headless natively
//   &capture=1                      (the tests) every screen the native build would write as a
//                                   screenshot is sent to the local server, then the reports; on
//                                   a page that runs nothing, the list of the stored files
var labParameters = new URLSearchParams(location.search);
var labRun = labParameters.get('run');
var labCapture = labParameters.get('capture') === '1';
var labWorkDir = '/lab';
// Files of the lab directory itself, put back at every start; everything else there is the user's.
var labPacked = ['russ.fon', 'keys.dat', 'keys1.dat', 'keys2.dat', 'keys3.dat', 'keys4.dat',
                 'keys5.dat', 'keys6.dat', 'keys7.dat', 'launcher', 'ramp', 'level', 'impact',
                 'fluid', 'swing'];
var labReplayName = 'lab-replay';

Module.noInitialRun = !(labRun === 'lesson' || labRun === 'hand' || labRun === 'replay');
Module.canvas = document.getElementById('screen');

Module.print = function (text) { console.log(text); };
Module.printErr = function (text) {
  console.warn(text);
  if (Module.labSays) Module.labSays(text);
};

// The settings are made once the stored directory is read and the saved session fetched.
var labWaitingFor = labRun === 'replay' && labParameters.get('session') ? 2 : 1;
function labReady() {
  if (--labWaitingFor > 0) return;
  labSetEnvironment();
  removeRunDependency('lab-environment');
}

// A saved session named by the address is fetched before the lab starts (same origin only).
var labFetchedSession = null;
// A fault of the module itself (memory exhausted, say) ends the session where it stands.
Module.onAbort = function (what) {
  labRunning = false;
  if (Module.labSays) Module.labSays('Работа прервана: ' + what);
  if (labCapture) labSend('finished', 'aborted: ' + what);
};

Module.preRun = Module.preRun || [];
if (labWaitingFor === 2) {
  Module.preRun.push(function () {
    var from = new URL(labParameters.get('session'), location.href);
    var fetched = from.origin === location.origin ? fetch(from).then(function (r) {
      return r.ok ? r.text() : Promise.reject(r.status);
    }) : Promise.reject('not this server');
    fetched.then(function (text) { labFetchedSession = text; }, function (why) {
      console.warn('the saved session ' + from + ' cannot be fetched: ' + why);
      labFetchedSession = '';
    }).then(labReady);
  });
}
Module.preRun.push(function () {
  addRunDependency('lab-environment');
  FS.mkdir(labWorkDir);
  FS.mount(IDBFS, {}, labWorkDir);
  FS.syncfs(true, function (error) {
    if (error) console.warn('the stored working directory could not be read: ' + error);
    labPacked.forEach(function (name) {
      FS.writeFile(labWorkDir + '/' + name, FS.readFile('/packed/' + name));
    });
    FS.chdir(labWorkDir);
    labSyncStorage();
    labReady();
    if (Module.labStorageReady) Module.labStorageReady();
    if (labCapture && Module.noInitialRun) {
      labSend('stored', JSON.stringify(Module.labUserFiles().map(function (f) {
        return { name: f.name, size: f.size };
      })));
    }
  });
});

function labSetEnvironment() {
  ENV.LAB_VIDEO = 'window';
  ENV.LAB_CLOCK = labParameters.get('clock') === 'virtual' ? 'virtual' : 'real';
  ENV.LAB_EXPORT = labWorkDir + '/export';
  if (labRun === 'lesson') {
    // The values the lesson types were read off a run with this seed.
    ENV.LAB_SEED = '4711';
  }
  if (/^[0-9]+$/.test(labParameters.get('seed') || '')) ENV.LAB_SEED = labParameters.get('seed');
  if (labRun === 'hand') {
    ENV.LAB_INPUT = 'keyboard';
    FS.mkdirTree(labWorkDir + '/sessions');
    var stamp = new Date().toISOString().replace(/[:.]/g, '-');
    ENV.LAB_SAVE_KEYS = labWorkDir + '/sessions/' + stamp + '.txt';
  } else if (labRun === 'replay') {
    if (labFetchedSession === null) labFetchedSession = sessionStorage.getItem(labReplayName) || '';
    FS.writeFile('/tmp/replay.txt', labFetchedSession);
    ENV.LAB_REPLAY = '/tmp/replay.txt';
  }
}

// IndexedDB is written from the working directory after each program and at the end; one write
// at a time, and one more if something asked meanwhile.
var labSyncing = false;
var labSyncAgain = false;
var labSyncWaiters = [];
function labSyncStorage(done) {
  if (done) labSyncWaiters.push(done);
  if (labSyncing) { labSyncAgain = true; return; }
  labSyncing = true;
  FS.syncfs(false, function (error) {
    if (error) console.warn('the working directory could not be stored: ' + error);
    labSyncing = false;
    if (labSyncAgain) { labSyncAgain = false; labSyncStorage(); return; }
    var waiters = labSyncWaiters;
    labSyncWaiters = [];
    waiters.forEach(function (w) { w(); });
  });
}

// The files a user may take away: everything in the working directory but the lab's own.
Module.labUserFiles = function () {
  var found = [];
  function walk(dir, prefix) {
    FS.readdir(dir).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = dir + '/' + name;
      var stat = FS.stat(path);
      if (FS.isDir(stat.mode)) {
        walk(path, prefix + name + '/');
      } else if (prefix !== '' || labPacked.indexOf(name) < 0) {
        found.push({ name: prefix + name, path: path, size: stat.size });
      }
    });
  }
  walk(labWorkDir, '');
  return found;
};
Module.labReadFile = function (path) { return FS.readFile(path); };
Module.labRemoveUserFiles = function (done) {
  Module.labUserFiles().forEach(function (f) { FS.unlink(f.path); });
  labSyncStorage(done);
};

// The canvas's backing store is the page itself, 640x350; the style stretches it to 4:3. Where the
// browser can, the canvas is handed to an offscreen surface drawn from here: the rows the lab
// changed are put into it at once, and the browser takes the frame with its next animation frame
// without laying out or painting the page again, which costs it far less than a drawn canvas.
var labSurface = Module.canvas.transferControlToOffscreen
  ? Module.canvas.transferControlToOffscreen() : Module.canvas;
var labContext = labSurface.getContext('2d', { alpha: false });
var labImage = labContext.createImageData(640, 350);
Module.labShow = function (at, top, bottom) {
  var row = 640 * 4;
  labImage.data.set(HEAPU8.subarray(at + top * row, at + bottom * row), top * row);
  labContext.putImageData(labImage, 0, 0, 0, top, 640, bottom - top);
};

// The screen as shown, as a PNG file: the picture is copied now, before the lab draws on, and
// coded afterwards.
function labScreenPng() {
  if (labSurface === Module.canvas) {
    var data = Module.canvas.toDataURL('image/png');
    return Uint8Array.from(atob(data.substring(data.indexOf(',') + 1)), function (c) {
      return c.charCodeAt(0);
    });
  }
  var copy = new OffscreenCanvas(640, 350);
  copy.getContext('2d').putImageData(labImage, 0, 0);
  return copy.convertToBlob({ type: 'image/png' });
}

Module.labTitle = function (title) {
  document.title = title;
};

var labAudio = null;
Module.labBell = function () {
  try {
    if (!labAudio) labAudio = new AudioContext();
    if (labAudio.state !== 'running') { labAudio.resume(); return false; }
    var tone = labAudio.createOscillator();
    var gain = labAudio.createGain();
    tone.frequency.value = 880;
    gain.gain.value = 0.1;
    tone.connect(gain).connect(labAudio.destination);
    tone.start();
    tone.stop(labAudio.currentTime + 0.1);
    return true;
  } catch (e) {
    return false;
  }
};

// Keys pressed while the lab runs; the browser's own meaning of F1..F12, Tab and the like is
// kept from them, so F5 draws the theory instead of reloading the page.
var labKeys = [];
var labStop = false;
var labRunning = false;
document.addEventListener('keydown', function (event) {
  if (!labRunning || event.isComposing) return;
  if (event.target && (event.target.tagName === 'INPUT' || event.target.tagName === 'BUTTON')) return;
  if (event.metaKey) return;
  labKeys.push({
    code: event.code,
    key: event.key,
    ctrl: event.ctrlKey,
    alt: event.altKey,
    numLock: event.getModifierState && event.getModifierState('NumLock'),
  });
  event.preventDefault();
  if (Module.labWake) Module.labWake();
});
Module.labNextKey = function () { return labKeys.length ? labKeys.shift() : null; };
Module.labStopAsked = function () { return labStop; };
Module.labAskStop = function () {
  labStop = true;
  if (Module.labWake) Module.labWake();
};

Module.onRuntimeInitialized = function () {
  labRunning = !Module.noInitialRun;
  if (Module.labStarted) Module.labStarted(labRunning);
};

Module.labProgramEnded = function () { labSyncStorage(); };

// The test's captures go to the local server in order, one request at a time; a body may be a
// promise of one.
var labSending = Promise.resolve();
function labSend(name, body) {
  labSending = labSending.then(function () {
    return body;
  }).then(function (ready) {
    return fetch('/capture/' + name, { method: 'POST', body: ready }).then(function (answer) {
      if (!answer.ok) console.warn('capture ' + name + ' refused: ' + answer.status);
    }, function (e) {
      console.warn('capture ' + name + ' not sent: ' + e);
    });
  }, function (e) {
    console.warn('capture ' + name + ' not made: ' + e);
  });
}
if (labCapture) {
  Module.labCapture = function (number, program) {
    var name = String(number).padStart(5, '0') + '-' + program + '.png';
    labSend(name, labScreenPng());
  };
}

Module.labEnded = function (status) {
  labRunning = false;
  labSyncStorage(function () {
    if (labCapture) {
      ['test.dat', 'reports.dat'].forEach(function (name) {
        try {
          labSend('file/' + name, FS.readFile(labWorkDir + '/' + name));
        } catch (e) {
          console.warn(name + ' is missing');
        }
      });
      labSend('finished', String(status));
    }
    if (Module.labFinished) Module.labFinished(status);
  });
};
