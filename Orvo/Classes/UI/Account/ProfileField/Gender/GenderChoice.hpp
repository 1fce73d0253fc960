#pragma once

namespace orvo {

// Where the gender editor's wheel stands: the row last chosen (the stored gender's row when the
// editor opens on one of the wheel's genders, else the first).
struct GenderChoice {
    int selectedRow = 0;
};

} // namespace orvo
