// Maximus NG's old areas.toml and its record as the run hands them over: split into their parts,
// with what the format says of the file.
#pragma once

#include <istream>
#include <string>

#include "formats/area_format.h"

namespace tarnvex {

// kMaximusNgFormat's readOld: a file that is no TOML but holds a block of Maximus 2 or 3 is of
// another kind; a literal string is merged all the same, and said.
OldFileVerdict ReadNgOldFile(OldAreaFile& old, bool byteOrderMark, const std::string& path);

// kMaximusNgFormat's readRecord.
Status ReadNgOldRecord(OldAreaFile& old, std::istream& record);

}  // namespace tarnvex
