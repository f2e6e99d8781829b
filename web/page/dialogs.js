// Message boxes as in-page dialogs: the text, an OK button, the window's
// caption as the title; the page waits until the user closes one.

export function messageBox(title, text) {
  const dialog = document.createElement('dialog');
  dialog.className = 'message';
  dialog.id = 'message_box';
  const heading = document.createElement('p');
  heading.className = 'message-title';
  heading.textContent = title;
  const body = document.createElement('p');
  body.className = 'message-text';
  body.textContent = text;
  const form = document.createElement('form');
  form.method = 'dialog';
  const ok = document.createElement('button');
  ok.textContent = 'OK';
  form.append(ok);
  dialog.append(heading, body, form);
  document.body.append(dialog);
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => {
      dialog.remove();
      resolve();
    });
    dialog.showModal();
    ok.focus();
  });
}
