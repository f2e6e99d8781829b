// The Web Serial line under the engine's identification road, against a
// stand-in port with readable and writable streams that answers like a
// supply. What the supply sees (its link settings, the requests, the port
// opened for each try and closed after it) and what the road ends in are
// checked; requestPort() is never called (it waits for a user's choice).
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { openPage, useBrowser } from './browser.mjs';

// Runs in the page: a stand-in port that answers each request with the
// parts of `answer` (each { afterMs, bytes }), then one identification road
// on it; resolves when the road has ended or `giveUpMs` passed.
async function identifyOn({ answer, giveUpMs }) {
  const { core } = await import('./core.js');
  const { WebSerialLine } = await import('./web_serial_line.js');
  const { ExchangeDriver } = await import('./exchange_driver.js');
  const seen = { opens: [], closes: 0, requests: [] };
  const port = {
    async open(settings) {
      seen.opens.push(settings);
      let push;
      this.readable = new ReadableStream({ start(c) { push = c; } });
      this.writable = new WritableStream({
        write(chunk) {
          seen.requests.push([...chunk]);
          for (const { afterMs, bytes } of answer)
            setTimeout(() => { try { push.enqueue(new Uint8Array(bytes)); } catch {} }, afterMs);
        },
      });
    },
    async close() { seen.closes += 1; },
  };
  let ended;
  const done = new Promise((resolve) => { ended = resolve; });
  const line = new WebSerialLine(port);
  const driven = new core.IdentifySession(line, 'COM1');
  const driver = new ExchangeDriver(driven, line, (s) => {
    const outcome = s.outcome();
    if (outcome === 'identified' || outcome === 'failing') ended();
  });
  const giveUp = setTimeout(ended, giveUpMs);
  await driver.start();
  await done;
  clearTimeout(giveUp);
  await driver.stop();
  const result = { ...seen, outcome: driven.outcome(), designation: driven.designation(), tries: driven.tries() };
  driven.delete();
  return result;
}

const ID_REPLY = [0xe4, 0x03, 0x85, 0xe4 ^ 0x03 ^ 0x85]; // line monitor, 10 A, 400 V reported

describe('Web Serial line', () => {
  const session = useBrowser();

  const cases = [
    {
      name: 'a whole reply identifies the supply at the first try',
      answer: [{ afterMs: 5, bytes: ID_REPLY }],
      outcome: 'identified', tries: 1,
    },
    {
      name: 'a reply in pieces with short pauses is read as one',
      answer: [{ afterMs: 5, bytes: ID_REPLY.slice(0, 1) }, { afterMs: 12, bytes: ID_REPLY.slice(1, 3) }, { afterMs: 20, bytes: ID_REPLY.slice(3) }],
      outcome: 'identified', tries: 1,
    },
    {
      // The read ends 20 ms after the last byte: the rest comes too late
      // for every try, and the retry cycle gives up.
      name: 'a gap longer than the read allows inside the reply',
      answer: [{ afterMs: 5, bytes: ID_REPLY.slice(0, 2) }, { afterMs: 90, bytes: ID_REPLY.slice(2) }],
      outcome: 'failing', tries: 16,
    },
    {
      name: 'a silent supply: the retry cycle runs out',
      answer: [],
      outcome: 'failing', tries: 16,
    },
  ];

  for (const c of cases) {
    test(c.name, async () => {
      const page = await openPage(session);
      const seen = await page.evaluate(identifyOn, { answer: c.answer, giveUpMs: 15000 });
      assert.equal(seen.outcome, c.outcome);
      if (c.outcome === 'identified') assert.equal(seen.designation, 'KTM 400/24-10  (400 V System)');
      // The first try and one for each of the 15 ticks of the retry cycle.
      assert.equal(seen.tries, c.tries);
      // The supply sees each try alone: the port opened at 9600 8N1, the
      // identification request, the port closed again.
      assert.equal(seen.opens.length, c.tries);
      for (const settings of seen.opens) assert.deepEqual(settings, { baudRate: 9600, dataBits: 8, parity: 'none', stopBits: 1 });
      assert.deepEqual(seen.requests, Array(c.tries).fill([0xff, 0xff]));
      assert.equal(seen.closes, c.tries);
    });
  }
});
