// The JavaScript's lint: ESLint's recommended rules, which find bugs (an unused name, a
// name never defined, a regular expression that cannot mean what it says), over the page's
// modules, which run in a browser, and the tests, bench and tools, which run under Node.
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['build/**', 'node_modules/**'] },
  js.configs.recommended,
  {
    // A name left out of a copy by destructuring ({ input, ...rest }), and an error caught
    // only to be passed over, are meant so.
    rules: { 'no-unused-vars': ['error', { ignoreRestSiblings: true, caughtErrors: 'none' }] },
  },
  {
    files: ['trace/page/script/**/*.js'],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: 'module',
      // pageCatalogs and paneLines: the catalogs, and the lines of the sort that the code
      // pane lights, which the build writes into the page's script before the modules.
      globals: { ...globals.browser, pageCatalogs: 'readonly', paneLines: 'readonly' },
    },
  },
  {
    files: ['**/*.mjs'],
    languageOptions: {
      ecmaVersion: 2022,
      sourceType: 'module',
      globals: { ...globals.node, ...globals.browser },
    },
  },
];
