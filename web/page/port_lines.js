// The Web Serial ports the main window's exchanges run on, as the core
// sees them from the page: the driver opens the port of the COM number the
// core's loop asks for before a try and shuts it after; the core's open()
// then only learns whether that port is open. The simulated supply the
// core runs itself.
import { WebSerialLine } from './web_serial_line.js';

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
  // an adapter has nothing to open.
  async openAhead(number) {
    const entry = this.portOn(number);
    if (entry?.kind !== 'usb' || this.current?.isOpen) return;
    this.current = this.lineFor(entry.port);
    this.currentName = `COM${number}`;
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
