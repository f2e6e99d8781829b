// The ports this site was granted before are asked for as soon as the
// page's program starts, so that the browser looks for them while the core
// loads; adapters plugged in or pulled meanwhile wait, in order, for the
// ports bar. Without Web Serial there are none.
const serial = navigator.serial;
const changes = [];
let follow = (kind, port) => changes.push([kind, port]);
const granted = serial ? serial.getPorts().catch(() => []) : Promise.resolve([]);
for (const kind of ['connect', 'disconnect']) serial?.addEventListener(kind, (e) => follow(kind, e.target));

// onChange(kind, port) for every port granted before (as 'connect'), for
// every change since the page started, then for each change as it comes.
export async function followPorts(onChange) {
  for (const port of await granted) onChange('connect', port);
  for (const [kind, port] of changes.splice(0)) onChange(kind, port);
  follow = onChange;
}
