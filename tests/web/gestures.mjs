import {execFileSync} from 'node:child_process';
import {mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

/**
 * Plays a script with the desktop build on a screen like the phone's, which tells where and when to touch without
 * the site having to give anything away. A gesture is a list of {frame, action, x, y} from its press to its release.
 * The insets are a notch's and a system bar's, in the recording's pixels, as the play tool takes them.
 */
export function recordGestures(player, script, {viewport, deviceScaleFactor}, insets = '0,0,0,0') {
  const folder = mkdtempSync(join(tmpdir(), 'hearthline-'));
  try {
    const log = join(folder, 'pointer.txt');
    const size = `${viewport.width * deviceScaleFactor}x${viewport.height * deviceScaleFactor}`;
    execFileSync(player, ['--size', size, '--insets', insets, '--pointer-log', log, script], {stdio: 'pipe'});

    const gestures = [];
    for (const line of readFileSync(log, 'utf8').trim().split('\n')) {
      const [frame, action, x, y] = line.split(' ');
      if (action === 'press') gestures.push([]);
      gestures.at(-1).push({frame: Number(frame), action, x: x / deviceScaleFactor, y: y / deviceScaleFactor});
    }
    return gestures;
  } finally {
    rmSync(folder, {recursive: true});
  }
}
