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
  test(name, {timeout: 600_000}, async () => {
    const phone = await Phone.open(browser, device);
    try {
      await play(phone);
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

async function startedLevels(phone) {
  const events = (await phone.file('Events.jsonl')).trim().split('\n').map((line) => JSON.parse(line));
  return events.filter(({name}) => name === 'play_level').map(({parameters}) => parameters.level_name);
}

test('the download is at most 4 MiB compressed', (context) => {
  const bytes = readdirSync(site).reduce((sum, name) => sum + gzipSync(readFileSync(join(site, name))).length, 0);
  context.diagnostic(`${(bytes / 2 ** 20).toFixed(2)} MiB`);
  assert.ok(bytes <= 4 * 2 ** 20);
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

phoneTest('sound waits for a touch, and a hidden tab saves and goes silent', async (phone) => {
  await phone.start(url);
  await phone.runFrames(confirmWelcome[0].frame - 1);
  assert.equal(await heard(phone, 'context'), null);
  await phone.repeat(confirmWelcome);
  await phone.until(() => heard.music > 0 && heard.context.state === 'running');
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
