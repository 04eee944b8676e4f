// Downloads the game, starts it, and tells the player in plain words when that goes wrong.
// The build fills in the sizes, which a server that compresses does not report, and the asset files that the game
// fetches after its first frame, each of which the site holds by its own name.
'use strict';

(() => {
  const downloadBytes = Number('@DOWNLOAD_BYTES@');
  const version = '@VERSION@';
  const lateFiles = '@LATE_FILES@'.split(',').filter(Boolean).map((path) => ({path, url: `${path.split('/').pop()}?${version}`}));

  const element = (id) => document.getElementById(id);
  let receivedBytes = 0;

  function showFailure(message) {
    element('message').textContent = message;
    element('progress').hidden = true;
    element('retry').hidden = false;
    element('notice').hidden = false;
  }

  function canRunHere() {
    const graphics = document.createElement('canvas').getContext('webgl2');
    graphics?.getExtension('WEBGL_lose_context')?.loseContext();
    return graphics && window.WebAssembly?.Tag;
  }

  async function download(name) {
    const response = await fetch(`${name}?${version}`);
    if (!response.ok) throw new Error(`${name}: status ${response.status}`);

    const chunks = [];
    const reader = response.body.getReader();
    for (let part = await reader.read(); !part.done; part = await reader.read()) {
      chunks.push(part.value);
      receivedBytes += part.value.length;
      element('progress').value = receivedBytes / downloadBytes;
    }
    return new Blob(chunks).arrayBuffer();
  }

  function loadScript(name) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = `${name}?${version}`;
      script.onload = resolve;
      script.onerror = () => reject(new Error(`${name} is missing`));
      document.body.append(script);
    });
  }

  async function start() {
    if (!canRunHere()) {
      showFailure('Hearthline needs a browser with WebGL2 and WebAssembly. Please update this one or try another.');
      return;
    }

    let program, assets;
    try {
      [program, assets] = await Promise.all([
        download('hearthline.wasm'), download('hearthline.data'), loadScript('hearthline.js'),
      ]);
    } catch (error) {
      console.warn(error);
      showFailure('The game could not be downloaded. Please check your connection.');
      return;
    }

    await startHearthline({
      wasmBinary: program,
      getPreloadedPackage: () => assets,
      canvas: element('game'),
      lateFiles,
      safeArea: element('safe-area'),
      onFirstFrame: () => { element('notice').hidden = true; },
      onFailure: showFailure,
    });
  }

  const showCrash = () => showFailure('Something went wrong and the game has stopped.');
  start().catch((error) => {
    console.error(error);
    showCrash();
  });
})();
