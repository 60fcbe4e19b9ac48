// The JavaScript's lint: ESLint's recommended rules, which find bugs (an unused name, a
// name never defined, a regular expression that cannot mean what it says), over the page's
// modules, which run in a browser, and the tests, bench and tools, which run under Node.
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['build/**', 'node_modules/**'] },
  js.configs.recommended,
  {
    files: ['trace/page/script/**/*.js'],
    languageOptions: { ecmaVersion: 2022, sourceType: 'module', globals: globals.browser },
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
