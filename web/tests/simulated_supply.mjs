// Driving the page against its simulated supply as a technician does: the
// supply's model and line fault chosen in the ports bar, the window's own
// buttons and fields, the status line read as shown. What the supply
// received comes from the core's in-process supply.

// The main window's element of a control.
export const lcd = (page, name) => page.locator(`#lcd #${name}`);

export async function chooseSupply(page, { flags, fault = 'none' }) {
  if (flags !== undefined) await page.selectOption('#sim_model', String(flags));
  await page.selectOption('#sim_fault', fault);
}

// The models the ports bar offers: [{ flags, designation }].
export const supplyModels = (page) =>
  page.$$eval('#sim_model option', (options) => options.map((o) => ({ flags: Number(o.value), designation: o.textContent })));

// What the status line shows: its text, colour and whether it is shown.
export const statusLine = (page) =>
  lcd(page, 'Label9').evaluate((label) => ({
    text: label.textContent,
    colour: getComputedStyle(label).color,
    shown: !label.hidden,
  }));

export const RED = 'rgb(255, 0, 0)';
export const BLACK = 'rgb(0, 0, 0)';

// Waits until the status line shows `text`; the exchanges run on the
// page's real clock (a retry cycle takes about four seconds).
export async function waitForStatus(page, text, timeout = 20000) {
  await page.waitForFunction((expected) => {
    const label = document.querySelector('#lcd #Label9');
    return !label.hidden && label.textContent === expected;
  }, text, { timeout });
  return statusLine(page);
}

// Waits until no exchange is on the line and nothing waits for one.
export const exchangesDone = (page) => page.evaluate(() => window.ro400.driver.idle());

// The requests the simulated supply received: [{ kind, bytes }].
export const supplyRequests = (page) => page.evaluate(() => window.ro400.model.supplyRequests());

export const fieldText = (page, name) => lcd(page, name).inputValue();
export const isShown = (page, name) => lcd(page, name).evaluate((e) => !e.hidden);

// Loads from the simulated supply and waits for the exchange to end.
export async function load(page) {
  await lcd(page, 'Button1').click();
  await exchangesDone(page);
}
