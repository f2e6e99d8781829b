// A Web Serial port as the exchange engine's line. The engine's calls are
// synchronous and a browser port opens and closes asynchronously, so the
// driver opens the port (prepare) before it hands the engine a command or
// a tick, and shuts it after the engine has closed it. In between the line
// only moves bytes: what to write, how long to read and when to retry are
// the engine's.

// The link settings of every exchange: 9600 baud, 8 data bits, no parity,
// one stop bit.
export const LINK_SETTINGS = { baudRate: 9600, dataBits: 8, parity: 'none', stopBits: 1 };

export class WebSerialLine {
  constructor(port) {
    this.port = port;
    this.isOpen = false;
    this.closeWanted = false;
    this.onBytes = () => {};
    this.settled = Promise.resolve();
  }

  // Opens the port for one try; false when the browser refuses it (the
  // adapter was pulled, another tab holds it).
  async prepare() {
    await this.settled;
    try {
      await this.port.open(LINK_SETTINGS);
    } catch {
      return false;
    }
    this.isOpen = true;
    this.closeWanted = false;
    this.writer = this.port.writable.getWriter();
    this.reader = this.port.readable.getReader();
    this.writing = Promise.resolve();
    this.reading = this.readAll(this.reader);
    return true;
  }

  async readAll(reader) {
    try {
      for (;;) {
        const { value, done } = await reader.read();
        if (done) return;
        if (value?.length) this.onBytes(value);
      }
    } catch {
      // A pulled adapter ends the read; the engine's bounds see no reply.
    }
  }

  // ---- The engine's calls ----
  open() {
    // The engine closes a stale handle before every opening: a close
    // followed by this open keeps the port the driver prepared.
    this.closeWanted = false;
    return this.isOpen;
  }

  write(view) {
    const bytes = view.slice(); // the view points into the core's memory
    this.writing = this.writing.then(() => this.writer.write(bytes)).catch(() => {});
  }

  close() {
    this.closeWanted = this.isOpen;
  }

  // ---- The driver's ----
  // Closes the port when the engine asked for it.
  settle() {
    if (!this.closeWanted) return this.settled;
    this.closeWanted = false;
    this.isOpen = false;
    const { reader, writer } = this;
    this.settled = (async () => {
      await this.writing;
      await reader.cancel().catch(() => {});
      reader.releaseLock();
      writer.releaseLock();
      await this.reading;
      await this.port.close().catch(() => {});
    })();
    return this.settled;
  }
}
