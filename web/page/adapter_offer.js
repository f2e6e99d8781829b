// A try on a COM number without an adapter ends with a status line that
// names the ports bar's "USB-Adapter verbinden" button; the button stands
// out while the core says the status line offers it, and points to that
// message for screen readers.
export function showAdapterOffer(offered) {
  const button = document.getElementById('connect_adapter');
  const on = offered && !button.hidden;
  button.classList.toggle('offered', on);
  if (on) button.setAttribute('aria-describedby', 'Label9');
  else button.removeAttribute('aria-describedby');
}
