// The page in a learning platform: where a package of bubble_trace --scorm runs it, the
// platform's run-time of SCORM 1.2 is an object API in a window around the page's. This
// module finds it as the run-time's rules say, opens the session as the page starts, and at
// the lesson's end reports the score, the status and the results code, then ends the
// session. Run alone it finds no API and does nothing; it sends nothing anywhere itself.

// The most windows above the page, and above its opener, that the search climbs: the
// depth at which the run-time's own example gives up.
const platformSearchDepth = 7;

// The platform's API while the session that startPlatform opened lasts; null before, after
// it ends, and where there is none.
let platformApi = null;

// platformApiAbove is the API of win or of the nearest of its parents that holds one, at
// most platformSearchDepth above it; null where none does. A window of another origin
// throws at any look inside it: its API cannot be reached, but its parent may hold one.
function platformApiAbove(win) {
  for (let level = 0; win && level <= platformSearchDepth; level += 1) {
    try {
      if (typeof win.API?.LMSInitialize === 'function') {
        return win.API;
      }
    } catch {
      // Another origin's window: the search goes on above it.
    }
    try {
      win = win.parent === win ? null : win.parent;
    } catch {
      win = null;
    }
  }
  return null;
}

// findPlatformApi is the platform's API for the page in win: in win or above it, else in the
// window that opened it or above that one; null where there is none.
export function findPlatformApi(win) {
  let opener = null;
  try {
    opener = win.opener;
  } catch {
    // An opener that cannot be read holds no API the page may reach.
  }
  return platformApiAbove(win) ?? platformApiAbove(opener);
}

// platformSays calls the API's function name with values and gives its answer as text: a
// run-time of SCORM 1.2 answers "true" where it took the call (some answer true); an API
// that throws answers ''.
function platformSays(name, ...values) {
  try {
    return String(platformApi[name](...values));
  } catch {
    return '';
  }
}

// finishPlatform ends the session, once, where one is open.
function finishPlatform() {
  if (platformApi) {
    platformSays('LMSFinish', '');
    platformApi = null;
  }
}

// startPlatform opens the session with the platform around the page in win (the page's
// own window by default), if there is one: LMSInitialize, a lesson not yet attempted
// marked incomplete, and LMSFinish when the page is left before the lesson's end.
export function startPlatform(win = globalThis) {
  platformApi = findPlatformApi(win);
  if (platformApi && platformSays('LMSInitialize', '') !== 'true') {
    platformApi = null;
  }
  if (platformApi) {
    if (platformSays('LMSGetValue', 'cmi.core.lesson_status') === 'not attempted') {
      platformSays('LMSSetValue', 'cmi.core.lesson_status', 'incomplete');
    }
    win.addEventListener('pagehide', finishPlatform);
  }
}

// reportResults tells the platform, if the page has a session, the lesson's end: score,
// whole from 0 to 100, as cmi.core.score.raw on the scale 0 to 100; passed, true or false,
// as the status passed or failed, or, where the lesson sets no pass mark (undefined),
// completed; code, the results code, as cmi.suspend_data where it fits (SCORM 1.2 holds
// 4096 characters there); then it commits and ends the session.
export function reportResults({ score, code, passed }) {
  if (!platformApi) {
    return;
  }
  const results = {
    'core.score.raw': String(score),
    'core.score.min': '0',
    'core.score.max': '100',
    'core.lesson_status': passed === undefined ? 'completed' : passed ? 'passed' : 'failed',
    suspend_data: code.length > 4096 ? null : code,
  };
  for (const [element, value] of Object.entries(results)) {
    if (value !== null) {
      platformSays('LMSSetValue', `cmi.${element}`, value);
    }
  }
  platformSays('LMSCommit', '');
  finishPlatform();
}
