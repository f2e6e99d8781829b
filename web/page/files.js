// Save and Open on the page: the core says when Save may go on and gives
// the file's bytes; the page writes them where the user chooses (the
// browser's save picker where it has one, else a download). Open hands the
// bytes of a chosen or dropped file to the model. The reading and writing
// errors the browser reports appear in a message box.
import { messageBox } from './dialogs.js';

// The desktop's save dialog adds .txt to a name without extension; a
// download needs a whole name.
const DEFAULT_NAME = 'config.txt';
const FILE_TYPES = [{ description: 'Text files (*.txt)', accept: { 'text/plain': ['.txt'] } }];

function download(bytes) {
  const url = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
  const link = Object.assign(document.createElement('a'), { href: url, download: DEFAULT_NAME });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 1000);
}

async function writeWithPicker(bytes) {
  let handle;
  try {
    handle = await window.showSaveFilePicker({ suggestedName: DEFAULT_NAME, types: FILE_TYPES });
  } catch (e) {
    if (e.name === 'AbortError') return; // cancelled: nothing written
    throw e;
  }
  const file = await handle.createWritable();
  await file.write(bytes);
  await file.close();
}

// driver: the model driver; title(): the window's caption for message boxes.
export function setUpFiles(driver, title) {
  const { model } = driver;
  const report = (e) => messageBox(title(), e?.message ?? String(e));

  async function write() {
    const bytes = model.saveBytes();
    try {
      if (typeof window.showSaveFilePicker === 'function') await writeWithPicker(bytes);
      else download(bytes);
    } catch (e) {
      await report(e);
    }
  }

  // The core runs Save's first steps once no exchange is on the line, and
  // calls write when they allow it.
  function save() {
    driver.forward(() => model.save(write));
  }

  async function openBytesOf(file) {
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch (e) {
      await report(e); // nothing changes in the window
      return;
    }
    driver.forward(() => model.openFile(bytes));
  }

  const chooser = Object.assign(document.createElement('input'), {
    type: 'file', id: 'OpenDialog1', accept: '.txt,text/plain', hidden: true, multiple: true,
  });
  document.body.append(chooser);
  chooser.addEventListener('change', () => {
    // Several files may be chosen; the first is read.
    if (chooser.files.length) openBytesOf(chooser.files[0]);
    chooser.value = '';
  });
  const open = () => chooser.click();

  const desk = document.getElementById('lcd');
  desk.addEventListener('dragover', (e) => {
    if (e.dataTransfer?.types.includes('Files')) e.preventDefault();
  });
  desk.addEventListener('drop', (e) => {
    const file = e.dataTransfer?.files[0];
    if (!file) return;
    e.preventDefault();
    openBytesOf(file);
  });
  return { save, open };
}
