// The page's start, the one script it carries as text: the page's script itself is carried
// gzipped, as its module and catalogs are (the element #script, its base64), some three
// quarters of its bytes fewer; this inflates it and runs it at once, in its own element in
// place of the data, where the policy allows it by its digest, as it does this one.

import { inflatedText } from './inflate.js';

const carried = document.getElementById('script');
const script = document.createElement('script');
script.textContent = new TextDecoder().decode(inflatedText(carried.textContent));
carried.replaceWith(script);
