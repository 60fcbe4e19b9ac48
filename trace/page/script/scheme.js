// The page's colours, as the address or the menu chooses them.

// useScheme shows the page in the colours of scheme, 'light' or 'dark', or null for the
// system's (the style holds both), and the menu at it.
export function useScheme(scheme) {
  document.documentElement.style.colorScheme = scheme ?? '';
  document.getElementById('scheme').value = scheme ?? '';
}
