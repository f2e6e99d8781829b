// Joins the page's modules into one module file, so that the browser asks
// for one file instead of one per module (on the few connections a browser
// opens to a server, eighteen small files arrive in rounds). Each module
// keeps a scope of its own, runs once and in the order its imports give,
// as the browser would run the separate files.
//
// The page's modules use a small part of the module syntax, and this keeps
// to it: named imports from a sibling file, an import of a sibling for its
// effect alone (it runs where it is imported), a default import from the core
// (left to the browser), and `export` before a function, class or const.
// Anything else stops the build, rather than being joined wrongly.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

// import { a, b } from './x.js';  import './x.js';  import x from './x.js';
const IMPORT = /^import\s*(?:\{([^}]*)\}\s*from\s*|(\w+)\s+from\s*)?'\.\/([\w.]+\.js)';[ \t]*$/gm;
const EXPORTED = /^export\s+(?:async\s+function\*?|function\*?|class|const)\s+([A-Za-z_$][\w$]*)/gm;

// One module's source taken apart: what it imports, from where, and the
// names it exports, with the body left once those are removed.
function parseModule(name, source, external) {
  const imports = [];
  let body = source.replace(IMPORT, (_, names, binding, from) => {
    if (binding) {
      if (!external.includes(from)) throw new Error(`${name}: default import of ${from}, which is not the core`);
      imports.push({ from, binding, external: true });
    } else {
      imports.push({ from, names: (names ?? '').split(',').map((n) => n.trim()).filter(Boolean) });
    }
    return '';
  });
  const exports = [];
  body = body.replace(EXPORTED, (whole, exported) => {
    exports.push(exported);
    return whole.replace(/^export\s+/, '');
  });
  const leftover = /^\s*(import|export)\b.*$/m.exec(body) ?? /\bimport\s*\(|\bimport\.meta\b/.exec(body);
  if (leftover) throw new Error(`${name}: cannot be joined: ${leftover[0].trim()}`);
  for (const { names = [] } of imports) {
    if (names.some((n) => !/^[A-Za-z_$][\w$]*$/.test(n))) throw new Error(`${name}: renamed import in { ${names.join(', ')} }`);
  }
  return { name, imports, exports, body };
}

const scopeName = (file) => `$${file.replace(/\.js$/, '').replace(/\W/g, '_')}`;

// The joined module for `entry` in `folder`; `external` are the files left
// to the browser (the core), imported once at the top.
export function bundleModules(folder, entry, external = []) {
  const modules = new Map();
  const order = [];
  const visiting = new Set();
  const visit = (file, from) => {
    if (modules.has(file)) return;
    if (visiting.has(file)) throw new Error(`import circle through ${file} (from ${from})`);
    visiting.add(file);
    const parsed = parseModule(file, readFileSync(join(folder, file), 'utf8'), external);
    for (const i of parsed.imports) if (!i.external) visit(i.from, file);
    visiting.delete(file);
    modules.set(file, parsed);
    order.push(parsed);
  };
  visit(entry, '(entry)');

  const out = ['// The page\'s modules joined into one file at build time; the sources are in web/page/.'];
  const externalBindings = new Map();
  for (const m of order) {
    for (const i of m.imports.filter((x) => x.external)) {
      if (!externalBindings.has(i.from)) {
        externalBindings.set(i.from, `${scopeName(i.from)}_default`);
        out.push(`import ${externalBindings.get(i.from)} from './${i.from}';`);
      }
    }
  }
  for (const m of order) {
    const lines = [`// ---- ${m.name} ----`];
    const takes = m.imports.map((i) => {
      if (i.external) return `const ${i.binding} = ${externalBindings.get(i.from)};`;
      const source = modules.get(i.from);
      const missing = i.names.filter((n) => !source.exports.includes(n));
      if (missing.length) throw new Error(`${m.name}: ${i.from} does not export ${missing.join(', ')}`);
      return i.names.length ? `const { ${i.names.join(', ')} } = ${scopeName(i.from)};` : '';
    });
    lines.push(`const ${scopeName(m.name)} = await (async () => {`, ...takes, m.body.trim(),
      `return { ${m.exports.join(', ')} };`, '})();');
    out.push(lines.join('\n'));
  }
  return { source: `${out.join('\n\n')}\n`, files: order.map((m) => m.name) };
}
