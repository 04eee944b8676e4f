// The functions of Browser.h. The page's events go the other way, to the Hearthline... functions of WebHost.cpp.
mergeInto(LibraryManager.library, {
  $Handover: {
    bytes: null,

    offer: function(value) {
      Handover.bytes = typeof value === 'string' ? new TextEncoder().encode(value) : value;
      return Handover.bytes.length;
    },
  },

  BrowserTakeText__deps: ['$Handover'],
  BrowserTakeText: function(target) {
    HEAPU8.set(Handover.bytes, target);
    Handover.bytes = null;
  },

  $Page__deps: ['$Speaker'],
  $Page: {
    stopped: false,
    pointerId: null,
    shape: '',

    stop: function(message) {
      Page.stopped = true;
      Speaker.follow();
      Module['onFailure'](message);
    },

    // Asked at every frame, because a change of zoom or of the notches has no event of its own.
    fitCanvas: function() {
      const canvas = Module['canvas'];
      const style = getComputedStyle(Module['safeArea']);
      const shape = [canvas.clientWidth, canvas.clientHeight, style.paddingLeft, style.paddingRight,
                     style.paddingTop, style.paddingBottom].map((length) => Math.round(parseFloat(length) * devicePixelRatio));
      shape.push(devicePixelRatio);
      if (shape.join() === Page.shape || !shape[0] || !shape[1]) return;

      Page.shape = shape.join();
      canvas.width = shape[0];
      canvas.height = shape[1];
      _HearthlineResize.apply(null, shape);
    },

    runFrame: function(milliseconds) {
      if (Page.stopped) return;
      try {
        Page.fitCanvas();
        _HearthlineFrame(milliseconds / 1000);
      } catch (error) {
        Page.stop('Something went wrong and the game has stopped.');
        throw error;
      }
      requestAnimationFrame(Page.runFrame);
    },

    listenToPointer: function(canvas) {
      const report = (event, to) => {
        const box = canvas.getBoundingClientRect();
        to((event.clientX - box.left) * canvas.width / box.width, (box.bottom - event.clientY) * canvas.height / box.height);
      };
      const cancel = (event) => {
        if (event.pointerId !== Page.pointerId) return;
        Page.pointerId = null;
        _HearthlineCancel();
      };

      // Only the first finger down is primary, so a second one never takes the drag over.
      canvas.addEventListener('pointerdown', (event) => {
        if (!event.isPrimary || event.button !== 0) return;
        Page.pointerId = event.pointerId;
        canvas.setPointerCapture(event.pointerId);
        report(event, _HearthlinePress);
      });
      canvas.addEventListener('pointermove', (event) => {
        if (event.pointerId === Page.pointerId) report(event, _HearthlineMove);
      });
      canvas.addEventListener('pointerup', (event) => {
        if (event.pointerId !== Page.pointerId) return;
        Page.pointerId = null;
        report(event, _HearthlineMove);
        _HearthlineRelease();
      });
      canvas.addEventListener('pointercancel', cancel);
      canvas.addEventListener('lostpointercapture', cancel);

      for (const type of ['touchstart', 'touchmove', 'contextmenu', 'gesturestart']) {
        canvas.addEventListener(type, (event) => event.preventDefault(), {passive: false});
      }
    },

    listenToKeys: function() {
      addEventListener('keydown', (event) => {
        const character = {'Backspace': '\b', 'Enter': '\r'}[event.key] || event.key || '';
        if (character.length === 1 && !event.ctrlKey && !event.metaKey) _HearthlineKey(character.charCodeAt(0));
      });
    },

    listenToFocus: function(canvas) {
      document.addEventListener('visibilitychange', () => {
        if (!Page.stopped) _HearthlineFocus(!document.hidden);
        Speaker.follow();
      });
      addEventListener('pagehide', () => _HearthlineFocus(false));
      addEventListener('pageshow', () => _HearthlineFocus(!document.hidden));

      // Everything the game had put on the graphics card is gone, so it saves and starts afresh.
      canvas.addEventListener('webglcontextlost', (event) => {
        event.preventDefault();
        _HearthlineFocus(false);
        Page.stop('The graphics were interrupted.');
      });
      canvas.addEventListener('webglcontextrestored', () => location.reload());
    },
  },

  BrowserStart__deps: ['$Page', '$Speaker'],
  BrowserStart: function() {
    Page.fitCanvas();
    Page.listenToPointer(Module['canvas']);
    Page.listenToKeys();
    Page.listenToFocus(Module['canvas']);
    Speaker.waitForTouch();
    requestAnimationFrame((milliseconds) => {
      Page.runFrame(milliseconds);
      if (!Page.stopped) Module['onFirstFrame']();
    });
  },

  BrowserFail__deps: ['$Page'],
  BrowserFail: function(message) {
    Page.stop(UTF8ToString(message));
  },

  BrowserLanguage__deps: ['$Handover'],
  BrowserLanguage: function() {
    return Handover.offer(navigator.language || '');
  },

  BrowserOpenUrl: function(url) {
    // The "noopener" feature would hide whether a pop-up blocker refused the tab.
    const tab = window.open('', '_blank');
    if (!tab) return false;
    tab.opener = null;
    tab.location = UTF8ToString(url);
    return true;
  },

  BrowserNotify: function(title, text) {
    if (!window.Notification || Notification.permission !== 'granted') return;
    try {
      new Notification(UTF8ToString(title), {body: UTF8ToString(text), icon: 'icon.png'});
    } catch (error) {
      console.warn('This browser shows no notifications: ' + error.message);
    }
  },

  // Every tab of the site shares its storage, and two games on it would each write their older saves over the other's.
  // So the program starts only in the tab that holds this lock, which the browser takes back when the tab goes.
  $PageLock: {
    wait: function() {
      if (!navigator.locks) {
        console.warn('This browser cannot tell whether the game is open in another tab.');
        return;
      }
      addRunDependency('PageLock');
      navigator.locks.request('hearthline', {ifAvailable: true}, (lock) => {
        if (!lock) {
          Module['onFailure']('Hearthline is open in another tab. Close it there, then try again here.');
          return;
        }
        // The program starts outside this callback, whose failure would give the lock back.
        setTimeout(() => removeRunDependency('PageLock'));
        return new Promise(() => {});
      });
    },
  },
  $PageLock__postset: 'addOnPreRun(PageLock.wait);',

  // Brings in the lock with the storage that it keeps to one tab.
  $storageKey__deps: ['$PageLock'],
  $storageKey: function(name) {
    return 'hearthline/' + UTF8ToString(name);
  },

  BrowserReadFile__deps: ['$Handover', '$storageKey'],
  BrowserReadFile: function(name) {
    try {
      const text = localStorage.getItem(storageKey(name));
      return text === null ? -1 : Handover.offer(text);
    } catch (refused) {
      return -1;
    }
  },

  BrowserWriteFile__deps: ['$Handover', '$storageKey'],
  BrowserWriteFile: function(name, bytes, count) {
    try {
      localStorage.setItem(storageKey(name), new TextDecoder().decode(HEAPU8.subarray(bytes, bytes + count)));
      return 0;
    } catch (error) {
      return Handover.offer(String(error));
    }
  },

  BrowserRemoveFile__deps: ['$storageKey'],
  BrowserRemoveFile: function(name) {
    try {
      localStorage.removeItem(storageKey(name));
    } catch (refused) {
      // Storage that is refused holds nothing to remove.
    }
  },

  // What the first frame does without comes after it, each file as it is on the site.
  $Late__deps: ['$FS', '$Handover', '$Page'],
  $Late: {
    fetch: function(file) {
      const path = '/late/' + file.path;
      return fetch(file.url)
        .then((response) => {
          if (!response.ok) throw new Error('the server answered with status ' + response.status);
          return response.arrayBuffer();
        })
        .then((body) => {
          FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
          FS.writeFile(path, new Uint8Array(body));
        })
        .catch((error) => console.warn(file.path + ' did not arrive: ' + error.message))
        .then(() => {
          if (!Page.stopped) _HearthlineFileSettled(Handover.offer(file.path));
        });
    },
  },

  BrowserLateFiles__deps: ['$Handover'],
  BrowserLateFiles: function() {
    return Handover.offer((Module['lateFiles'] || []).map((file) => file.path).join('\n'));
  },

  BrowserFetchLateFiles__deps: ['$Late'],
  BrowserFetchLateFiles: function() {
    (Module['lateFiles'] || []).forEach(Late.fetch);
  },

  $Downloads: {
    running: {},
    lastId: 0,

    readBody: function(reader, room, chunks) {
      return reader.read().then((part) => {
        if (part.done) return new Blob(chunks).arrayBuffer();
        if (part.value.length > room) throw new Error('the answer is too large');
        chunks.push(part.value);
        return Downloads.readBody(reader, room - part.value.length, chunks);
      });
    },
  },

  BrowserStartDownload__deps: ['$Downloads'],
  BrowserStartDownload: function(url, maxBytes) {
    const download = {controller: new AbortController(), result: null};
    fetch(UTF8ToString(url), {signal: download.controller.signal, credentials: 'omit', cache: 'no-cache'})
      .then((response) => {
        if (!response.ok) throw new Error('the server answered with status ' + response.status);
        return response.body ? Downloads.readBody(response.body.getReader(), maxBytes, []) : [];
      })
      .then((body) => { download.result = new Uint8Array(body); }, (error) => { download.result = String(error); });
    Downloads.running[++Downloads.lastId] = download;
    return Downloads.lastId;
  },

  BrowserPollDownload__deps: ['$Downloads', '$Handover'],
  BrowserPollDownload: function(id, failed) {
    const result = Downloads.running[id].result;
    HEAPU8[failed] = typeof result === 'string';
    return result === null ? -1 : Handover.offer(result);
  },

  BrowserEndDownload__deps: ['$Downloads'],
  BrowserEndDownload: function(id) {
    Downloads.running[id].controller.abort();
    delete Downloads.running[id];
  },

  // A browser makes no sound before the first touch. Loops wait for it; effects before it are dropped.
  $Speaker: {
    context: null,
    limiter: null,
    sounds: {},
    voices: {},
    glideSeconds: 0.01,

    waitForTouch: function() {
      const wake = () => {
        if (!Speaker.context && window.AudioContext) Speaker.open();
        Speaker.follow();
      };
      addEventListener('pointerup', wake, true);
      addEventListener('touchend', wake, true);
    },

    open: function() {
      Speaker.context = new AudioContext();
      Speaker.limiter = new DynamicsCompressorNode(Speaker.context, {threshold: -3, knee: 0, ratio: 20, attack: 0.001});
      Speaker.limiter.connect(Speaker.context.destination);
      Object.keys(Speaker.voices).forEach(Speaker.sound);
    },

    // Sounds exactly while the game can be seen.
    follow: function() {
      if (!Speaker.context) return;
      const change = document.hidden || Page.stopped ? Speaker.context.suspend() : Speaker.context.resume();
      change.catch((error) => console.warn('No sound: ' + error.message));
    },

    sound: function(id) {
      const voice = Speaker.voices[id];
      voice.source = new AudioBufferSourceNode(Speaker.context, {buffer: voice.buffer, loop: voice.loop});
      voice.gain = new GainNode(Speaker.context, {gain: voice.volume});
      voice.source.connect(voice.gain).connect(Speaker.limiter);
      voice.source.onended = () => delete Speaker.voices[id];
      voice.source.start();
    },

    setVolume: function(voice, volume) {
      voice.volume = volume;
      if (voice.gain) voice.gain.gain.setTargetAtTime(volume, Speaker.context.currentTime, Speaker.glideSeconds);
    },
  },

  BrowserAddSound__deps: ['$Speaker'],
  BrowserAddSound: function(name, frames, channels, sampleRate) {
    Speaker.sounds[UTF8ToString(name)] = new AudioBuffer({length: frames, numberOfChannels: channels, sampleRate: sampleRate});
  },

  BrowserFillSound__deps: ['$Speaker'],
  BrowserFillSound: function(name, firstFrame, samples, frames) {
    const buffer = Speaker.sounds[UTF8ToString(name)];
    const channels = buffer.numberOfChannels;
    const count = Math.min(frames, buffer.length - firstFrame);
    for (let channel = 0; channel < channels; ++channel) {
      const target = buffer.getChannelData(channel);
      for (let i = 0; i < count; ++i) target[firstFrame + i] = HEAPF32[(samples >> 2) + i * channels + channel];
    }
  },

  BrowserStartVoice__deps: ['$Speaker'],
  BrowserStartVoice: function(id, name, volume, loop) {
    if (!loop && !(Speaker.context && Speaker.context.state === 'running')) return;
    Speaker.voices[id] = {buffer: Speaker.sounds[UTF8ToString(name)], volume: volume, loop: Boolean(loop)};
    if (Speaker.context) Speaker.sound(id);
  },

  BrowserSetVoiceVolume__deps: ['$Speaker'],
  BrowserSetVoiceVolume: function(id, volume) {
    if (Speaker.voices[id]) Speaker.setVolume(Speaker.voices[id], volume);
  },

  BrowserStopVoice__deps: ['$Speaker'],
  BrowserStopVoice: function(id) {
    const voice = Speaker.voices[id];
    if (!voice) return;
    Speaker.setVolume(voice, 0);
    if (voice.source) voice.source.stop(Speaker.context.currentTime + 5 * Speaker.glideSeconds);
    delete Speaker.voices[id];
  },

  BrowserMeasure: function(name, startMilliseconds) {
    performance.measure(UTF8ToString(name), {start: startMilliseconds});
  },
});
