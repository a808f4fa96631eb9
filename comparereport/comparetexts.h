#pragma once
// How the window words a comparison of a job with a card: the states and the
// problems, in Japanese.

#include "compare/foldercompare.h"
#include "compare/problem.h"

#include <QString>

// "ｶｰﾄﾞで変更", "同じ", ...
QString StateText(compare::State state);

// What a file that only the card holds is called.
QString ExtraText();

// The problem in a sentence or two.
QString ProblemText(const compare::Problem& problem);
