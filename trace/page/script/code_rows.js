// The rows that the code pane shows of the source: each line of code as it is, and each
// comment that stands on lines of its own as one paragraph, so that it wraps to the pane's
// width once instead of breaking where the source broke it at 100 columns and again at the
// pane's edge. A numbered item ("1. ...") or a label ("Cost: ...") starts a paragraph of
// its own, as it does for a reader of the source.

const commentLine = /^( *)\/\/ ?(.*)$/;
const startsParagraph = /^ *(\d+\.|[A-Z]\w*:) /;

// codeRows gives, for the text of a source, its rows in order: { text, comment, hang }, where
// text is the row as shown (a comment's lines joined by blanks), comment whether it is a
// comment paragraph, and hang how many columns its lines after the first are indented by:
// to the first word after "//", or after an item's number.
export function codeRows(source) {
  const rows = [];
  for (const line of source.split('\n')) {
    const match = commentLine.exec(line);
    const last = rows[rows.length - 1];
    if (match === null) {
      rows.push({ text: line, comment: false, hang: 0 });
    } else if (
      last !== undefined &&
      last.comment &&
      last.indent === match[1].length &&
      match[2].trim() !== '' &&
      !startsParagraph.test(match[2])
    ) {
      last.text += ` ${match[2].trim()}`;
    } else {
      const lead = /^ *(\d+\. +)?/.exec(match[2])[0].length;
      rows.push({
        text: line,
        comment: true,
        hang: match[1].length + 3 + lead,
        indent: match[1].length,
      });
    }
  }
  return rows.map(({ text, comment, hang }) => ({ text, comment, hang }));
}
