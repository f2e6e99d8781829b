// The expected texts the desktop tests check against, written out by hand
// in tests/data/: the page must show the very same.
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const data = (name) => readFileSync(fileURLToPath(new URL(`../../tests/data/${name}`, import.meta.url)), 'utf8');

// [{ control, german, english }]
export function mainCaptions() {
  return data('main_captions.tsv')
    .split('\n')
    .filter((line) => line && !line.startsWith('#'))
    .map((line) => {
      const [control, german, english] = line.split('\t').map((t) => t.replaceAll('\\n', '\n'));
      return { control, german, english };
    });
}

// [{ control, ways: [..], language, heading, lines: [8] }]
export function explanations() {
  const body = data('explanations.txt').split('\n').filter((l) => !l.startsWith('#')).join('\n');
  return body
    .split('\n----')
    .map((block) => block.replace(/^\n+/, '').split('\n'))
    .filter((lines) => lines.length >= 10)
    .map(([header, heading, ...lines]) => {
      const [control, ways, language] = header.split('\t');
      return { control, ways: ways.split(','), language, heading, lines: lines.slice(0, 8) };
    });
}

// The instructions window's texts after a language take-over:
// { "control property": { german, english } }
export function instructionsTexts() {
  const rows = data('instructions_texts.tsv').split('\n').filter((line) => line && !line.startsWith('#'));
  return Object.fromEntries(rows.map((line) => {
    const [control, property, german, english] = line.split('\t');
    return [`${control} ${property}`, { german, english }];
  }));
}
