// Shared by the page's lesson tests: a lesson's page as the program writes it
// (bubble_trace --lesson FILE --html OUT), and the lesson it holds.
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { runTrace } from './trace_tools.mjs';

// writeLessonPage writes the lesson file of text into folder, and its page as program
// writes it: { lessonFile, file, lesson }, the lesson as the page holds it (#lesson's JSON).
export function writeLessonPage(program, folder, text) {
  const lessonFile = join(folder, 'lesson.txt');
  const file = join(folder, 'lesson.html');
  writeFileSync(lessonFile, text);
  runTrace(program, ['--lesson', lessonFile, '--html', file]);
  const element = /<script type="application\/json" id="lesson">([^<]*)<\/script>/.exec(
    readFileSync(file, 'utf8'),
  );
  return { lessonFile, file, lesson: JSON.parse(element[1]) };
}
