// One Web Serial port as a line of the exchanges: opened at the link
// settings for one try, the bytes written as the engine gives them, the
// bytes read handed on as they come, closed after the try. Nothing here
// waits for a reply or decides anything: the read bounds and the retry
// cycle are the engine's.

// The link settings of every exchange: 9600 baud, 8 data bits, no parity,
// one stop bit.
export const LINK_SETTINGS = { baudRate: 9600, dataBits: 8, parity: 'none', stopBits: 1 };

export class WebSerialLine {
  constructor(port) {
    this.port = port;
    this.isOpen = false;
    this.onBytes = () => {};
    this.closed = Promise.resolve();
  }

  // Opens the port for one try: '' when it opened, else the name of the
  // error the browser refused it with (another tab or program holds it,
  // the adapter was pulled), which the core reads.
  async open() {
    await this.closed;
    try {
      await this.port.open(LINK_SETTINGS);
    } catch (e) {
      return e?.name || 'Error';
    }
    this.isOpen = true;
    this.writer = this.port.writable.getWriter();
    this.reader = this.port.readable.getReader();
    this.writing = Promise.resolve();
    this.reading = this.readAll(this.reader);
    return '';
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

  write(view) {
    const bytes = view.slice(); // the view points into the core's memory
    this.writing = this.writing.then(() => this.writer.write(bytes)).catch(() => {});
  }

  // Closes the port after the bytes written have gone out.
  close() {
    if (!this.isOpen) return this.closed;
    this.isOpen = false;
    const { reader, writer } = this;
    this.closed = (async () => {
      await this.writing;
      await reader.cancel().catch(() => {});
      reader.releaseLock();
      writer.releaseLock();
      await this.reading;
      await this.port.close().catch(() => {});
    })();
    return this.closed;
  }
}
