// Runs the main window's front-end loop, the core's, in the page: forwards
// events to it, hands it what the line brings (bytes from a Web Serial
// port, the times it names), arms the timers it orders, opens the Web
// Serial port it asks for before a try (a browser opens ports only
// asynchronously), and shows what changed after each event. Every
// decision is the core's: it holds the events that arrive during an
// exchange or a port's opening and runs them afterwards.
import { core } from './core.js';
import { WebSerialLine } from './web_serial_line.js';

// The Web Serial ports the exchanges run on, as the core sees them from
// the page: the driver opens the port of the COM number the loop asks for
// before a try and shuts it after; the core's open() then only learns
// whether that port is open, or why not. The simulated supply the core
// runs itself.
export class PortLines {
  // portOn(n): the ports bar's entry for COM n.
  constructor(portOn) {
    this.portOn = portOn;
    this.lines = new Map(); // Web Serial port -> WebSerialLine
    this.current = null;
    this.currentName = '';
    this.onBytes = () => {};
  }

  lineFor(port) {
    if (!this.lines.has(port)) {
      const line = new WebSerialLine(port);
      line.onBytes = (bytes) => this.onBytes(bytes);
      this.lines.set(port, line);
    }
    return this.lines.get(port);
  }

  // Opens the adapter on COM `number` for the next try; a number without
  // an adapter has nothing to open. What came of it the core's open()
  // learns.
  async openAhead(number) {
    const entry = this.portOn(number);
    if (this.current?.isOpen) return;
    this.currentName = `COM${number}`;
    if (entry?.kind !== 'usb') {
      this.current = null;
      this.refusal = core.noPortGranted;
      return;
    }
    this.current = this.lineFor(entry.port);
    this.refusal = await this.current.open();
  }

  shut() {
    if (this.current?.isOpen) this.current.close();
  }

  // ---- The core's calls ----
  // '' when the port of `name` is open for this try, else why not.
  open(name) {
    if (name !== this.currentName) return core.noPortGranted;
    return this.current?.isOpen ? '' : this.refusal;
  }

  write(view) {
    if (this.current?.isOpen) this.current.write(view);
  }

  close() {
    // The driver shuts the port once the try is over.
  }
}

export class ModelDriver {
  // model: core.MainWindow; lines: PortLines; show(changes): draws them.
  constructor(model, lines, show) {
    this.model = model;
    this.lines = lines;
    this.show = show;
    this.wakeTimer = undefined;
    this.timers = {};
    this.opening = false; // a port the loop asked for is being opened
    this.idleWaiters = [];
    lines.onBytes = (bytes) => this.forward(() => model.received(bytes));
  }

  // An event for the loop (an edit, the bytes of a file, ...).
  forward(event) {
    event();
    this.afterEvent();
  }

  // The click of a control or the tick of a timer, by its name.
  event(control) {
    this.forward(() => this.model.event(control));
  }

  // What follows every event: the port shut once no try is on it, the port
  // the loop wants opened, the changes drawn, the timers and the line's
  // next wake armed as the loop has them.
  afterEvent() {
    if (!this.model.busy()) this.lines.shut();
    this.openWantedPort();
    this.showChanges();
    this.armWake();
    if (this.model.idle() && !this.opening) for (const resolve of this.idleWaiters.splice(0)) resolve();
  }

  openWantedPort() {
    const number = this.model.portWanted();
    if (!number || this.opening) return;
    this.opening = true;
    this.lines.openAhead(number).then(() => {
      this.opening = false;
      this.forward(() => this.model.portReady());
    });
  }

  showChanges() {
    this.show(this.model.takeChanges());
    for (const order of this.model.timerOrders()) this.arm(order);
  }

  arm({ name, active, intervalMs, repeating }) {
    clearTimeout(this.timers[name]);
    clearInterval(this.timers[name]);
    const tick = () => this.event(name);
    this.timers[name] = !active ? undefined : repeating ? setInterval(tick, intervalMs) : setTimeout(tick, intervalMs);
  }

  armWake() {
    clearTimeout(this.wakeTimer);
    const due = this.model.wakeIn();
    // Browsers count a timer's delay in whole milliseconds, cut down; a
    // wake before the time finds nothing due and waits once more.
    this.wakeTimer = due < 0 ? undefined : setTimeout(() => this.forward(() => this.model.wake()), Math.ceil(due));
  }

  // Resolves when no exchange is on the line and no event waits.
  idle() {
    if (this.model.idle() && !this.opening) return Promise.resolve();
    return new Promise((resolve) => this.idleWaiters.push(resolve));
  }
}
