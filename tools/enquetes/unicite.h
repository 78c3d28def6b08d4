#pragma once
// Whether the clues a pupil reads lead to one answer: after a search, the sets of
// card numbers that meet every clue shown (with the X and Y of its sentences).

namespace fairetazmir {

// The number of sets of numbers of 0 to a bound (above every number the sentences
// show, and above the found numbers) that meet the k clues of the last search, up
// to 2: 0 none (never after a successful search), 1 one answer, 2 several. When
// the clues' equalities fix every child's number the answer is one without a
// search; otherwise the numbers are tried child by child, each clue checked as
// soon as its children have a number. -1 when that search passes its bound of
// tries (counted as not one answer).
int nombredereponses(int k);

} // namespace fairetazmir
