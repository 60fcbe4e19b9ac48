// Shared by the page's lesson tests: a lesson's page as the program writes it, the page of
// its first exercise's values with the lesson's element beside its record.
import { readFileSync, writeFileSync } from 'node:fs';

import { runTrace } from './trace_tools.mjs';

// lessonOf is the lesson of text as the page holds it (#lesson's JSON): a title's line, then
// an exercise a line, its word, its form's name for sort and test, and its values.
export function lessonOf(text) {
  const [titleLine, ...lines] = text.trimEnd().split('\n');
  const exercises = lines.map((line) => {
    const [kind, ...rest] = line.split(' ');
    const form = /^(sort|test)$/.test(kind) ? rest.shift() : undefined;
    return { kind, ...(form === undefined ? {} : { form }), values: rest.map(Number) };
  });
  return { title: titleLine.replace(/^title /, ''), fingerprint: '0', text, exercises };
}

// writeLessonPage writes into file the page of the lesson of text, with program.
export function writeLessonPage(program, file, text) {
  const lesson = lessonOf(text);
  runTrace(program, ['--html', file, '--', ...lesson.exercises[0].values.map(String)]);
  const element = `<script type="application/json" id="lesson">${JSON.stringify(lesson)}</script>`;
  const page = readFileSync(file, 'utf8').replace(
    '<script type="application/json" id="trace">',
    () => `${element}\n<script type="application/json" id="trace">`,
  );
  writeFileSync(file, page);
  return lesson;
}
