// A test file run in parts, each in a process of its own (a test of ctest's), so that none
// takes long and the parts run at once: with --part=K/N among the file's arguments, test
// declares only the Kth of every N tests the file declares, in the order it declares them;
// without it, every test. Each part starts what the file starts (its browser) for itself.
import { test as declare } from 'node:test';

const asked = process.argv.find((argument) => argument.startsWith('--part='));
const [part, parts] =
  asked === undefined ? [1, 1] : asked.slice('--part='.length).split('/').map(Number);
if (!(
  Number.isInteger(parts) &&
  parts >= 1 &&
  Number.isInteger(part) &&
  part >= 1 &&
  part <= parts
)) {
  throw new Error(`${asked}: a part is --part=K/N, where 1 <= K <= N`);
}
let declared = 0; // the tests the file has declared so far, of every part

// test is node:test's test, for the tests of the part asked for; any other it leaves out.
export function test(...declaration) {
  declared += 1;
  return (declared - 1) % parts === part - 1 ? declare(...declaration) : undefined;
}
