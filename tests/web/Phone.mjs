import {join} from 'node:path';

const framesPerSecond = 60;
const patienceMilliseconds = 90_000;
const touchTypes = {press: 'touchStart', move: 'touchMove', release: 'touchEnd'};

/**
 * Runs in the page before the site does. Frames come only when the test asks and each lasts exactly as long as the
 * last, so nothing depends on the machine's speed. Drawing in software is slow, so it is left out unless wanted.
 */
function takeOverFrames(frameMilliseconds) {
  let waiting = [];
  let now = 0;
  let drawing = false;
  window.requestAnimationFrame = (callback) => {
    window.firstFrameAsked ??= performance.now();
    waiting.push(callback);
  };
  window.wantsFrame = () => waiting.length > 0;
  /** When each frame began, on the page's clock. */
  window.frameStarts = [];
  window.runFrames = (count, draw) => {
    drawing = draw;
    for (let i = 0; i < count; ++i) {
      frameStarts.push(performance.now());
      now += frameMilliseconds;
      waiting.splice(0).forEach((callback) => callback(now));
    }
  };
  // Each frame in a task of its own, as the browser runs them, so that a long task is one frame's.
  window.runFramesApart = async (count, draw) => {
    for (let i = 0; i < count; ++i) {
      await new Promise((resolve) => {
        const channel = new MessageChannel();
        channel.port1.onmessage = resolve;
        channel.port2.postMessage(null);
      });
      runFrames(1, draw);
    }
  };

  const graphics = WebGL2RenderingContext.prototype;
  for (const name of ['clear', 'blitFramebuffer', 'drawArrays', 'drawElements', 'drawArraysInstanced', 'drawElementsInstanced']) {
    const real = graphics[name];
    graphics[name] = function(...values) {
      if (drawing) real.apply(this, values);
    };
  }
}

/** Runs in the page too, and notes every sound that is started. */
function listenToSound() {
  window.heard = {music: 0, effects: 0, context: null, musicBuffer: null};
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function() {
    ++heard[this.loop ? 'music' : 'effects'];
    heard.context = this.context;
    if (this.loop) heard.musicBuffer = this.buffer;
    start.call(this);
  };
}

/** The browser's errors and the game's, which logs a won level as one too. */
function isError(message) {
  return message.type() === 'error' || (message.text().startsWith('error: ') && message.text() !== 'error: Win');
}

/** A tab of an emulated phone with storage of its own. */
export class Phone {
  static device = {viewport: {width: 360, height: 740}, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
  /** A phone 390 dp tall on its side, with three pixels to a dp. */
  static sideways = {viewport: {width: 844, height: 390}, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

  errors = [];
  /** All that the page and the game have logged. */
  logs = [];
  requests = [];
  frame = 0;
  /** Whether each frame runs in a task of its own. */
  framesApart = false;

  static async open(browser, device = Phone.device) {
    const phone = new Phone();
    phone.context = await browser.newContext(device);
    phone.context.setDefaultTimeout(patienceMilliseconds);
    await phone.context.addInitScript(takeOverFrames, 1000 / framesPerSecond);
    await phone.context.addInitScript(listenToSound);
    await phone.openTab();
    return phone;
  }

  /** A new tab has the same storage. */
  async openTab() {
    this.page = await this.context.newPage();
    this.page.on('console', (message) => {
      this.logs.push(message.text());
      if (isError(message)) this.errors.push(message.text());
    });
    this.page.on('pageerror', (error) => this.errors.push(String(error)));
    this.page.on('request', (request) => this.requests.push(request.url()));
    this.device = await this.context.newCDPSession(this.page);
  }

  async start(url) {
    await this.page.goto(url);
    await this.waitForGame();
  }

  /** Waits until the game asks for its first frame; throws what the page says if it gives up instead. */
  async waitForGame() {
    await this.until(() => wantsFrame() || !document.getElementById('retry').hidden);
    if (!await this.page.evaluate(() => wantsFrame())) throw new Error(`${await this.notice()} ${this.errors}`);
    this.frame = 0;
  }

  until(condition, argument = null) {
    return this.page.waitForFunction(condition, argument, {polling: 50});
  }

  async runFrames(count, draw = false) {
    await this.page.evaluate(([count, draw, apart]) => (apart ? runFramesApart : runFrames)(count, draw),
      [count, draw, this.framesApart]);
    this.frame += count;
  }

  run(seconds) {
    return this.runFrames(Math.round(seconds * framesPerSecond));
  }

  /** Sends a real touch event and runs a frame. */
  async touch(type, ...fingers) {
    await this.device.send('Input.dispatchTouchEvent', {type, touchPoints: fingers.map(({x, y, id = 0}) => ({x, y, id}))});
    await this.runFrames(1);
  }

  /** Makes recorded gestures, each in its frame unless that is past. */
  async repeat(...gestures) {
    for (const step of gestures.flat()) {
      await this.runFrames(Math.max(0, step.frame - 1 - this.frame));
      await this.touch(touchTypes[step.action], ...(step.action === 'release' ? [] : [step]));
    }
  }

  /** A headless tab is always visible, so the page is told otherwise. */
  setHidden(hidden) {
    return this.page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', {value, configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  file(name) {
    return this.page.evaluate((key) => localStorage.getItem(key), `hearthline/${name}`);
  }

  /** The text over the game; empty while the game itself shows. */
  notice() {
    return this.page.evaluate(() => document.getElementById('notice').hidden ? '' : document.getElementById('message').textContent);
  }

  /** Draws a frame, saves a screenshot and gives its bytes. */
  async shot(folder, name) {
    await this.runFrames(1, true);
    return this.page.screenshot({path: join(folder, `${name}.png`)});
  }
}
