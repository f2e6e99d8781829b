// Runs one of the core's sessions on a line: hands it the bytes that
// arrive, calls it when the deadline it names has passed and when its retry
// cycle's next tick is due, and opens the line before each try and closes
// it after. Every time is the session's; nothing here decides anything.

export class ExchangeDriver {
  // session: a core session (start, tick, received, deadlinePassed,
  // deadlineIn, nextTickIn, busy); line: prepare, settle, onBytes.
  constructor(session, line, onChange = () => {}) {
    this.session = session;
    this.line = line;
    this.onChange = onChange;
    this.deadlineTimer = undefined;
    this.tickTimer = undefined;
    line.onBytes = (bytes) => this.after(() => session.received(bytes));
  }

  async start() {
    await this.line.prepare();
    this.after(() => this.session.start());
  }

  async tick() {
    this.tickTimer = undefined;
    // A tick waits for the try on the line; the try's end arms it again.
    if (this.session.busy()) return;
    await this.line.prepare();
    this.after(() => this.session.tick());
  }

  after(event) {
    event();
    if (!this.session.busy()) this.line.settle();
    this.arm();
    this.onChange(this.session);
  }

  arm() {
    clearTimeout(this.deadlineTimer);
    const deadline = this.session.deadlineIn();
    if (deadline >= 0)
      this.deadlineTimer = setTimeout(() => this.after(() => this.session.deadlinePassed()), deadline);
    const tick = this.session.nextTickIn();
    if (tick >= 0 && this.tickTimer === undefined && !this.session.busy())
      this.tickTimer = setTimeout(() => this.tick(), tick);
  }

  stop() {
    clearTimeout(this.deadlineTimer);
    clearTimeout(this.tickTimer);
    this.line.closeWanted = this.line.isOpen;
    return this.line.settle();
  }
}
