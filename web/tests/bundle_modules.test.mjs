// The page's modules go out joined into one file. Joined, they must run in
// the order and with the values they have as separate modules, and a form
// the joining does not know must stop the build rather than be joined
// wrongly. Runs in node alone: modules written to a scratch folder are run
// both ways.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { bundleModules } from '../generate/bundle_modules.mjs';

const folders = [];
after(() => folders.forEach((f) => rmSync(f, { recursive: true, force: true })));

function writeModules(files) {
  const folder = mkdtempSync(join(tmpdir(), 'ro400-bundle-'));
  folders.push(folder);
  for (const [name, text] of Object.entries(files)) writeFileSync(join(folder, name), text);
  return folder;
}

describe('joining the page\'s modules', () => {
  test('the joined file runs each module once, in the order and with the values of the separate modules', async () => {
    const folder = writeModules({
      'log.js': "export const ran = [];\n",
      'core.js': "import { ran } from './log.js';\nimport loadCore from './external.js';\nran.push('core');\nexport const core = await loadCore();\n",
      'external.js': "export default async function loadCore() { return { name: 'core' }; }\n",
      'early.js': "import { ran } from './log.js';\nran.push('early');\n",
      'a.js': "import { ran } from './log.js';\nimport { core } from './core.js';\nran.push('a');\nexport function twice(x) { return `${core.name}:${x}${x}`; }\nexport class Thing { }\n",
      'b.js': "import { ran } from './log.js';\nimport { twice } from './a.js';\nran.push('b');\nexport const greeting = twice('b');\n",
      'main.js': "import './early.js';\nimport { ran } from './log.js';\nimport { greeting } from './b.js';\nimport { Thing } from './a.js';\nran.push('main');\nglobalThis.outcome = { ran: [...ran], greeting, thing: typeof Thing };\n",
    });
    await import(pathToFileURL(join(folder, 'main.js')));
    const separate = globalThis.outcome;

    const { source, files } = bundleModules(folder, 'main.js', ['external.js']);
    writeFileSync(join(folder, 'joined.mjs'), source);
    globalThis.outcome = undefined;
    await import(pathToFileURL(join(folder, 'joined.mjs')));

    assert.deepEqual(separate, { ran: ['early', 'core', 'a', 'b', 'main'], greeting: 'core:bb', thing: 'function' });
    assert.deepEqual(globalThis.outcome, separate);
    assert.deepEqual(files, ['log.js', 'early.js', 'core.js', 'a.js', 'b.js', 'main.js']);
  });

  const refused = [
    ['a default export', "export default 1;\n", /cannot be joined: export default/],
    ['an exported let (a live binding)', "export let count = 0;\n", /cannot be joined: export let/],
    ['a renamed import', "import { ran as log } from './log.js';\n", /renamed import/],
    ['a name the other module does not export', "import { nothing } from './log.js';\n", /log.js does not export nothing/],
    ['a dynamic import', "const m = await import('./log.js');\n", /cannot be joined: import\(/],
    ['a default import of a sibling', "import ran from './log.js';\n", /default import of log.js/],
  ];
  for (const [what, main, message] of refused) {
    test(`refused: ${what}`, () => {
      const folder = writeModules({ 'log.js': 'export const ran = [];\n', 'main.js': main });
      assert.throws(() => bundleModules(folder, 'main.js', []), message);
    });
  }

  test('refused: an import circle', () => {
    const folder = writeModules({
      'a.js': "import { b } from './b.js';\nexport const a = 1;\n",
      'b.js': "import { a } from './a.js';\nexport const b = 2;\n",
      'main.js': "import { a } from './a.js';\n",
    });
    assert.throws(() => bundleModules(folder, 'main.js', []), /import circle/);
  });
});
