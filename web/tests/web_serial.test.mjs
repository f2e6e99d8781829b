// The main window's Load over the Web Serial line, against a stand-in port
// with readable and writable streams that answers like a supply. The
// stand-in is handed to the ports bar as a granted adapter (requestPort()
// waits for a user's choice and cannot run in a test). What the supply
// sees (its link settings, the requests, the port opened for each try and
// closed after it) and what the window shows are checked.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { openPage, useBrowser } from './browser.mjs';
import { RED, exchangesDone, fieldText, lcd, statusLine, waitForStatus } from './simulated_supply.mjs';

// Runs in the page: a stand-in port that answers each request with the
// parts of answers[request's first byte] (each { afterMs, bytes }), put on
// the next free COM number and chosen in `comport`.
// answers.refuseOpening: the port cannot be opened (another tab holds it).
async function connectStandIn(answers) {
  const { addAdapter, portOn } = window.ro400.adapters;
  const seen = { opens: [], closes: 0, requests: [] };
  window.standIn = seen;
  const port = {
    async open(settings) {
      seen.opens.push(settings);
      if (answers.refuseOpening) throw new DOMException('Failed to open serial port.', 'NetworkError');
      let push;
      this.readable = new ReadableStream({ start(c) { push = c; } });
      this.writable = new WritableStream({
        write(chunk) {
          seen.requests.push([...chunk]);
          for (const { afterMs, bytes } of answers[chunk[0]] ?? [])
            setTimeout(() => { try { push.enqueue(new Uint8Array(bytes)); } catch {} }, afterMs);
        },
      });
    },
    async close() { seen.closes += 1; },
  };
  addAdapter(port);
  for (let n = 1; n <= 20; n++) {
    if (portOn(n)?.port === port) {
      const list = document.querySelector('#lcd #comport');
      list.selectedIndex = n - 1;
      return n;
    }
  }
  throw new Error('the stand-in got no COM number');
}

const ID_REPLY = [0xe4, 0x03, 0x85, 0xe4 ^ 0x03 ^ 0x85]; // line monitor, 10 A, 400 V reported
// The read-out of a supply with the factory configuration.
const READ_OUT = [0x00, 0x50, 0x00, 0x02, 0xc0, 0xcc, 0x00, 0x00, 0x00, 0x40, 0x01, 0xe2, 0x1e, 0xe3, 0x31,
  0x2e, 0x30, 0x37, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xe4, 0x02];
const whole = (bytes) => [{ afterMs: 5, bytes }];
const LINK = { baudRate: 9600, dataBits: 8, parity: 'none', stopBits: 1 };

describe('Web Serial line', () => {
  const session = useBrowser();

  const cases = [
    {
      name: 'whole replies: the Load reads the supply at the first try',
      answers: { 0xff: whole(ID_REPLY), 0xf8: whole(READ_OUT) },
      loaded: true,
    },
    {
      name: 'replies in pieces with short pauses are read as one',
      answers: {
        0xff: [{ afterMs: 5, bytes: ID_REPLY.slice(0, 1) }, { afterMs: 12, bytes: ID_REPLY.slice(1, 3) }, { afterMs: 20, bytes: ID_REPLY.slice(3) }],
        0xf8: [{ afterMs: 5, bytes: READ_OUT.slice(0, 10) }, { afterMs: 15, bytes: READ_OUT.slice(10) }],
      },
      loaded: true,
    },
    {
      // The read ends 20 ms after the last byte: the rest comes too late
      // for every try, and the retry cycle gives up.
      name: 'a gap longer than the read allows inside the identification reply',
      answers: { 0xff: [{ afterMs: 5, bytes: ID_REPLY.slice(0, 2) }, { afterMs: 90, bytes: ID_REPLY.slice(2) }] },
      loaded: false,
    },
    {
      name: 'a silent supply: the retry cycle runs out',
      answers: {},
      loaded: false,
    },
  ];

  for (const c of cases) {
    test(c.name, async () => {
      const page = await openPage(session); // no simulated supply
      await page.evaluate(connectStandIn, c.answers);
      await lcd(page, 'Button1').click();
      if (!c.loaded) assert.equal((await waitForStatus(page, 'Kommunikation fehlgeschlagen!')).colour, RED);
      await exchangesDone(page);
      const seen = await page.evaluate(() => window.standIn);
      if (c.loaded) {
        assert.equal((await statusLine(page)).text, 'KTM 400/24-10  (400 V System)');
        assert.equal(await fieldText(page, 'bst'), '5000');
        assert.deepEqual(seen.requests, [[0xff, 0xff], [0xf8]]);
      } else {
        // The first try and one for each of the 15 ticks of the retry cycle.
        assert.deepEqual(seen.requests, Array(16).fill([0xff, 0xff]));
      }
      // The supply sees each try alone: the port opened at 9600 8N1, the
      // requests, the port closed again.
      const tries = c.loaded ? 1 : 16;
      assert.deepEqual(seen.opens, Array(tries).fill(LINK));
      await page.waitForFunction((n) => window.standIn.closes === n, tries);
    });
  }

  // The message of a port that did not open has two lines, the cause and
  // the fix; it is shown whole and covers neither "Bitte Port wählen", the
  // port list nor the frame below the status line.
  test('a port that does not open: the two-line message covers no caption', async () => {
    const page = await openPage(session);
    await page.evaluate(connectStandIn, { refuseOpening: true });
    await lcd(page, 'Button1').click();
    await page.waitForFunction(() => document.querySelector('#lcd #Label9').textContent.includes('\n'),
      null, { timeout: 20000 });
    await exchangesDone(page);
    const status = await statusLine(page);
    assert.equal(status.colour, RED);
    // Another tab or program has it: the port is there, but in use.
    assert.equal(status.text, 'Port COM1 ist von einem anderen Programm belegt:\ndieses Programm schließen und erneut versuchen');
    const box = (name) => lcd(page, name).boundingBox();
    const overlap = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    const message = await box('Label9');
    for (const name of ['port_text', 'comport', 'Bevel1', 'bst_text', 'Button1'])
      assert.equal(overlap(message, await box(name)), false, name);
    // The whole text inside the box: nothing cut off or running past it.
    assert.equal(await lcd(page, 'Label9').evaluate((e) => e.scrollHeight <= e.clientHeight + 1), true);
    assert.deepEqual(page.scriptErrors, []);
  });

  test('a COM number without an adapter: the failure says so and offers the ports bar\'s button in the language shown', async () => {
    const page = await openPage(session, '?simulated=COM1');
    await page.selectOption('#lcd #comport', 'COM3');
    await page.click('#lcd #englisch');
    await lcd(page, 'Button1').click();
    const status = await waitForStatus(page, 'port COM3 does not exist:\nchoose the USB adapter with "Connect USB adapter"');
    assert.equal(status.colour, RED);
    const connect = page.locator('#connect_adapter');
    assert.equal(await connect.textContent(), 'Connect USB adapter');
    assert.equal(await connect.evaluate((b) => b.classList.contains('offered')), true);
    // The adapter the chooser gives becomes the chosen COM number; the
    // offer goes with the message.
    await page.evaluate(() => {
      navigator.serial.requestPort = async () => ({ open: async () => {}, close: async () => {} });
    });
    await connect.click();
    await page.waitForFunction(() => document.querySelector('#lcd #comport').value === 'COM2');
    await page.click('#lcd #deutsch');
    assert.equal(await connect.evaluate((b) => b.classList.contains('offered')), false);
    assert.match(await page.locator('#port_list').textContent(), /COM2 · USB-Adapter/);
    assert.deepEqual(page.scriptErrors, []);
  });

  test('the simulated supply\'s line faults are named in the language shown', async () => {
    const page = await openPage(session, '?simulated=COM1');
    const faults = () => page.$$eval('#sim_fault option', (options) => options.map((o) => o.textContent));
    assert.deepEqual((await faults()).slice(0, 2), ['keiner', 'keine Antwort']);
    await page.selectOption('#sim_fault', 'silence');
    await page.click('#lcd #englisch');
    assert.deepEqual((await faults()).slice(0, 2), ['none', 'no reply']);
    assert.equal(await page.locator('#sim_fault').inputValue(), 'silence');
  });
});
