// The C++ core of the page, loaded once: texts, simulator choices and the
// exchange engine's sessions (see web/bindings/page_module.cpp).
import loadModule from './ro400_page.js';

export const core = await loadModule();
