#pragma once

#include <QAnyStringView>
#include <QString>
#include <QStringList>
#include <span>

// The title lists of the practice program: which titles a booklet or task offers, in which
// order, and which generator each title runs. The one table that the lists, the dispatch, the
// test maker's catalogue and the test runner look titles up in.

struct Titel {
    const char* titel;
    const char* generator;
};

struct Lijst {
    const char* code; // "boekje01" .. "boekje12", "taak01" .. "taak19"
    std::span<const Titel> titels;
};

// The 28 fixed lists, booklets first, then tasks in number order.
std::span<const Lijst> fixedLists();

// The fixed list of a booklet or task code; empty for review codes and unknown codes.
std::span<const Titel> fixedList(QAnyStringView code);

// Review tasks draw one of three groups of titles from each of their source tasks.
struct Herhalingsgroep {
    const char* bron; // source task code
    std::span<const char*const> a, b, c;
};

bool isReviewCode(QAnyStringView code);
// The source tasks of a review code with their groups, in ascending task order.
std::span<const Herhalingsgroep> herhalingsgroepen(QAnyStringView code);

// Group chosen by a draw r in [0, 1), compared as a single-precision number:
// r < 0.33 group A, 0.34 <= r <= 0.67 group B, otherwise group C.
std::span<const char* const> kiesGroep(const Herhalingsgroep& groep, float r);

// The generator a review title runs: the first source task (ascending, task 18 looked up
// after 17 for the last review) whose fixed list holds the title. nullptr when none does.
const char* reviewGenerator(QAnyStringView reviewCode, QAnyStringView title);
