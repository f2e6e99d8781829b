// Runs the main window's model in the page: forwards events to it, hands
// it what the line brings (bytes from a Web Serial port, the times the
// engine and the simulated supply name), runs the window's timers as the
// model sets them, and shows what changed after each event. Every decision
// is the model's: while an exchange is on the line the model itself holds
// the handlers that arrive and runs them afterwards.
//
// A try on a USB adapter needs its port open before the model starts it,
// and a browser opens ports asynchronously; an event that may start a try
// therefore waits for the opening, and events after it wait their turn.

export class ModelDriver {
  // model: core.MainWindow; lines: PortLines; show(changes): draws them.
  constructor(model, lines, show) {
    this.model = model;
    this.lines = lines;
    this.show = show;
    this.turn = null; // events waiting behind a port opening
    this.wakeTimer = undefined;
    this.timers = {};
    this.idleWaiters = [];
    lines.onBytes = (bytes) => this.after(() => model.received(bytes));
  }

  // An event for the model; opensPort: it may start a try on the line.
  forward(event, opensPort = false) {
    if (!this.turn && !(opensPort && this.lines.wantsOpening())) {
      this.after(event);
      return Promise.resolve();
    }
    const step = async () => {
      if (opensPort) await this.lines.prepare();
      this.after(event);
    };
    const turn = (this.turn ?? Promise.resolve()).then(step);
    this.turn = turn;
    turn.finally(() => {
      if (this.turn === turn) this.turn = null;
    });
    return turn;
  }

  handle(name, opensPort = false) {
    return this.forward(() => this.model.handle(name), opensPort);
  }

  // What follows every event: the port shut once no try is on it, the
  // handlers the model held run once the exchange is over, the changes
  // drawn, the timers set as the model has them.
  after(event) {
    event();
    if (!this.model.busy()) {
      this.lines.shut();
      if (this.model.hasQueued()) this.forward(() => this.model.runQueued(), true);
    }
    this.showChanges();
    this.armWake();
    if (!this.model.busy() && !this.turn) for (const resolve of this.idleWaiters.splice(0)) resolve();
  }

  showChanges() {
    const changes = this.model.takeChanges();
    this.show(changes);
    for (const s of changes) if (s.timer) this.followOneShot(s.name, s.timer);
    // The retry cycle is the engine's; the window's 250 ms timer paces it.
    const retry = this.model.timer('Timer1');
    if (retry.active && this.timers.Timer1 === undefined) {
      this.timers.Timer1 = setInterval(() => this.handle('Timer1Timer', true), retry.intervalMs);
    } else if (!retry.active && this.timers.Timer1 !== undefined) {
      clearInterval(this.timers.Timer1);
      this.timers.Timer1 = undefined;
    }
  }

  // Timer2 (start-up tick) and Timer3 (status clearing) run once each time
  // the model starts them.
  followOneShot(name, { active, intervalMs }) {
    clearTimeout(this.timers[name]);
    this.timers[name] = active ? setTimeout(() => this.handle(`${name}Timer`), intervalMs) : undefined;
  }

  armWake() {
    clearTimeout(this.wakeTimer);
    const due = this.model.wakeIn();
    this.wakeTimer = due < 0 ? undefined : setTimeout(() => this.after(() => this.model.wake()), due);
  }

  // Resolves when no exchange is on the line and no event waits.
  idle() {
    if (!this.model.busy() && !this.turn) return Promise.resolve();
    return new Promise((resolve) => this.idleWaiters.push(resolve));
  }
}
