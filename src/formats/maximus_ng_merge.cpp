// The merge half of the NG writer: whose each table of the old file is, and the old file with
// tonight's tables in it. A file apart from the writing of the tables, whose inlining the
// compiler gave up in one larger file (bench/README.md).
#include <algorithm>
#include <utility>

#include "common/text.h"
#include "formats/maximus_ng.h"

namespace tarnvex {
namespace {

// The sysop keeps the area by hand in the file this run merges with: a second would be a double.
Warning KeptByHandWarning(std::string_view tag) {
    return Warning::Said(WarningKind::NgAreaKeptByHand, Message::NgKeptByHand, {std::string(tag)},
                         tag);
}

// NG's guide writes its echo areas without `Echo` in `style`: NG shows such a table as a local
// area, so the echo is missing from the BBS as long as the table stands.
Warning NotEchoWarning(std::string_view tag, std::int64_t line) {
    std::string number;
    AppendDecimal(number, line);
    return Warning::Said(WarningKind::NgAreaKeptByHand, Message::NgNotEcho,
                         {std::string(tag), std::move(number)}, tag);
}

}  // namespace

void NgAreaWriter::Classify() {
    const NgAreas& parts = old_->parts;
    const std::size_t tables = parts.tables.size();
    owners_.assign(tables, NgOwner::Sysop);
    divisionOf_.assign(tables, kNone);
    hashes_.resize(tables);
    hashed_.assign(tables, false);
    usedBy_.assign(tables, kNone);
    // Most tables name the division the one before them named.
    bool looked = false;
    std::string_view lastKey;
    std::size_t lastDivision = kNone;
    const auto divisionNamed = [&](std::string_view key) {
        if (looked && key == lastKey) return lastDivision;
        looked = true;
        lastKey = key;
        lastDivision = kNone;
        for (std::size_t d = 0; d < divisions_.divisions.size(); ++d) {
            if (SameDivisionKey(divisions_.divisions[d]->key, key)) {
                lastDivision = d;
                break;
            }
        }
        return lastDivision;
    };
    const auto divisionOf = [](const NgTable& table) -> std::string_view {
        return table.kind == NgTableKind::Division ? table.key : table.division;
    };
    // The record's tables of other divisions are another configuration's: they stay, where
    // they stand no longer known. Those of the divisions written are found in their place, or
    // by tag or key.
    const std::vector<NgRecordEntry>& recorded = old_->record.entries;
    // An entry found in its place gave its names to the table there.
    std::vector<std::size_t> tableAt(recorded.size(), kNone);
    for (std::size_t i = 0; i < old_->recorded.size(); ++i) {
        if (old_->recorded[i] != kNone) tableAt[old_->recorded[i]] = i;
    }
    std::vector<std::size_t> own;
    std::vector<std::size_t> ownAt(recorded.size(), kNone);
    for (std::size_t r = 0; r < recorded.size(); ++r) {
        const NgRecordEntry& entry = recorded[r];
        const std::string_view division = tableAt[r] != kNone ? divisionOf(parts.tables[tableAt[r]])
                                          : entry.kind == NgTableKind::Division ? entry.key
                                                                                : entry.division;
        if (divisionNamed(division) == kNone) {
            record_.append(entry.body);
            record_ += '\n';
            AppendNgRecordLine(places_, entry.kind, NgRecordEntry::kNoPlace, entry.body.size(),
                               entry.lines);
            continue;
        }
        ownAt[r] = own.size();
        own.push_back(r);
    }
    const auto nameOf = [&](const auto& table) -> std::string_view {
        return table.kind == NgTableKind::Division ? table.key : table.tag;
    };
    // Those found in their place need no looking up: the index holds the others.
    std::size_t unplaced = 0;
    for (const std::size_t r : own)
        unplaced += tableAt[r] == kNone ? 1 : 0;
    TagTable ownIndex(unplaced);
    std::vector<std::size_t> nextOwn(own.size(), kNone);
    std::vector<std::size_t> lastOwn(own.size(), kNone);
    for (std::size_t k = 0; k < own.size(); ++k) {
        if (tableAt[own[k]] != kNone) continue;
        const std::string_view name = nameOf(recorded[own[k]]);
        const std::size_t first = ownIndex.Add(name, k, [&](std::size_t at) {
            return recorded[own[at]].kind == recorded[own[k]].kind &&
                   EqualsNoCase(nameOf(recorded[own[at]]), name);
        });
        if (first != k) nextOwn[lastOwn[first]] = k;
        lastOwn[first] = k;
    }
    std::vector<bool> matched(own.size(), false);
    for (std::size_t i = 0; i < tables; ++i) {
        const NgTable& table = parts.tables[i];
        if (table.kind == NgTableKind::Other) continue;
        const std::size_t d = divisionNamed(divisionOf(table));
        if (d == kNone) {
            if (table.kind == NgTableKind::Area && !table.tag.empty()) handKept_.push_back(i);
            continue;
        }
        divisionOf_[i] = d;
        // The record's table of its tag or key with its values: found in its place mostly.
        owners_[i] = NgOwner::Unproven;
        const std::size_t placed = old_->recorded.empty() ? kNone : old_->recorded[i];
        bool inPlace = false;
        if (placed != kNone && ownAt[placed] != kNone && !matched[ownAt[placed]]) {
            matched[ownAt[placed]] = true;
            owners_[i] = NgOwner::Own;
            inPlace = true;
        } else if (unplaced > 0) {
            const std::string_view name = nameOf(table);
            const std::size_t first = ownIndex.Find(name, [&](std::size_t at) {
                return recorded[own[at]].kind == table.kind &&
                       EqualsNoCase(nameOf(recorded[own[at]]), name);
            });
            for (std::size_t k = first; k != kNone; k = nextOwn[k]) {
                if (matched[k] || !SameValues(i, recorded[own[k]].body, table.kind)) continue;
                matched[k] = true;
                owners_[i] = NgOwner::Own;
                break;
            }
        }
        if (table.kind == NgTableKind::Division) {
            // A division is written as it was, or it is the sysop's, used as it stands.
            const std::string_view written = divisionTables_[d];
            const bool same = SameValues(i, written.substr(0, written.size() - 1), table.kind);
            if (owners_[i] == NgOwner::Unproven) {
                owners_[i] = same ? NgOwner::Taken : NgOwner::Sysop;
            }
            if (owners_[i] == NgOwner::Sysop) {
                divisionWritten_[d] = false;
            } else if (divisionSlot_[d] == kNone) {
                divisionSlot_[d] = i;
                divisionSame_[d] = same;
            }
            continue;
        }
        merging_ = true;
        if (owners_[i] == NgOwner::Own) ++ownAreasBefore_;
        if (table.tag.empty()) continue;
        slots_.tables.push_back(i);
        if (inPlace) {
            inPlace_[d].push_back(i);
        } else {
            loose_.tables.push_back(i);
        }
    }
    for (std::size_t d = 0; d < divisions_.divisions.size(); ++d) {
        if (!divisionWritten_[d]) divisionSlot_[d] = kNone;
    }
    for (std::size_t k = 0; k < own.size(); ++k) {
        const NgRecordEntry& entry = recorded[own[k]];
        if (!matched[k] && entry.kind == NgTableKind::Area) {
            changedTags_.insert(UpperCased(entry.tag));
        }
    }
    loose_.Index(parts.tables);
    handKeptIndex_ = TagTable(handKept_.size());
    for (std::size_t k = 0; k < handKept_.size(); ++k) {
        const std::string_view tag = parts.tables[handKept_[k]].tag;
        handKeptIndex_.Add(tag, k, [&](std::size_t at) {
            return EqualsNoCase(parts.tables[handKept_[at]].tag, tag);
        });
    }
}

void NgAreaWriter::TablesByTag::Index(const std::vector<NgTable>& parts) {
    index = TagTable(tables.size());
    next.assign(tables.size(), kNone);
    std::vector<std::size_t> lastOfTag(tables.size(), kNone);
    for (std::size_t p = 0; p < tables.size(); ++p) {
        const std::string_view tag = parts[tables[p]].tag;
        const std::size_t first = index.Add(
            tag, p, [&](std::size_t at) { return EqualsNoCase(parts[tables[at]].tag, tag); });
        if (first != p) next[lastOfTag[first]] = p;
        lastOfTag[first] = p;
    }
}

std::size_t NgAreaWriter::TablesByTag::First(std::string_view tag,
                                             const std::vector<NgTable>& parts) const {
    if (tables.empty()) return kNone;
    return index.Find(tag,
                      [&](std::size_t at) { return EqualsNoCase(parts[tables[at]].tag, tag); });
}

bool NgAreaWriter::KeepsArea(std::vector<Warning>& warnings) {
    // The tables found in their place are Own: an Unproven one is among the others.
    if (!merging_ || !areaOpen_ || loose_.tables.empty()) return true;
    const std::vector<NgTable>& tables = old_->parts.tables;
    // A table of the tag whose values are not tonight's, and not the record's, is the sysop's.
    bool kept = false;
    for (std::size_t p = loose_.First(areaTag_, tables); p != kNone; p = loose_.next[p]) {
        const std::size_t i = loose_.tables[p];
        if (owners_[i] != NgOwner::Unproven) continue;
        kept = true;
        if (!NgTableIsEcho(
                old_->text.substr(tables[i].header, tables[i].bodyEnd - tables[i].header)))
            warnings.push_back(NotEchoWarning(areaTag_, tables[i].line));
    }
    if (!kept) return true;
    for (std::size_t w = areaFirstWritten_; w < written_.size(); ++w) {
        const std::size_t slot = written_[w].slot;
        if (slot == kNone) continue;
        usedBy_[slot] = kNone;
        if (owners_[slot] == NgOwner::Taken) {
            owners_[slot] = NgOwner::Unproven;
            --taken_;
        }
    }
    written_.resize(areaFirstWritten_);
    tables_.resize(areaStart_);
    areaOpen_ = false;
    return false;
}

void NgAreaWriter::SayTablesOfTheSysop() {
    // The sysop's tables in the divisions written: said once, counted, the log each.
    const std::vector<NgTable>& tables = old_->parts.tables;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const NgTable& table = tables[i];
        if (table.kind != NgTableKind::Area || owners_[i] != NgOwner::Unproven) continue;
        const std::string_view key = divisions_.divisions[divisionOf_[i]]->key;
        if (!table.tag.empty() && changedTags_.count(UpperCased(table.tag)) > 0) {
            warnings_.push_back(
                Warning::SaidAtLine(WarningKind::NgOwnAreaChanged, Message::NgOwnAreaChanged,
                                    {std::string(table.tag)}, table.tag, table.line));
            continue;
        }
        Warning warning = Warning::SaidAtLine(
            WarningKind::NgHandAreaInOwnDivision, Message::NgHandAreaInOwnDivision,
            {std::string(table.name), std::string(key)}, table.name, table.line);
        warnings_.push_back(std::move(warning));
    }
}

void NgAreaWriter::Emit(std::string& out, std::string_view text) {
    if (text.empty()) return;
    // The old file's bytes mostly follow each other: they go in as one piece, of up to 2 KB
    // (a longer copy is a `rep movsb`, which valgrind counts byte by byte).
    constexpr std::size_t kPiece = 2048;
    if (pending_.data() + pending_.size() == text.data() && pending_.size() < kPiece) {
        pending_ = std::string_view(pending_.data(), pending_.size() + text.size());
    } else {
        PutPending(out);
        pending_ = text;
    }
    emitted_ += text.size();
    if (text.size() >= 2) {
        lastEmitted_[0] = text[text.size() - 2];
    } else {
        lastEmitted_[0] = lastEmitted_[1];
    }
    lastEmitted_[1] = text.back();
}

void NgAreaWriter::PutPending(std::string& out) {
    if (pending_.empty()) return;
    if (flush_ != nullptr && out.size() >= (std::size_t{1} << 20)) (*flush_)();
    out.append(pending_);
    pending_ = {};
}

void NgAreaWriter::PutNewDivisions(std::string& out, bool behind) {
    for (std::size_t d = 0; d < divisions_.divisions.size(); ++d) {
        if (!divisionWritten_[d] || divisionSlot_[d] != kNone) continue;
        const std::string_view text = divisionTables_[d];
        // Behind a table, the blank line comes first: that table's lines after it stay behind.
        if (behind) Emit(out, "\n");
        RecordEmitted(text.substr(0, text.size() - 1), true, NgTableKind::Division, true);
        Emit(out, behind ? text.substr(0, text.size() - 1) : text);
    }
}

void NgAreaWriter::PutNewAreas(std::string& out, std::size_t division, bool behind) {
    for (const Written& table : written_) {
        if (table.slot != kNone || table.division != division) continue;
        const std::string_view text =
            std::string_view(tables_).substr(table.begin, table.end - table.begin);
        if (behind) Emit(out, "\n");
        RecordEmitted(text.substr(0, text.size() - 1), true, NgTableKind::Area, true);
        Emit(out, behind ? text.substr(0, text.size() - 1) : text);
    }
}

void NgAreaWriter::PutMerged(std::string& out, const std::function<void()>* flush, bool withAreas) {
    const std::size_t divisions = divisions_.divisions.size();
    std::vector<std::size_t> areaAnchor(divisions, kNone);
    std::size_t divisionAnchor = kNone;
    const std::vector<NgTable> none;
    const std::vector<NgTable>& tables = old_ != nullptr ? old_->parts.tables : none;
    const auto stays = [&](std::size_t i) {
        if (owners_[i] == NgOwner::Sysop || owners_[i] == NgOwner::Unproven) return true;
        if (tables[i].kind == NgTableKind::Division) return divisionSlot_[divisionOf_[i]] == i;
        return usedBy_[i] != kNone;
    };
    // New tables go behind the last of their kind: an area behind the last own one of its
    // division, else behind the division's last, else where the division's own areas stood; a
    // division behind the last division. Else at the end.
    std::vector<int> anchorRank(divisions, 0);
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (tables[i].kind == NgTableKind::Other || divisionOf_.empty()) continue;
        if (tables[i].kind == NgTableKind::Division) {
            if (stays(i)) divisionAnchor = i;
            continue;
        }
        const bool used = usedBy_[i] != kNone;
        const std::size_t d = used ? written_[usedBy_[i]].division : divisionOf_[i];
        if (d == kNone) continue;
        const int rank = used ? 3 : stays(i) ? 2 : 1;
        if (rank >= anchorRank[d]) {
            anchorRank[d] = rank;
            areaAnchor[d] = i;
        }
    }
    flush_ = flush;
    const std::string_view text = old_ != nullptr ? old_->text : std::string_view();
    if (old_ != nullptr) Emit(out, text.substr(0, old_->parts.headEnd));
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const NgTable& table = tables[i];
        Emit(out, text.substr(table.begin, table.header - table.begin));
        std::string_view trailer = text.substr(table.bodyEnd, table.end - table.bodyEnd);
        if (!stays(i)) {
            // Its blank line goes with it; comments and the rest stay. New areas of its
            // division may take its place.
            if (!trailer.empty() && trailer.front() == '\n') trailer.remove_prefix(1);
            for (std::size_t d = 0; withAreas && d < divisions; ++d) {
                if (areaAnchor[d] == i) PutNewAreas(out, d, false);
            }
            Emit(out, trailer);
            continue;
        }
        std::string_view body = text.substr(table.header, table.bodyEnd - table.header);
        if (owners_[i] != NgOwner::Sysop && owners_[i] != NgOwner::Unproven) {
            // The bytes this program writes tonight, which the record places.
            std::string_view written;
            const bool blankBehind = table.bodyEnd < text.size() && text[table.bodyEnd] == '\n';
            if (table.kind == NgTableKind::Division) {
                const std::size_t d = divisionOf_[i];
                written = divisionTables_[d];
                written.remove_suffix(1);
                if (!divisionSame_[d]) body = written;
                RecordEmitted(body, body.data() == written.data() || blankBehind, table.kind,
                              body == written);
            } else {
                const Written& now = written_[usedBy_[i]];
                if (now.asItStands) {
                    RecordEmitted(body, blankBehind, table.kind, true);
                } else {
                    written = std::string_view(tables_).substr(now.begin, now.end - now.begin - 1);
                    if (!now.same) body = written;
                    RecordEmitted(body, body.data() == written.data() || blankBehind, table.kind,
                                  !now.patched && body == written);
                }
            }
        }
        Emit(out, body);
        const bool anchorHere =
            i == divisionAnchor ||
            (withAreas && std::find(areaAnchor.begin(), areaAnchor.end(), i) != areaAnchor.end());
        if (anchorHere && lastEmitted_[1] != '\n') Emit(out, "\n");
        if (i == divisionAnchor) PutNewDivisions(out, true);
        for (std::size_t d = 0; withAreas && d < divisions; ++d) {
            if (areaAnchor[d] == i) PutNewAreas(out, d, true);
        }
        Emit(out, trailer);
    }
    PutEndOfFile(out, withAreas, divisionAnchor == kNone, areaAnchor);
    PutPending(out);
    flush_ = nullptr;
}

void NgAreaWriter::PutEndOfFile(std::string& out, bool withAreas, bool divisionsHere,
                                const std::vector<std::size_t>& areaAnchor) {
    bool any = false;
    for (std::size_t d = 0; d < divisions_.divisions.size(); ++d) {
        if (divisionsHere && divisionWritten_[d] && divisionSlot_[d] == kNone) any = true;
        if (areaAnchor[d] != kNone) continue;
        // The areas that go at the end, then or later.
        if (!withAreas ? d == 0
                       : std::any_of(written_.begin(), written_.end(), [&](const Written& t) {
                             return t.slot == kNone && t.division == d;
                         }))
            any = true;
    }
    if (!any) return;
    // Set off by a blank line from what stands before, as NG's editor begins its file.
    if (emitted_ == 0) {
        Emit(out, "\n");
    } else {
        if (lastEmitted_[1] != '\n') Emit(out, "\n");
        if (emitted_ >= 2 && lastEmitted_[0] != '\n') Emit(out, "\n");
    }
    if (divisionsHere) PutNewDivisions(out, false);
    for (std::size_t d = 0; withAreas && d < divisions_.divisions.size(); ++d) {
        if (areaAnchor[d] == kNone) PutNewAreas(out, d, false);
    }
}

bool NgAreaWriter::KeptByHand(std::string_view tag, std::vector<Warning>& warnings) const {
    if (handKept_.empty()) return false;
    const std::vector<NgTable>& tables = old_->parts.tables;
    const std::size_t at = handKeptIndex_.Find(
        tag, [&](std::size_t k) { return EqualsNoCase(tables[handKept_[k]].tag, tag); });
    if (at == TagTable::kNone) return false;
    const NgTable& table = tables[handKept_[at]];
    if (NgTableIsEcho(old_->text.substr(table.header, table.bodyEnd - table.header))) {
        warnings.push_back(KeptByHandWarning(tag));
    } else {
        warnings.push_back(NotEchoWarning(tag, table.line));
    }
    return true;
}

}  // namespace tarnvex
