// Plays the built site in headless Chromium; ./run web test builds what it needs. Screenshots go to build-web/shots/.
import assert from 'node:assert/strict';
import {execFileSync, execSync} from 'node:child_process';
import {readFileSync, readdirSync} from 'node:fs';
import {join} from 'node:path';
import {after, test} from 'node:test';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';
import {chromium} from 'playwright-core';

import {serve} from '../../web/serve.mjs';
import {Phone} from './Phone.mjs';
import {recordGestures} from './gestures.mjs';

const inProject = (path) => fileURLToPath(new URL(`../../${path}`, import.meta.url));
const site = inProject('build-web/site');
const shots = inProject('build-web/shots');

const player = inProject('build/hearthline-play');
const gestures = recordGestures(player, inProject('tests/web/FirstLevel.play'), Phone.device);
const [confirmWelcome, firstLink] = gestures;

// On its side with a notch on either side and a gesture bar, in CSS pixels. At one pixel a dp the game lays the
// screen out in the same canvas units as the browser does at three, so the desktop build tells where things are.
const notchedSideways = {top: 0, right: 47, bottom: 21, left: 47};
const sidewaysInsets = [notchedSideways.top, notchedSideways.right, notchedSideways.bottom, notchedSideways.left].join();
const sidewaysLayout = {viewport: Phone.sideways.viewport, deviceScaleFactor: 1};
const [sidewaysConfirm, sidewaysLink] =
  recordGestures(player, inProject('tests/web/FirstLevel.play'), sidewaysLayout, sidewaysInsets);
const [firstCard] = execFileSync(player, ['--size', '844x390', '--insets', sidewaysInsets, '-'], {
  input: 'until popup ConfirmPopup\nwait 0.5\nstate\n',
  encoding: 'utf8',
  stdio: 'pipe',
}).trim().split('\n').map((line) => JSON.parse(line));

const server = await serve(site, '127.0.0.1', 0);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM ?? execSync('command -v chromium', {encoding: 'utf8'}).trim(),
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu-watchdog'],
});

after(async () => {
  await browser.close();
  server.close();
});

function phoneTest(name, play, device = Phone.device) {
  test(name, {timeout: 600_000}, async (context) => {
    const phone = await Phone.open(browser, device);
    try {
      await play(phone, context);
    } catch (failure) {
      phone.errors.forEach((error) => console.log(`console: ${error}`));
      throw failure;
    } finally {
      await phone.context.close();
    }
  });
}

const playerData = async (phone) => JSON.parse(await phone.file('PlayerData.json'));
const heard = (phone, kind) => phone.page.evaluate((name) => heard[name], kind);

/** The music and the four pictures of the promotion strip, which come after the first frame. */
const isLate = (name) => /\.(ogg|mips)$/.test(name);
const lateFiles = readdirSync(site).filter(isLate);

async function startedLevels(phone) {
  const events = (await phone.file('Events.jsonl')).trim().split('\n').map((line) => JSON.parse(line));
  return events.filter(({name}) => name === 'play_level').map(({parameters}) => parameters.level_name);
}

test('the download is at most 4 MiB compressed', (context) => {
  const bytes = readdirSync(site).reduce((sum, name) => sum + gzipSync(readFileSync(join(site, name))).length, 0);
  context.diagnostic(`${(bytes / 2 ** 20).toFixed(2)} MiB, ${(bytes / 1e6).toFixed(2)} MB`);
  assert.ok(bytes <= 4 * 2 ** 20);
});

test('the server compresses what compresses, for a browser that takes it so, as a static host does', async () => {
  const fetchFile = (name, acceptEncoding) => fetch(`${url}${name}`, {headers: {'Accept-Encoding': acceptEncoding}});
  const cases = [
    ['loader.js', 'gzip, deflate, br', 'gzip'],
    ['hearthline.data', 'gzip', 'gzip'],
    ['hearthline.wasm', 'br, gzip;q=0', null],
    ['hearthline.wasm', 'identity', null],
    ['icon.png', 'gzip', null],
  ];
  for (const [name, acceptEncoding, encoding] of cases) {
    const response = await fetchFile(name, acceptEncoding);
    assert.equal(response.headers.get('content-encoding'), encoding, `${name} for ${acceptEncoding}`);
    // Node's fetch takes the compression off again.
    assert.ok(Buffer.from(await response.arrayBuffer()).equals(readFileSync(join(site, name))), name);
  }
  assert.equal((await fetchFile('../CMakeLists.txt', 'gzip')).status, 404);
});

phoneTest('the first frame waits for under 2.0 MB as sent, and the music and the promotion come after it', async (phone, context) => {
  await phone.start(url);
  const sent = await phone.page.evaluate(() => [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
    .map(({name, transferSize, responseEnd}) => ({name: new URL(name).pathname.slice(1), transferSize, responseEnd})));
  const bytes = sent.reduce((sum, {transferSize}) => sum + transferSize, 0);
  const downloaded = Math.max(...sent.filter(({name}) => /^hearthline\./.test(name)).map(({responseEnd}) => responseEnd));
  const [asked, firstFrame] = await phone.page.evaluate(() => {
    const start = performance.now();
    runFrames(1, true);
    return [firstFrameAsked, performance.now() - start];
  });
  context.diagnostic(`${(bytes / 1e6).toFixed(3)} MB before the first frame: ${sent.map(({name, transferSize}) => `${name || 'index.html'} ${transferSize}`).join(', ')}`);
  context.diagnostic(`the first frame ${(asked - downloaded + firstFrame).toFixed(0)} ms after the data arrived: ${(asked - downloaded).toFixed(0)} ms to start, ${firstFrame.toFixed(0)} ms the frame`);
  assert.ok(bytes < 2.0e6);
  assert.deepEqual(sent.filter(({name}) => isLate(name)), []);

  assert.equal(lateFiles.length, 5);
  await phone.until((names) => names.every((name) => performance.getEntriesByType('resource').some((entry) => entry.name.includes(name))), lateFiles);
  assert.deepEqual(phone.errors, []);
});

phoneTest('a new player wins the tutorial by touch and is on level 2 after a reload and in a new tab', async (phone) => {
  await phone.start(url);
  await phone.repeat(...gestures.slice(0, -1));
  assert.equal(await phone.notice(), '');
  await phone.runFrames(gestures.at(-1)[0].frame - 2 - phone.frame);
  await phone.shot(shots, 'win');
  await phone.repeat(gestures.at(-1));
  await phone.run(6);
  await phone.page.reload();
  await phone.waitForGame();
  const before = await startedLevels(phone);
  await phone.run(6);

  assert.equal((await playerData(phone)).currentLevel.value, 1);
  assert.deepEqual(await startedLevels(phone), [...before, 2]);
  const blankScreenBytes = 30_000;
  assert.ok((await phone.shot(shots, 'level-2')).length > blankScreenBytes);

  await phone.page.close();
  await phone.openTab();
  await phone.start(url);
  await phone.run(6);
  assert.equal((await startedLevels(phone)).at(-1), 2);
  assert.deepEqual(phone.errors, []);
  assert.deepEqual(phone.requests.filter((request) => !request.startsWith(url)), []);
});

phoneTest('a second tab says that the game is open in another and writes nothing, and plays once that one is closed', async (phone) => {
  const stored = () => phone.page.evaluate(() => Object.entries(localStorage).sort());
  await phone.start(url);
  await phone.repeat(confirmWelcome);
  await phone.run(1);
  const first = phone.page;
  const before = await stored();

  await phone.openTab();
  await assert.rejects(phone.start(url));
  assert.match(await phone.notice(), /open in another tab/);
  assert.deepEqual(await stored(), before);

  await first.close();
  await phone.page.reload();
  await phone.waitForGame();
  await phone.run(1);
  assert.equal(await phone.notice(), '');
  assert.deepEqual(phone.errors, []);
});

phoneTest('a page that cannot take the lock, as one served to the local network over plain HTTP, plays', async (phone) => {
  await phone.page.addInitScript(() => Object.defineProperty(Navigator.prototype, 'locks', {get: () => undefined}));
  await phone.start(url);
  await phone.run(1);
  assert.equal(await phone.notice(), '');
  assert.deepEqual(phone.errors, []);
});

phoneTest('a cancelled drag links nothing, and a second finger does not disturb the next', async (phone) => {
  const [from, to] = [firstLink[0], firstLink.at(-1)];
  const second = {x: 300, y: 250, id: 1};
  // People who reach a house knock on its door.
  const arrivals = async () => {
    const before = await heard(phone, 'effects');
    await phone.run(5);
    return await heard(phone, 'effects') - before;
  };

  await phone.start(url);
  await phone.repeat(confirmWelcome);
  await phone.until(() => heard.context?.state === 'running');
  await phone.repeat(firstLink.slice(0, -1));
  await phone.touch('touchCancel');
  assert.equal(await arrivals(), 0);

  await phone.touch('touchStart', from);
  await phone.touch('touchStart', from, second);
  await phone.touch('touchMove', to, {...second, y: 100});
  await phone.shot(shots, 'drag');
  await phone.touch('touchEnd');
  assert.ok(await arrivals() > 0);

  assert.deepEqual(await phone.page.evaluate(() => [scrollX, scrollY, visualViewport.scale]), [0, 0, 1]);
  assert.deepEqual(phone.errors, []);
});

phoneTest('sound waits for a touch, the music for its file too, and a hidden tab saves and goes silent', async (phone) => {
  let sendMusic;
  const musicMayCome = new Promise((resolve) => { sendMusic = resolve; });
  await phone.page.route(/GamePlay\.ogg/, async (route) => {
    await musicMayCome;
    await route.continue();
  });
  await phone.start(url);
  await phone.runFrames(confirmWelcome[0].frame - 1);
  assert.equal(await heard(phone, 'context'), null);
  await phone.repeat(confirmWelcome);
  await phone.until(() => heard.context?.state === 'running');
  await phone.run(1);
  assert.equal(await heard(phone, 'music'), 0);
  assert.ok(await heard(phone, 'effects') > 0, 'the button is heard');

  sendMusic();
  await phone.until(() => {
    runFrames(1);
    return heard.music > 0;
  });
  // The music reaches the page a slice at a time; a slice put in the wrong place leaves a stretch of silence.
  const music = await phone.page.evaluate(() => {
    let silence = 0;
    for (let channel = 0; channel < heard.musicBuffer.numberOfChannels; ++channel) {
      let run = 0;
      for (const sample of heard.musicBuffer.getChannelData(channel)) {
        run = sample === 0 ? run + 1 : 0;
        silence = Math.max(silence, run);
      }
    }
    return {seconds: heard.musicBuffer.duration, silence};
  });
  assert.ok(music.seconds > 50, `the music lasts ${music.seconds} s`);
  assert.ok(music.silence < 100, `the music has ${music.silence} silent samples in a row`);

  await phone.page.evaluate(() => localStorage.removeItem('hearthline/PlayerData.json'));
  await phone.setHidden(true);
  assert.ok(await playerData(phone));
  await phone.until(() => heard.context.state === 'suspended');
  await phone.setHidden(false);
  await phone.until(() => heard.context.state === 'running');
  assert.deepEqual(phone.errors, []);
});

phoneTest('the canvas has the pixels of the device, also after a rotation', async (phone) => {
  const pixels = () => phone.page.evaluate(() => [game.width, game.height]);
  await phone.start(url);
  await phone.repeat(confirmWelcome);
  await phone.run(1);
  assert.deepEqual(await pixels(), [720, 1480]);

  await phone.page.setViewportSize({width: 740, height: 360});
  await phone.until(() => game.clientWidth === 740);
  await phone.run(0.5);
  await phone.shot(shots, 'landscape');
  assert.deepEqual(await pixels(), [1480, 720]);
  assert.deepEqual(phone.errors, []);
});

phoneTest('a notch moves the HUD and the tutorial below it', async (phone) => {
  const notch = {top: 45, bottom: 17};
  await phone.device.send('Emulation.setSafeAreaInsetsOverride', {insets: notch});
  await phone.start(url);
  const padding = await phone.page.evaluate(() => ['paddingTop', 'paddingBottom'].map((side) => getComputedStyle(document.getElementById('safe-area'))[side]));
  assert.deepEqual(padding, [`${notch.top}px`, `${notch.bottom}px`]);

  await phone.repeat(confirmWelcome);
  await phone.run(1.5);
  const blankScreenBytes = 30_000;
  assert.ok((await phone.shot(shots, 'notch')).length > blankScreenBytes);
  assert.deepEqual(phone.errors, []);
});

phoneTest('on its side with notches, the first card stands above the banner and a press on its foot opens no ad', async (phone) => {
  const [x, y, width, height] = firstCard.popupBox;
  const bannerTop = firstCard.bannerBox[1];
  assert.ok(y >= notchedSideways.top && y + height <= bannerTop, `the card ${firstCard.popupBox}, the banner at ${bannerTop}`);
  assert.ok(x >= notchedSideways.left && x + width <= Phone.sideways.viewport.width - notchedSideways.right);

  await phone.device.send('Emulation.setSafeAreaInsetsOverride', {insets: notchedSideways});
  await phone.start(url);
  await phone.runFrames(sidewaysConfirm[0].frame - 1);
  assert.ok(phone.logs.some((line) => line.includes('The banner has loaded')), 'the banner is up');
  await phone.shot(shots, 'sideways-card');

  // Where a player who aims low at the card's button presses.
  await phone.touch('touchStart', {x: x + width / 2, y: y + height - 2});
  await phone.touch('touchEnd');
  await phone.repeat(sidewaysConfirm);
  await phone.run(1);
  const before = await heard(phone, 'effects');
  await phone.repeat(sidewaysLink);
  await phone.run(5);

  assert.ok(await heard(phone, 'effects') > before, 'people walked the first link');
  assert.deepEqual(phone.logs.filter((line) => line.includes('BannerAdOpened')), []);
  assert.deepEqual(phone.errors, []);
}, Phone.sideways);

phoneTest('with storage refused the game plays on and logs it', async (phone) => {
  await phone.page.addInitScript(() => Object.defineProperty(window, 'localStorage', {
    get() { throw new DOMException('refused', 'SecurityError'); },
  }));
  await phone.start(url);
  await phone.repeat(confirmWelcome);
  await phone.until(() => heard.context?.state === 'running');
  await phone.repeat(firstLink);
  const before = await heard(phone, 'effects');
  await phone.run(5);

  assert.ok(await heard(phone, 'effects') > before);
  assert.ok(phone.errors.some((error) => error.includes('Cannot write PlayerData.json')));
  assert.deepEqual(phone.errors.filter((error) => !error.includes('refused')), []);
});

phoneTest('without the music and the promotion pictures the first level plays through its win, in silence', async (phone) => {
  await phone.page.route((address) => isLate(address.pathname.slice(1)), (route) => route.fulfill({status: 404}));
  await phone.start(url);
  await phone.repeat(...gestures);
  await phone.run(2);

  assert.deepEqual(await startedLevels(phone), [1, 2]);
  assert.equal(await heard(phone, 'music'), 0);
  assert.ok(await heard(phone, 'effects') > 0);
  assert.equal(phone.logs.filter((line) => line.includes('did not arrive: the server answered with status 404')).length,
    lateFiles.length);
  assert.deepEqual(phone.errors.filter((error) => !error.includes('404')), []);
});

phoneTest('after loading, no task holds the page for 50 ms or more through the first level', async (phone, context) => {
  await phone.page.addInitScript(() => {
    window.longTasks = [];
    const note = (list) => longTasks.push(...list.getEntries().map(({startTime, duration}) => ({startTime, duration})));
    new PerformanceObserver(note).observe({type: 'longtask'});
  });
  // Drawing is left out: the software driver here takes longer than a frame for a picture, where the game's own work
  // is what is measured.
  phone.framesApart = true;
  await phone.start(url);
  await phone.runFrames(1);
  const loaded = await phone.page.evaluate(() => performance.now());
  await phone.repeat(...gestures);
  await phone.run(2);

  const [longTasks, frameStarts] = await phone.page.evaluate(() => [longTasks, frameStarts]);
  const tasks = longTasks.filter(({startTime}) => startTime >= loaded).map(({startTime, duration}) =>
    ({duration, frame: frameStarts.findLastIndex((start) => start <= startTime) + 1}));
  for (const {duration, frame} of tasks) context.diagnostic(`${duration} ms in frame ${frame}`);
  assert.deepEqual(tasks, []);
  assert.deepEqual(phone.errors, []);
});

// A shared machine now and then takes the processor from the page for a few ms, whatever it runs: a busy loop of
// 0.5 ms has been seen to last 12 ms here. Such a pause only ever lengthens a slice, so of a few loads the one
// disturbed least tells what the game does. A processor six times slower, as a slow phone's, is emulated by pausing
// the page a few ms at a time and letting it run at full speed in between, which lengthens many slices whatever their
// size, and spares some; the median tells there. It has come to 0.5 to 1.2 ms, and with half a second of sound a
// frame, as the music once came, to 2.4 to 3.3 ms.
phoneTest('the music reaches the page in slices of under 2 ms, each in its frame, also on a slow processor', async (phone, context) => {
  const decode = async (slowdown) => {
    await phone.device.send('Emulation.setCPUThrottlingRate', {rate: slowdown});
    await phone.start(url);
    await phone.until(() => {
      runFrames(10);
      const count = performance.getEntriesByName('sound decoding').length;
      const settled = count > 0 && count === window.slicesBefore;
      window.slicesBefore = count;
      return settled;
    });
    const slices = await phone.page.evaluate(() => performance.getEntriesByName('sound decoding').map(({duration}) => duration));
    slices.sort((a, b) => a - b);
    const [median, longest] = [slices[slices.length >> 1], slices.at(-1)];
    context.diagnostic(`${slowdown} times slower: ${slices.length} slices, the median ${median.toFixed(1)} ms, the longest ${longest.toFixed(1)} ms`);
    return {median, longest};
  };

  const longest = [];
  for (let lap = 0; lap < 5; ++lap) longest.push((await decode(1)).longest);
  assert.ok(Math.min(...longest) < 2, `the longest slices of the loads: ${longest.join(', ')} ms`);
  const {median} = await decode(6);
  assert.ok(median < 1.8, `the median slice on a slow processor: ${median} ms`);
});

phoneTest('the time service is asked through the browser', async (phone) => {
  await phone.page.route(`${url}date`, (route) => route.fulfill({body: '2027-02-05T12:00:00'}));
  await phone.page.addInitScript((timeScriptUrl) => {
    localStorage.setItem('hearthline/Settings.json', JSON.stringify({timeScriptUrl}));
  }, `${url}date`);
  await phone.start(url);

  // The answer comes in real time, so the frames go slowly until it is there.
  await phone.until(() => {
    runFrames(1);
    return localStorage.getItem('hearthline/Preferences.json')?.includes('"LastLoggedEpochDate":2027036');
  });
  assert.deepEqual(phone.errors, []);
});

phoneTest('a lost graphics context gets a message, and the game comes back with it', async (phone) => {
  await phone.start(url);
  await phone.run(1);
  await phone.page.evaluate(() => {
    window.graphics = game.getContext('webgl2').getExtension('WEBGL_lose_context');
    graphics.loseContext();
  });
  await phone.until(() => !notice.hidden);
  assert.match(await phone.notice(), /graphics/);

  await Promise.all([phone.page.waitForEvent('load'), phone.page.evaluate(() => { setTimeout(() => graphics.restoreContext()); })]);
  await phone.waitForGame();
  await phone.run(1);
  assert.equal(await phone.notice(), '');
});

const obstacles = [
  ['no WebGL2', /WebGL2/, (page) => page.addInitScript(() => { HTMLCanvasElement.prototype.getContext = () => null; })],
  ['a missing loader', /downloaded/, (page) => page.route(/loader\.js/, (route) => route.abort())],
  ['a failed download', /downloaded/, (page) => page.route(/\.data/, (route) => route.fulfill({status: 503}))],
  ['a damaged program', /went wrong/, (page) => page.route(/\.wasm/, (route) => route.fulfill({body: 'damaged'}))],
];
for (const [name, message, arrange] of obstacles) {
  phoneTest(`${name} gets a plain message`, async (phone) => {
    await arrange(phone.page);
    await assert.rejects(phone.start(url));
    assert.match(await phone.notice(), message);
  });
}

phoneTest('a damaged asset ends the start with a message that names it', async (phone) => {
  // The package holds each file as it is, so blanking its bytes damages it and moves nothing else.
  const template = readFileSync(inProject('assets/Templates/Popups/WinPopup.json'));
  await phone.page.route(/\.data/, async (route) => {
    const body = await (await route.fetch()).body();
    const start = body.indexOf(template);
    assert.notEqual(start, -1, 'the package holds the template as it is');
    body.fill(' ', start, start + template.length);
    await route.fulfill({body});
  });
  await phone.start(url);
  await phone.until(() => {
    runFrames(30);
    return !notice.hidden;
  });
  assert.match(await phone.notice(), /^The game could not start: Templates\/Popups\/WinPopup\.json: /);
});
