// The page's words, made by the program itself: the page asks its module (loader.js) for a
// sentence by its name and arguments, and the module's core says it, in the language the
// module speaks, from the catalogs it carries. No sentence is composed here.

let speaker = null; // the module's calls, once it has started
let asked = 'en'; // the language the page asked for, which the module speaks once started
// Each text that speak made lately, by the request that made it, so that it can be said
// again in another language; the oldest go once there are more than kept.
const made = new Map();
const kept = 500;

// startSpeech starts the page's speech with the module that startModule started: from now
// on speak asks it, in the language last asked for.
export function startSpeech(module) {
  speaker = module;
  speaker.useLanguage(asked);
}

// speechLanguage makes the module speak the language of code ('en', 'es', 'pl'...): it is
// 0 where the module now speaks it, 2 where the module carries no such language (and
// speaks as before), or null before the module has started, which then starts in it. The
// page then draws again what it shows; sayAgain says again a text that speak made.
export function speechLanguage(code) {
  asked = code;
  return speaker === null ? null : speaker.useLanguage(code).status;
}

// request is the module's request for the sentence name of args: the name and each
// argument on a line of its own, a list as its items joined by one blank, a number as
// its digits.
function request(name, args) {
  const lines = args.map((arg) => (Array.isArray(arg) ? arg.join(' ') : String(arg)));
  return [name, ...lines].join('\n');
}

// said is the module's words for the request, kept as made by it.
function said(asking) {
  const { status, output } = speaker.speakWords(asking);
  if (status !== 0) {
    throw new Error(`the page's module cannot say it: ${output}`);
  }
  made.delete(output);
  made.set(output, asking);
  if (made.size > kept) {
    made.delete(made.keys().next().value);
  }
  return output;
}

// speak is the sentence that name names, made of args by the module in the language it
// speaks; null before the module has started, or where the page has none. It throws where
// the module has no such sentence or cannot take its arguments.
export function speak(name, ...args) {
  return speaker === null ? null : said(request(name, args));
}

// sayAgain is text, which speak made, said again in the language the module speaks now;
// any other text as it is.
export function sayAgain(text) {
  const asking = made.get(text);
  return speaker === null || asking === undefined ? text : said(asking);
}
