// `tarnvex --init [FOLDER]`: looks at a BBS's folder as its sysop would and writes a
// TARNVEX.CFG for what it finds there; it reads what it looks at and writes nothing else.
#pragma once

#include <ostream>
#include <string>

#include "run/init_plan.h"

namespace tarnvex {

// What `folder` ("" or "." for the current one) holds: the system's files, the tosser and its
// areas, the area list, the echolists; its reasons in `language`.
InitSurvey SurveyFolder(const std::string& folder, Language language = Language::Deutsch);

// Writes `folder`'s TARNVEX.CFG, or with `force` TARNVEX.CFG.new beside an existing one, and
// tells `out` what it found; with `dryRun` shows the file instead of writing it. The exit
// status; throws FatalError: 14 where TARNVEX.CFG exists and `force` is not given, 3 where the
// file cannot be written. It speaks `language`, the locale's: there is no TARNVEX.CFG yet.
int RunInit(const std::string& folder, bool force, bool dryRun, std::ostream& out,
            Language language);

}  // namespace tarnvex
