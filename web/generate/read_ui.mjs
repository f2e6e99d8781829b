// Reads a Qt Designer file into what the page needs of each control: its
// objectName, class, geometry, static text, hint, list items, font and
// design states, plus the menu bar. The tab order comes from the core's
// control table.
import { readFileSync } from 'node:fs';
import { readXml, childNamed, childrenNamed } from './read_xml.mjs';

function propertyValue(property) {
  const value = property.children[0];
  if (!value) return undefined;
  switch (value.tag) {
    case 'rect': {
      const n = (tag) => Number(childNamed(value, tag).text);
      return { x: n('x'), y: n('y'), width: n('width'), height: n('height') };
    }
    case 'size':
      return { width: Number(childNamed(value, 'width').text), height: Number(childNamed(value, 'height').text) };
    case 'font': {
      const size = childNamed(value, 'pointsize');
      const bold = childNamed(value, 'bold');
      return { pointSize: size ? Number(size.text) : undefined, bold: bold?.text === 'true' };
    }
    case 'bool': return value.text === 'true';
    case 'number': return Number(value.text);
    case 'string': return value.text;
    case 'enum': case 'set': case 'cursorShape': return value.text;
    default: return value.text;
  }
}

function propertiesOf(element) {
  const props = {};
  for (const p of childrenNamed(element, 'property')) props[p.attrs.name] = propertyValue(p);
  return props;
}

function itemsOf(element) {
  return childrenNamed(element, 'item').map((item) => propertiesOf(item).text ?? '');
}

function widgetOf(element) {
  return {
    name: element.attrs.name,
    class: element.attrs.class,
    props: propertiesOf(element),
    items: itemsOf(element),
    children: childrenNamed(element, 'widget').map(widgetOf),
  };
}

// { name, class, props, controls: [widget], menus: [{name, title, actions}],
//   actions: {name: text} }
export function readUi(path) {
  const ui = readXml(readFileSync(path, 'utf8'));
  const top = widgetOf(childNamed(ui, 'widget'));
  const topElement = childNamed(ui, 'widget');
  // A main window keeps its controls in its central widget.
  const central = top.children.find((w) => w.class === 'QWidget');
  const controls = (top.class === 'QMainWindow' ? central.children : top.children)
    .filter((w) => w.class !== 'QMenuBar');
  const actions = {};
  for (const a of childrenNamed(topElement, 'action')) actions[a.attrs.name] = propertiesOf(a).text ?? '';
  const menuBar = childrenNamed(topElement, 'widget').find((w) => w.attrs.class === 'QMenuBar');
  const menus = menuBar
    ? childrenNamed(menuBar, 'widget').map((m) => ({
        name: m.attrs.name,
        title: propertiesOf(m).title ?? '',
        actions: childrenNamed(m, 'addaction').map((a) => a.attrs.name),
      }))
    : [];
  return {
    name: top.name,
    class: childNamed(ui, 'class')?.text ?? top.class,
    props: top.props,
    controls,
    menus,
    actions,
  };
}
