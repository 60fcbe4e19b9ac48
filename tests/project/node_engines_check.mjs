// No package that package-lock.json locks asks more of Node than package.json's engines
// promise: each locked package's own engines.node must hold for every Node the promise
// admits, so that npm ci --engine-strict passes on any of them.
// Usage: node tests/project/node_engines_check.mjs [PROJECT_DIR]
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

const root = process.argv[2] ?? '.';
const read = (name) => JSON.parse(readFileSync(join(root, name), 'utf8'));

// A version as [major, minor, patch]; a part left out or written x or * is null.
function parts(text) {
  return text
    .replace(/^v/, '')
    .split('.')
    .concat([null, null, null])
    .slice(0, 3)
    .map((part) =>
      part === null || part === 'x' || part === 'X' || part === '*' ? null : Number(part),
    );
}

const compare = (a, b) => a[0] - b[0] || a[1] - b[1] || a[2] - b[2];

// The comparisons that one term of a range means, as [operator, version] pairs, the
// partial versions widened as npm widens them: 6.* or 6 is >=6.0.0 <7.0.0, ^20.19 is
// >=20.19.0 <21.0.0, ~1.2 is >=1.2.0 <1.3.0.
function bounds(term) {
  const [, operator, version] = /^(>=|<=|>|<|=|\^|~)?(.*)$/.exec(term);
  const [major, minor, patch] = parts(version);
  if (major === null) {
    return [];
  }
  const low = [major, minor ?? 0, patch ?? 0];
  const next = minor === null ? [major + 1, 0, 0] : [major, minor + 1, 0];
  switch (operator ?? '=') {
    case '^':
      return [
        ['>=', low],
        ['<', major > 0 ? [major + 1, 0, 0] : next],
      ];
    case '~':
      return [
        ['>=', low],
        ['<', [major, (minor ?? 0) + 1, 0]],
      ];
    case '=':
      return patch === null
        ? [
            ['>=', low],
            ['<', next],
          ]
        : [['=', low]];
    case '>':
      return patch === null ? [['>=', next]] : [['>', low]];
    case '<=':
      return patch === null ? [['<', next]] : [['<=', low]];
    default:
      return [[operator, low]];
  }
}

// satisfies(version, range): whether the version, [major, minor, patch], is in the range.
function satisfies(version, range) {
  return range.split('||').some((alternative) => {
    const terms = alternative
      .trim()
      .replace(/(\S+)\s+-\s+(\S+)/g, '>=$1 <=$2')
      .replace(/(>=|<=|>|<|=|\^|~)\s+/g, '$1')
      .split(/\s+/)
      .filter(Boolean);
    return terms.flatMap(bounds).every(([operator, bound]) => {
      const order = compare(version, bound);
      return {
        '>=': order >= 0,
        '<=': order <= 0,
        '>': order > 0,
        '<': order < 0,
        '=': order === 0,
      }[operator];
    });
  });
}

const promise = read('package.json').engines?.node;
if (!promise) {
  console.error('package.json promises no version of Node (engines.node)');
  process.exit(1);
}
// The Nodes the promise admits, from the oldest it names up: the oldest itself, and the
// first and the last release of each major version to 40.
const floor = promise
  .match(/\d+(\.\d+){0,2}/g)
  .map(parts)
  .sort(compare)[0];
const nodes = [];
for (let major = floor[0]; major <= 40; major += 1) {
  nodes.push([major, 0, 0], [major, 99, 99]);
}
nodes.unshift([floor[0], floor[1] ?? 0, floor[2] ?? 0]);
const admitted = nodes.filter((node) => satisfies(node, promise));

const faults = [];
for (const [path, locked] of Object.entries(read('package-lock.json').packages)) {
  const asks = locked.engines?.node;
  const refused = asks === undefined ? undefined : admitted.find((node) => !satisfies(node, asks));
  if (refused) {
    faults.push(
      `${path || 'package.json'} ${locked.version ?? ''} asks for Node ${asks}, ` +
        `which ${refused.join('.')} is not, though package.json promises ${promise}`,
    );
  }
}
if (faults.length > 0) {
  console.error(faults.join('\n'));
  process.exit(1);
}
console.log(`every locked package takes every Node that package.json promises (${promise})`);
