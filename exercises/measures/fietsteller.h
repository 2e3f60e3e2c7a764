#pragma once

#include "platform/picture.h"

// The odometer of "fietsen": a blue frame at x = links with four yellow digit cells outlined in
// black, three cells of whole kilometres and one of tenths.
struct Fietsteller {
    double links = 0;

    void teken(platform::Picture& pic) const;
    // A reading in tenths of a kilometre, four digits: the kilometres black, the tenth red,
    // and a white comma between them.
    void stand(platform::Picture& pic, int tienden) const;
};
