#pragma once
// plane.dat built field by field for the Plane Flight tests (the model's
// and the frame's), and the exercise's fields in the same terms.
#include <array>
#include <cstdint>
#include <ostream>
#include <vector>

#include "plane/PlaneExercise.h"
#include "tests/support/ByteWriter.h"

namespace planetest {

using Bytes = std::vector<std::uint8_t>;

struct Row {
    unsigned cover, page, interest;
};
using Rows = std::array<Row, 10>;

inline bool operator==(const Row& a, const Row& b)
{
    return a.cover == b.cover && a.page == b.page && a.interest == b.interest;
}
inline void PrintTo(const Row& r, std::ostream* os)
{
    *os << "{" << r.cover << ", " << r.page << ", " << r.interest << "}";
}

// The order a new exercise starts with, row by row: Arts, Plants and
// Animals, Business, Finance, Government and Politics, Science, Health and
// Medicine, General Interest, Social Behavior, Technology.
inline const Rows kDefaultRows = {{
    {338, 344, 81},
    {531, 333, 85},
    {337, 341, 87},
    {530, 335, 82},
    {529, 342, 84},
    {532, 334, 83},
    {526, 528, 89},
    {525, 527, 88},
    {340, 332, 86},
    {339, 343, 90},
}};

inline Rows Reversed(const Rows& rows)
{
    return {rows[9], rows[8], rows[7], rows[6], rows[5], rows[4], rows[3], rows[2], rows[1], rows[0]};
}

// plane.dat: version, three tip flags, three seat WORDs at 4, six bytes
// never written at 10, ten WORD triples at 16.
struct PlaneImage {
    unsigned version = 1;
    std::array<unsigned, 3> tips = {1, 1, 1};
    std::array<unsigned, 3> seats = {97, 97, 97};
    std::array<unsigned, 6> gap = {0, 0, 0, 0, 0, 0};
    Rows rows = kDefaultRows;

    Bytes Build() const
    {
        ByteWriter w;
        w.Byte(version);
        for (unsigned tip : tips)
            w.Byte(tip);
        for (unsigned seat : seats)
            w.Word(seat);
        for (unsigned b : gap)
            w.Byte(b);
        for (const Row& row : rows)
            w.Word(row.cover).Word(row.page).Word(row.interest);
        return w.bytes();
    }
};

inline Rows RowsOf(const CPlaneExercise& exercise)
{
    Rows rows{};
    for (int i = 0; i < 10; ++i)
        rows[static_cast<std::size_t>(i)] = {static_cast<unsigned>(exercise.m_Magazines[i].cover),
                                             static_cast<unsigned>(exercise.m_Magazines[i].page),
                                             static_cast<unsigned>(exercise.m_Magazines[i].interest)};
    return rows;
}

inline std::array<int, 3> ChoicesOf(const CPlaneExercise& exercise)
{
    return {exercise.m_nChoices[0], exercise.m_nChoices[1], exercise.m_nChoices[2]};
}

// A distinct value in every field, the never-written bytes included.
inline PlaneImage BusyImage()
{
    PlaneImage image;
    image.tips = {0, 1, 0};
    image.seats = {93, 91, 96};
    image.gap = {0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6};
    image.rows = Reversed(kDefaultRows);
    return image;
}

}   // namespace planetest
