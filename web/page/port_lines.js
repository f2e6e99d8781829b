// The line the main window's model opens, as the core sees it from the
// page: the COM number chosen in `comport` leads to a USB adapter (a Web
// Serial port) or to the simulated supply, which the core runs itself. For
// an adapter the driver opens the port before a try (prepare) and shuts it
// after; the core's open() then only learns whether it is open.
import { WebSerialLine } from './web_serial_line.js';

export class PortLines {
  // portOn(n): the ports bar's entry for COM n; selectedNumber(): the COM
  // number chosen in `comport`, or 0.
  constructor(portOn, selectedNumber) {
    this.portOn = portOn;
    this.selectedNumber = selectedNumber;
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

  adapterChosen() {
    const entry = this.portOn(this.selectedNumber());
    return entry?.kind === 'usb' ? entry.port : null;
  }

  // A try would go to an adapter whose port is not open yet.
  wantsOpening() {
    return this.adapterChosen() !== null && !this.current?.isOpen;
  }

  async prepare() {
    const port = this.adapterChosen();
    if (!port || this.current?.isOpen) return;
    this.current = this.lineFor(port);
    this.currentName = `COM${this.selectedNumber()}`;
    await this.current.open();
  }

  shut() {
    if (this.current?.isOpen) this.current.close();
  }

  // ---- The core's calls ----
  open(name) {
    return Boolean(this.current?.isOpen) && name === this.currentName;
  }

  write(view) {
    if (this.current?.isOpen) this.current.write(view);
  }

  close() {
    // The driver shuts the port once the try is over.
  }
}
