// Where the focus goes after a transition: the page's state asks for a place by name
// (page_state.js's outcome), and this module puts the focus there.

// keepFocusShown takes the focus off a control that a step has just hidden (the number
// field of a question passed, Predict's box), to the question's place where Predict is
// shown: the browser moves it only at its next rendering, and a key pressed before then
// would still go to the hidden control, a letter into the field.
function keepFocusShown($) {
  const focused = document.activeElement;
  if (focused === null || focused === document.body || focused.getClientRects().length > 0) {
    return;
  }
  if ($('question').getClientRects().length > 0) {
    $('question').focus();
  } else {
    focused.blur();
  }
}

// moveFocus puts the focus where an outcome's focus asks: 'answer' (the number field,
// emptied), 'retry' (its number selected), 'verdict', or 'question' (where the focus was in
// the answer's form); with none of them, it keeps the focus off a control a step has hidden.
export function moveFocus($, focus) {
  if (focus === 'answer') {
    $('answer-number').value = '';
    $('answer-number').focus();
  } else if (focus === 'retry') {
    $('answer-number').select();
  } else if (focus === 'verdict') {
    $('verdict').focus();
  } else if (focus === 'question' && $('answer-form').contains(document.activeElement)) {
    $('question').focus();
  } else {
    keepFocusShown($);
  }
}
