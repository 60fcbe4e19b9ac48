// The learning platform that a lesson's page may run in: a stand-in that does nothing, for
// a page run alone. A package for a platform replaces it with the one that finds the
// platform and tells it the learner's results.

// startPlatform is called once, as a lesson's page starts.
export function startPlatform() {}

// reportResults is called at the lesson's end with its results: the score (0 to 100, the
// moves and answers right), the results code, and whether the lesson was passed.
// eslint-disable-next-line no-unused-vars
export function reportResults({ score, code, passed }) {}
