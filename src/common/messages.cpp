/*
 * Turns a message, a language and a list of values into the text the program shows. One constant
 * table holds a German and an English pattern per entry, and the compiler checks that the place of
 * an entry equals the number of its message, so that a lookup is a plain index. Pattern picks the
 * text, AppendFilled puts the values into its numbered slots, and the AppendSaid and Say overloads
 * join the two for callers that extend a string or want a new one. The table is constant and the
 * functions keep no state, so calls need no order.
 */
#include "common/messages.h"

#include "common/version.h"

namespace tarnvex {
namespace {

using M = Message;

// An entry is the message, its German text, its English text. Both texts get the same values, so
// {1} must mean the same thing in both, though it may stand elsewhere in the sentence. Blanks and
// line breaks at the ends belong to the text: " (vorher " is a fragment that the caller continues,
// and the value for {1} in InitDropIn must bring its own line end. Neighbouring literals join into
// one text, so a literal split in mid-sentence keeps its blank, and the comma alone parts German
// from English. Singular and plural are separate messages, and the caller chooses between them.
constexpr MessageTexts kCatalogue[] = {
    {M::ErrorConfigNotFound, "Konfigurationsdatei nicht gefunden!",
     "Configuration file not found!"},
    {M::ErrorAreaListNotFound, "ZEBCFG nicht gefunden!", "ZEBCFG not found!"},
    {M::ErrorAreaControlNotWritable, "ECHOCTL kann nicht geschrieben werden!",
     "ECHOCTL cannot be written!"},
    {M::ErrorTosserConfigNotFound, "SQUISHCFG nicht gefunden!", "SQUISHCFG not found!"},
    {M::ErrorSystemControlNotFound, "MAXCTL nicht gefunden!", "MAXCTL not found!"},
    {M::ErrorNoAddresses, "Keine Addressen in Max.Ctl definiert!",
     "No addresses defined in Max.Ctl!"},
    {M::ErrorUndefined, "Nicht definierbarer Fehler!", "Undefined error!"},
    {M::ErrorAreaControlWouldBeEmpty, "ECHOCTL bliebe leer - alte Datei bleibt!",
     "ECHOCTL would be empty - old file stays!"},
    {M::ErrorUnknownOption, "Unbekannte Option - Hilfe mit --help!",
     "Unknown option - help with --help!"},
    {M::ErrorAreaControlOfAnotherKind, "ECHOCTL ist eine Datei anderer Art - alte Datei bleibt!",
     "ECHOCTL is a file of another kind - old file stays!"},
    {M::ErrorUnknownFormat, "format unbekannt - nichts geschrieben!",
     "format unknown - nothing written!"},
    {M::ErrorAreaControlChanged, "ECHOCTL waehrend des Laufs geaendert - neuere Datei bleibt!",
     "ECHOCTL changed during the run - newer file stays!"},
    {M::ErrorAreaControlLocked, "ECHOCTL von einem anderen Lauf gesperrt - nichts geschrieben!",
     "ECHOCTL locked by another run - nothing written!"},
    {M::ErrorConfigExists, "Konfigurationsdatei gibt es schon - bleibt unveraendert!",
     "Configuration file exists already - left unchanged!"},
    {M::ErrorTooManyRemoved, "ECHOCTL verloere zu viele Bereiche - alte Datei bleibt!",
     "ECHOCTL would lose too many areas - old file stays!"},
    {M::ErrorFidoconfigNotFound, "FIDOCONFIG nicht gefunden!", "FIDOCONFIG not found!"},
    {M::ErrorEcholistNotFound, "ECHOLIST nicht gefunden!", "ECHOLIST not found!"},
    {M::ErrorConfigNotWritable, "Konfigurationsdatei kann nicht geschrieben werden!",
     "Configuration file cannot be written!"},
    {M::ProgramTitle, "{1} {2} Echomail-Bereichsgenerator", "{1} {2} echomail area generator"},
    {M::MsgAreaHeader, "%MsgArea-Bloecke fuer Maximus 3 (SILT)",
     "%MsgArea blocks for Maximus 3 (SILT)"},
    {M::Usage,
     "\n"
     "Aufruf: tarnvex [-v DATEI] [-q] [-f] [-n]\n"
     "        tarnvex --init [ORDNER] [-f] [-n]\n"
     "  -v DATEI, -vDATEI  Konfigurationsdatei (sonst TARNVEX.CFG im aktuellen Verzeichnis)\n"
     "  -q       still: nur Warnungen, Fehler und dann eine Zusammenfassung\n"
     "  -f, --force  auch eine ECHOS.CTL ohne Bloecke ersetzt eine mit Bloecken\n"
     "               (und eine, die mehr Bereiche verloere, als maxdrop erlaubt)\n"
     "  -n, --dry-run  Probelauf: liest alles, schreibt nichts, zeigt die Aenderungen\n"
     "  --init [ORDNER]  schreibt eine TARNVEX.CFG fuer das, was im ORDNER steht (sonst\n"
     "               im aktuellen); eine vorhandene bleibt (14), mit -f: TARNVEX.CFG.new;\n"
     "               mit -n nur gezeigt\n"
     "  -h, --help, -?, /?  diese Hilfe;  --version  Name und Version\n"
     "\n"
     "Schluessel in TARNVEX.CFG (Pfade relativ zum aktuellen Verzeichnis):\n"
     "  squishcfg PFAD    Konfiguration des Tossers (SQUISH.CFG)\n"
     "  maxctl PFAD       Systemdatei von Maximus: Adressen, Name (MAX.CTL)\n"
     "  maximusng PFAD    Ordner von Maximus NG: seine TOML-Dateien statt MAX.CTL\n"
     "  zebcfg PFAD       Bereichsliste des Bereichsmanagers (ZEBVERW.CFG)\n"
     "  echoctl PFAD      erzeugte Bereichsdatei (ECHOS.CTL)\n"
     "  origin TEXT       Origin-Text, _ statt Leerzeichen\n"
     "  DPUNKT KILL       kurzes Praefix mit Doppelpunkt aus Beschreibungen entfernen\n"
     "  DESC TAG|TAG+DESC was MsgInfo zeigt (sonst die Beschreibung)\n"
     "  PAD N             Stellen der Bereichsnummern (negativ: linksbuendig)\n"
     "  format max2|max3|maxng  Bereichsdatei fuer Maximus 2 (Vorgabe), 3 oder NG\n"
     "  group G ZUGANG PRAEFIX [Optionen]  ein Block je Bereich der Gruppe G\n"
     "  override MUSTER [Optionen]  fuer die Bereiche, deren Tag so beginnt\n"
     "  division BUCHSTABE KEY NAME [ZUGANG]  max3, maxng: Division der Gruppe\n"
     "  echodivision KEY NAME [ZUGANG]  max3, maxng: Division der uebrigen Gruppen\n"
     "  fidoconfig PFAD   Konfiguration des Husky-Tossers statt SQUISH.CFG\n"
     "  arealist zebverw|fidoconfig|squish  Bereichsliste: ZEBCFG, fidoconfig, SQUISH.CFG\n"
     "  areagroup G MUSTER...  Gruppe G fuer Bereiche ohne eigene, deren Tag passt\n"
     "  echolist DATEI    Echoliste (.NA): Beschreibungen fuer Bereiche ohne eigene\n"
     "  log PFAD          Laufprotokoll\n"
     "  loglevel ZEICHEN  was das Protokoll aufnimmt (Vorgabe !+-#)\n"
     "  codepage 437|850  Zeichensatz der BBS fuer Texte in UTF-8 (Vorgabe 437)\n"
     "  maxdrop PROZENT   alte ECHOS.CTL bleibt, wenn mehr Bereiche wegfielen\n"
     "  language english|deutsch  Sprache der Konsole (Vorgabe deutsch)\n"
     "\n"
     "Rueckgabewerte: 0 fertig; 1 Konfigurationsdatei, 2 ZEBCFG, 4 SQUISHCFG,\n"
     "5 MAXCTL nicht lesbar; 3 ECHOCTL nicht schreibbar; 6 keine Adresse in MAX.CTL;\n"
     "7 anderer Fehler; 255 fertig, aber die Konsole war nicht beschreibbar.\n"
     "8 neue ECHOS.CTL ohne Bloecke, die alte hat welche, oder mehr Bereiche\n"
     "entfernt als maxdrop erlaubt (-f ersetzt sie doch);\n"
     "9 unbekannte Option: nichts gelesen, nichts geschrieben;\n"
     "10 ECHOS.CTL von anderer Art als format (TOML-Tabellen unter max2/max3,\n"
     "Bloecke unter maxng); 11 format unbekannt; 12 ECHOS.CTL waehrend des Laufs\n"
     "immer wieder geaendert: die neuere bleibt; 13 ein anderer Lauf sperrt sie;\n"
     "14 --init: TARNVEX.CFG gibt es schon, sie bleibt.\n"
     "Nach einem Fehler ist die alte ECHOS.CTL unveraendert.\n"
     "\n"
     "Ausfuehrlich: man tarnvex\n",
     "\n"
     "Usage: tarnvex [-v FILE] [-q] [-f] [-n]\n"
     "       tarnvex --init [FOLDER] [-f] [-n]\n"
     "  -v FILE, -vFILE  configuration file (else TARNVEX.CFG in the current directory)\n"
     "  -q       quiet: only warnings, errors and then a summary\n"
     "  -f, --force  an ECHOS.CTL without blocks replaces one with blocks too\n"
     "               (and one that would lose more areas than maxdrop allows)\n"
     "  -n, --dry-run  dry run: reads everything, writes nothing, shows the changes\n"
     "  --init [FOLDER]  writes a TARNVEX.CFG for what is in FOLDER (else in the\n"
     "               current one); an existing one stays (14), with -f: TARNVEX.CFG.new;\n"
     "               with -n only shown\n"
     "  -h, --help, -?, /?  this help;  --version  name and version\n"
     "\n"
     "Keys of TARNVEX.CFG (paths relative to the current directory):\n"
     "  squishcfg PATH    the tosser's configuration (SQUISH.CFG)\n"
     "  maxctl PATH       Maximus's system file: addresses, name (MAX.CTL)\n"
     "  maximusng PATH    Maximus NG's folder: its TOML files instead of MAX.CTL\n"
     "  zebcfg PATH       the area manager's area list (ZEBVERW.CFG)\n"
     "  echoctl PATH      the area file written (ECHOS.CTL)\n"
     "  origin TEXT       origin text, _ for a space\n"
     "  DPUNKT KILL       strip a short prefix with a colon from descriptions\n"
     "  DESC TAG|TAG+DESC what MsgInfo shows (else the description)\n"
     "  PAD N             digits of the area numbers (negative: left-aligned)\n"
     "  format max2|max3|maxng  area file for Maximus 2 (default), 3 or NG\n"
     "  group G ACCESS PREFIX [options]  a block per area of group G\n"
     "  override PATTERN [options]  for the areas whose tag begins so\n"
     "  division LETTER KEY NAME [ACCESS]  max3, maxng: the group's division\n"
     "  echodivision KEY NAME [ACCESS]  max3, maxng: division of the other groups\n"
     "  fidoconfig PATH   the Husky tosser's configuration instead of SQUISH.CFG\n"
     "  arealist zebverw|fidoconfig|squish  area list: ZEBCFG, fidoconfig, SQUISH.CFG\n"
     "  areagroup G PATTERN...  group G for areas without one whose tag matches\n"
     "  echolist FILE     echolist (.NA): descriptions for areas without one\n"
     "  log PATH          run log\n"
     "  loglevel CHARS    what the log keeps (default !+-#)\n"
     "  codepage 437|850  the BBS's character set for texts in UTF-8 (default 437)\n"
     "  maxdrop PERCENT   the old ECHOS.CTL stays if more areas would go\n"
     "  language english|deutsch  the console's language (default deutsch)\n"
     "\n"
     "Exit status: 0 done; 1 configuration file, 2 ZEBCFG, 4 SQUISHCFG,\n"
     "5 MAXCTL not readable; 3 ECHOCTL not writable; 6 no address in MAX.CTL;\n"
     "7 other error; 255 done, but the console could not be written.\n"
     "8 new ECHOS.CTL without blocks where the old one has some, or more areas\n"
     "removed than maxdrop allows (-f replaces it all the same);\n"
     "9 unknown option: nothing read, nothing written;\n"
     "10 ECHOS.CTL of another kind than format (TOML tables under max2/max3,\n"
     "blocks under maxng); 11 format unknown; 12 ECHOS.CTL changed again and\n"
     "again during the run: the newer one stays; 13 another run locks it;\n"
     "14 --init: TARNVEX.CFG exists already and stays.\n"
     "After an error the old ECHOS.CTL is unchanged.\n"
     "\n"
     "In full: man tarnvex\n"},
    {M::DefaultOrigin, "Online User der {1}", "Online users of {1}"},
    {M::DefaultDescription, "KEINE BESCHREIBUNG - INFORMIERE SYSOP",
     "NO DESCRIPTION - INFORM SYSOP"},
    {M::Summary, "{1}: {2} Bloecke geschrieben, {3} Bereiche ausgelassen, {4}",
     "{1}: {2} blocks written, {3} areas left out, {4}"},
    {M::SummaryDryRun,
     "{1}: Probelauf, nichts geschrieben: {2} Bloecke, {3} Bereiche ausgelassen, {4}",
     "{1}: dry run, nothing written: {2} blocks, {3} areas left out, {4}"},
    {M::OneWarning, "1 Warnung", "1 warning"},
    {M::Warnings, "{1} Warnungen", "{1} warnings"},
    {M::SummaryLog, ", Log {1}", ", log {1}"},
    {M::SummaryChanges, ", {1} neu, {2} entfernt, {3} geaendert",
     ", {1} added, {2} removed, {3} changed"},
    {M::UnknownLanguage, "language {1} unbekannt - deutsch bleibt !",
     "language {1} unknown - deutsch stays !"},
    {M::WarningAtLine, "{1} Zeile {2}: {3}", "{1} line {2}: {3}"},
    {M::KeyWithTab, "\"{1}\": Tabulator statt Leerzeichen - Zeile ignoriert !",
     "\"{1}\": tab instead of a blank - line ignored !"},
    {M::MisspeltKey, "{1} - gemeint ist {2}? Zeile ignoriert !", "{1} - meant {2}? line ignored !"},
    {M::AreaWithoutTag, "ECHOAREA-Zeile ohne Tag in ZEBCFG !",
     "ECHOAREA line without a tag in ZEBCFG !"},
    {M::AreaLineBroken, "ECHOAREA {1} - Zeile fehlerhaft !", "ECHOAREA {1} - line broken !"},
    {M::AreaWithoutDescription, "ECHOAREA {1} hat keine Beschreibung !",
     "ECHOAREA {1} has no description !"},
    {M::TagListedTwice, "ECHOAREA {1} schon weiter oben - Bloecke doppelt !",
     "ECHOAREA {1} listed further up already - blocks twice !"},
    {M::OneArea, "1 Bereich", "1 area"},
    {M::Areas, "{1} Bereiche", "{1} areas"},
    {M::FirstInBlock, " (Area {1})", " (Area {1})"},
    {M::FirstAtLine, " ({1} Zeile {2})", " ({1} line {2})"},
    {M::CountedNgOtherAddress,
     "{1} mit anderer Adresse als der ersten, zuerst {2}{3} - NG nimmt fuer jeden Bereich die "
     "erste !",
     "{1} with an address other than the first, first {2}{3} - NG takes the first for every "
     "area !"},
    {M::CountedNgLevelWrite,
     "{1} mit Schreiben erst ab einer Privilegstufe, zuerst {2}{3} - geht in NG nicht, ReadOnly "
     "fuer alle !",
     "{1} writable only from a privilege level, first {2}{3} - NG cannot, ReadOnly for all !"},
    {M::CountedNgRenumOver,
     "{1} mit renum_max oder renum_days ueber 65535, zuerst {2}{3} - NG haelt hoechstens 65535, "
     "65535 geschrieben !",
     "{1} with renum_max or renum_days over 65535, first {2}{3} - NG holds 65535 at most, 65535 "
     "written !"},
    {M::CountedNgTextWithControl,
     "{1} mit Steuerzeichen in einem Text, zuerst {2}{3} - ? eingesetzt !",
     "{1} with a control character in a text, first {2}{3} - ? put in !"},
    {M::CountedNgTextWithNul,
     "{1} mit NUL in einem Text, zuerst {2}{3} - ? eingesetzt, NG haette den Text dort beendet !",
     "{1} with NUL in a text, first {2}{3} - ? put in, NG would have ended the text there !"},
    {M::CountedAreaNameTwice,
     "{1} mit einem Namen, der schon in der Bereichsdatei steht, zuerst {2}{3} - erreichbar nur "
     "der erste !",
     "{1} with a name the area file holds already, first {2}{3} - only the first is reached !"},
    {M::CountedNgHandArea, "{1} von Hand in TARNVEX-Bereichsgruppen, zuerst {2}{3} - bleiben !",
     "{1} added by hand to TARNVEX's divisions, first {2}{3} - kept !"},
    {M::CountedNgHandAreaOne, "{1} von Hand in TARNVEX-Bereichsgruppen, zuerst {2}{3} - bleibt !",
     "{1} added by hand to TARNVEX's divisions, first {2}{3} - kept !"},
    {M::CountedNgOwnAreaChanged, "{1} von Hand geaendert, zuerst {2}{3} - bleiben so !",
     "{1} changed by hand, first {2}{3} - kept so !"},
    {M::CountedNgOwnAreaChangedOne, "{1} von Hand geaendert, zuerst {2}{3} - bleibt so !",
     "{1} changed by hand, first {2}{3} - kept so !"},
    {M::CountedTosserAreaWithoutDescription,
     "{1} ohne Beschreibung, zuerst {2}{3} - Platzhalter eingesetzt !",
     "{1} without a description, first {2}{3} - placeholder put in !"},
    {M::ReasonNotIn, "nicht in {1}", "not in {1}"},
    {M::ReasonNoPath, "ohne Pfad in {1}", "without path in {1}"},
    {M::ReasonPassthru, "Passthru", "passthru"},
    {M::ReasonJam, "JAM-Basis", "JAM base"},
    {M::ReasonUnknownBase, "unbekannte Basis", "unknown base"},
    {M::ReasonNoGroup, "ohne -g", "without -g"},
    {M::ReasonNoGroupInList, "ohne Gruppe", "without group"},
    {M::ReasonNoGroupRule, "keine group-Zeile", "no group line"},
    {M::ReasonExcluded, "durch override", "by override"},
    {M::ReasonKeptByHand, "von Hand in der Bereichsdatei", "by hand in the area file"},
    {M::ReasonPathTooLong, "Pfad zu lang", "path too long"},
    {M::NoAreasIn, "keine Bereiche in {1}", "no areas in {1}"},
    {M::AreasLeftOut, "{1} ausgelassen", "{1} left out"},
    {M::OneBlockUnreadable, "{1} Block fuer SILT unlesbar", "{1} block SILT cannot read"},
    {M::BlocksUnreadable, "{1} Bloecke fuer SILT unlesbar", "{1} blocks SILT cannot read"},
    {M::MostLeftOut, "{1} von {2} Bereichen ausgelassen: {3} !",
     "{1} of {2} areas left out: {3} !"},
    {M::MostLeftOutOfOne, "{1} von {2} Bereich ausgelassen: {3} !",
     "{1} of {2} area left out: {3} !"},
    {M::AreasWithoutGroup, "{1} ohne Gruppe ausgelassen, zuerst {2} ({3} Zeile {4}): {5} !",
     "{1} without a group left out, first {2} ({3} line {4}): {5} !"},
    {M::NoAreaGroupMatches, "keine areagroup-Zeile passt", "no areagroup line matches"},
    {M::WithoutGroupOption, "ohne -g", "without -g"},
    {M::NoGroupLineFor, "keine group-Zeile fuer {1}", "no group line for {1}"},
    {M::TosserLineWithTabs,
     "{1}: {2} Zeile mit Tabulator statt Leerzeichen, zuerst Zeile {3} - Bereiche nicht oder "
     "falsch gelesen !",
     "{1}: {2} line with tabs for blanks, first line {3} - areas not read or misread !"},
    {M::TosserLinesWithTabs,
     "{1}: {2} Zeilen mit Tabulator statt Leerzeichen, zuerst Zeile {3} - Bereiche nicht oder "
     "falsch gelesen !",
     "{1}: {2} lines with tabs for blanks, first line {3} - areas not read or misread !"},
    {M::NoComparison, "kein Vergleich mit {1}: {2}", "no comparison with {1}: {2}"},
    {M::NoComparisonSaid, "{1} !", "{1} !"},
    {M::NoComparisonNoMaxDrop, "{1} - maxdrop greift nicht !", "{1} - maxdrop does not apply !"},
    {M::ChangeReportHead, "Vergleich mit {1}: {2} neu, {3} entfernt, {4} geaendert",
     "Compared with {1}: {2} added, {3} removed, {4} changed"},
    {M::OldFileMissing, "Datei fehlt", "file missing"},
    {M::OldFileNotRegular, "keine gewoehnliche Datei", "not a regular file"},
    {M::OldFileUnreadable, "nicht lesbar ({1})", "unreadable ({1})"},
    {M::ChangeAdded, "neu:       {1} ({2})", "added:     {1} ({2})"},
    {M::ChangeRemoved, "entfernt:  {1} ({2}): {3}", "removed:   {1} ({2}): {3}"},
    {M::ChangeChanged, "geaendert: {1}: {2}", "changed:   {1}: {2}"},
    {M::ChangeBlockWas, " (vorher ", " (was "},
    {M::ChangeBlockAdded, " neu", " added"},
    {M::ChangeBlockGone, " entfaellt", " gone"},
    {M::ChangeOtherLines, "weitere Zeilen", "other lines"},
    {M::TagListAdded, "{1}: {2} neu:", "{1}: {2} added:"},
    {M::TagListRemoved, "{1}: {2} entfernt:", "{1}: {2} removed:"},
    {M::TagListMore, " und {1} weitere", " and {1} more"},
    {M::OfBlocks, "{1} von {2} Bloecken", "{1} of {2} blocks"},
    {M::OfOneBlock, "{1} von {2} Block", "{1} of {2} block"},
    {M::OfAreas, "{1} von {2} Bereichen", "{1} of {2} areas"},
    {M::OfOneArea, "{1} von {2} Bereich", "{1} of {2} area"},
    {M::RemovedBlocks, "{1} entfernt ({2}{3})", "{1} removed ({2}{3})"},
    {M::UnreadBlock, "{1}: {2} Block nicht verglichen, {3} - maxdrop zaehlt ihn nach Namen !",
     "{1}: {2} block not compared, {3} - maxdrop counts it by name !"},
    {M::UnreadBlocks,
     "{1}: {2} Bloecke nicht verglichen, zuerst {3} - maxdrop zaehlt sie nach Namen !",
     "{1}: {2} blocks not compared, first {3} - maxdrop counts them by name !"},
    {M::UnreadBlockUnnamed, "{1}: {2} Block nicht verglichen - maxdrop zaehlt ihn nach Namen !",
     "{1}: {2} block not compared - maxdrop counts it by name !"},
    {M::UnreadBlocksUnnamed, "{1}: {2} Bloecke nicht verglichen - maxdrop zaehlt sie nach Namen !",
     "{1}: {2} blocks not compared - maxdrop counts them by name !"},
    {M::KeptWithoutBlock, "{1} - kein Block !", "{1} - no block !"},
    {M::KeptOverMaxDrop, "{1} - mehr als {2} !", "{1} - more than {2} !"},
    {M::ReadInstead, "{1} fehlt - {2} wird gelesen !", "{1} missing - {2} is read !"},
    {M::WrittenBesideOne, "{1} fehlt - wird neu angelegt, {2} bleibt unveraendert !",
     "{1} missing - made anew, {2} stays unchanged !"},
    {M::WrittenBesideMany, "{1} fehlt - wird neu angelegt, {2} bleiben unveraendert !",
     "{1} missing - made anew, {2} stay unchanged !"},
    {M::NoLock, "Keine Sperre ({1}) - kein Schutz vor einem zweiten Lauf zugleich !",
     "No lock ({1}) - no guard against a second run at the same time !"},
    {M::AddressNumberMissing, "Adresse Nr. {1} fehlt in {2} ({3} Adressen) !",
     "address number {1} missing in {2} ({3} addresses) !"},
    {M::AddressNumberMissingOfOne, "Adresse Nr. {1} fehlt in {2} ({3} Adresse) !",
     "address number {1} missing in {2} ({3} address) !"},
    {M::TextNotInCodePage, "{1} \"{2}\": {3} Zeichen fehlen in Codepage {4} - ? eingesetzt !",
     "{1} \"{2}\": {3} characters missing in code page {4} - ? put in !"},
    {M::TextNotInCodePageOne, "{1} \"{2}\": {3} Zeichen fehlt in Codepage {4} - ? eingesetzt !",
     "{1} \"{2}\": {3} character missing in code page {4} - ? put in !"},
    {M::NameOriginNotInCodePage,
     "Origin aus dem Namen in {1} \"{2}\": {3} Zeichen fehlen in Codepage {4} - ? eingesetzt !",
     "origin from the name in {1} \"{2}\": {3} characters missing in code page {4} - ? put in !"},
    {M::NameOriginNotInCodePageOne,
     "Origin aus dem Namen in {1} \"{2}\": {3} Zeichen fehlt in Codepage {4} - ? eingesetzt !",
     "origin from the name in {1} \"{2}\": {3} character missing in code page {4} - ? put in !"},
    {M::UnknownLogLevels, "loglevel \"{1}\": Zeichen \"{2}\" unbekannt - es gilt {3} !",
     "loglevel \"{1}\": characters \"{2}\" unknown - {3} applies !"},
    {M::SomeLogLevelsUnknown, "loglevel \"{1}\": Zeichen \"{2}\" unbekannt - ignoriert !",
     "loglevel \"{1}\": characters \"{2}\" unknown - ignored !"},
    {M::LogIsAnotherFile, "LOG {1} ist zugleich {2} - kein Protokoll !",
     "LOG {1} is {2} as well - no log !"},
    {M::PathInDosForm, "{1} {2} - Pfad in DOS-Form, hier ein einziger Dateiname !",
     "{1} {2} - path in DOS form, a single file name here !"},
    {M::AreaFileReadAgain, "{1} waehrend des Laufs geaendert - neu gelesen (Versuch {2} von {3}) !",
     "{1} changed during the run - read again (attempt {2} of {3}) !"},
    {M::PathWithTab, "Pfad \"{1}\" mit Tabulator - so uebernommen !",
     "path \"{1}\" with a tab - taken as it stands !"},
    {M::OriginWithBlanks, "origin \"{1}\" - Rest \"{2}\" ignoriert, _ statt Leerzeichen !",
     "origin \"{1}\" - rest \"{2}\" ignored, _ for a blank !"},
    {M::PadTooWide, "PAD {1} zu gross - {2} !", "PAD {1} too wide - {2} !"},
    {M::UnknownCodePage, "codepage {1} unbekannt - 437 wird geschrieben !",
     "codepage {1} unknown - 437 is written !"},
    {M::MaxDropValue, "maxdrop {1} ist kein Prozentsatz von 0 bis 100 - keine Grenze !",
     "maxdrop {1} is no percentage from 0 to 100 - no limit !"},
    {M::UnknownAreaList,
     "arealist {1} unbekannt (zebverw, fidoconfig oder squish) - ZEBCFG wird gelesen !",
     "arealist {1} unknown (zebverw, fidoconfig or squish) - ZEBCFG is read !"},
    {M::DivisionWithoutName, "division \"{1}\" ohne Namen - ignoriert !",
     "division \"{1}\" without a name - ignored !"},
    {M::UnknownAccess, "Zugang \"{1}\" ist keine Privilegstufe von {2} - so eingetragen !",
     "access \"{1}\" is no privilege level of {2} - written as it stands !"},
    {M::AreaGroupEmpty, "areagroup ohne Buchstaben und Muster - ignoriert !",
     "areagroup without letter and pattern - ignored !"},
    {M::AreaGroupNoLetter, "areagroup \"{1}\" ist kein Gruppenbuchstabe - ignoriert !",
     "areagroup \"{1}\" is no group letter - ignored !"},
    {M::AreaGroupWithoutPattern, "areagroup \"{1}\" ohne Muster - ignoriert !",
     "areagroup \"{1}\" without a pattern - ignored !"},
    {M::LineCut, "Zeile zu lang - {1} Zeichen ab \"{2}\" ignoriert !",
     "line too long - {1} characters from \"{2}\" ignored !"},
    {M::LineCutMore, "Zeile zu lang - {1} Zeichen ab \"{2}...\" ignoriert !",
     "line too long - {1} characters from \"{2}...\" ignored !"},
    {M::ByteOrderMark, "UTF-8-Kennung (BOM) am Dateianfang uebersprungen !",
     "UTF-8 mark (BOM) at the start of the file skipped !"},
    {M::TosserTagTwice, "{1} schon in {2} Zeile {3} - die erste gilt !",
     "{1} already in {2} line {3} - the first counts !"},
    {M::TosserPathWithTab, "Pfad von {1} \"{2}\" mit Tabulator - so eingetragen !",
     "path of {1} \"{2}\" with a tab - written as it stands !"},
    {M::TosserAddressNotListed, "Adresse -p{1} von {2} fehlt in {3} - Adresse 0 !",
     "address -p{1} of {2} is not in {3} - address 0 !"},
    {M::TomlNotText, "{1} ist kein Text - uebergangen !", "{1} is no text - passed over !"},
    {M::TomlNotNumber, "{1} ist keine Zahl von {2} bis {3} - uebergangen !",
     "{1} is no number from {2} to {3} - passed over !"},
    {M::TomlTableWithout, "[[{1}]] ohne {2} - uebergangen !",
     "[[{1}]] without {2} - passed over !"},
    {M::AreaNotInCodePage, "ECHOAREA {1}: {2} Zeichen fehlen in Codepage {3} - ? eingesetzt !",
     "ECHOAREA {1}: {2} characters missing in code page {3} - ? put in !"},
    {M::AreaNotInCodePageOne, "ECHOAREA {1}: {2} Zeichen fehlt in Codepage {3} - ? eingesetzt !",
     "ECHOAREA {1}: {2} character missing in code page {3} - ? put in !"},
    {M::AreaNameTwice, "ECHOAREA {1} Area {2}: Name schon fuer {3} - erreichbar nur der erste !",
     "ECHOAREA {1} Area {2}: name already of {3} - only the first is reached !"},
    {M::AreaNameTwiceItself,
     "ECHOAREA {1} Area {2}: Name zweimal fuer diesen Bereich - erreichbar nur der erste !",
     "ECHOAREA {1} Area {2}: name twice for this area - only the first is reached !"},
    {M::LogNotWritable, "LOG {1} kann nicht geschrieben werden !", "LOG {1} cannot be written !"},
    {M::FidoNotALink, "{1} ist kein Link - der Tosser verweigert diese Datei !",
     "{1} is no link - the tosser refuses this file !"},
    {M::FidoUnknownOption, "Option {1} unbekannt - der Tosser verweigert diese Datei !",
     "option {1} unknown - the tosser refuses this file !"},
    {M::FidoOptionWithoutValue, "Option {1} ohne Wert - der Tosser verweigert diese Datei !",
     "option {1} without a value - the tosser refuses this file !"},
    {M::FidoTextAfterQuote,
     "Text hinter dem schliessenden \" von -d - der Tosser verweigert diese Datei !",
     "text behind the closing \" of -d - the tosser refuses this file !"},
    {M::FidoDescriptionUnquoted,
     "-d {1} {2} ohne Anfuehrungszeichen - der Tosser verweigert diese Datei !",
     "-d {1} {2} without quotes - the tosser refuses this file !"},
    {M::FidoIncludeWithoutName, "include ohne Dateiname - der Tosser verweigert diese Datei !",
     "include without a file name - the tosser refuses this file !"},
    {M::FidoIncludedTwice, "{1} zum zweiten Mal eingebunden - der Tosser verweigert diese Datei !",
     "{1} included a second time - the tosser refuses this file !"},
    {M::FidoTabAfter, "Tab nach {1} - der Tosser verweigert diese Datei !",
     "tab after {1} - the tosser refuses this file !"},
    {M::FidoAddressAfterArea, "Address nach der ersten Area - der Tosser verweigert diese Datei !",
     "Address after the first area - the tosser refuses this file !"},
    {M::FidoAfterElse, "{1} nach else - der Tosser verweigert diese Datei !",
     "{1} after else - the tosser refuses this file !"},
    {M::FidoSetWithoutEquals, "set ohne = - der Tosser verweigert diese Datei !",
     "set without = - the tosser refuses this file !"},
    {M::FidoAddressNotOfFile,
     "-a {1} ist keine Address dieser Datei - der Tosser verweigert diese Datei !",
     "-a {1} is no Address of this file - the tosser refuses this file !"},
    {M::FidoPathWithout, "Pfad {1} ohne {2} - der Tosser verweigert diese Datei !",
     "path {1} without {2} - the tosser refuses this file !"},
    {M::FidoAreaTwice, "Area {1} doppelt, die erste gilt - der Tosser verweigert diese Datei !",
     "area {1} twice, the first counts - the tosser refuses this file !"},
    {M::FidoEchoAreaNetmailTag,
     "EchoArea {1} mit dem Tag einer NetmailArea - der Tosser verweigert diese Datei !",
     "EchoArea {1} with the tag of a NetmailArea - the tosser refuses this file !"},
    {M::FidoMeant, "{1} - gemeint ist {2}? - der Tosser verweigert diese Datei !",
     "{1} - meant {2}? - the tosser refuses this file !"},
    {M::FidoUnknownKeyword, "Schluesselwort {1} unbekannt - der Tosser verweigert diese Datei !",
     "keyword {1} unknown - the tosser refuses this file !"},
    {M::FidoLineTooLong, "Zeile zu lang - uebergangen !", "line too long - passed over !"},
    {M::FidoNul, "NUL-Byte - Zeile dort abgeschnitten !", "NUL byte - line cut there !"},
    {M::FidoNoTag, "Area-Zeile ohne Tag - uebergangen !",
     "area line without a tag - passed over !"},
    {M::FidoCommand, "Befehl in ` ` nicht ausgefuehrt, leer eingesetzt !",
     "command in ` ` not run, put in empty !"},
    {M::FidoConditionUnread, "Bedingung ohne ==, !=, =~ oder !~ - falsch !",
     "condition without ==, !=, =~ or !~ - false !"},
    {M::FidoWithoutIf, "{1} ohne if - uebergangen !", "{1} without if - passed over !"},
    {M::FidoWithoutEndif, "if ohne endif !", "if without endif !"},
    {M::FidoInverted, "=~ und !~ wie im Tosser, umgekehrt zum Handbuch !",
     "=~ and !~ as the tosser takes them, against its manual !"},
    {M::FidoCommentChar, "CommentChar {1} nicht erlaubt - {2} bleibt !",
     "CommentChar {1} not allowed - {2} stays !"},
    {M::FidoSelfReference, "Variable {1} nennt sich selbst - alter Wert eingesetzt !",
     "variable {1} names itself - old value put in !"},
    {M::FidoNoAddress,
     "ECHOAREA {1} ohne -a und kein Address in der Fidoconfig - Adresse 0, so auch fuer alle "
     "weiteren !",
     "ECHOAREA {1} without -a and no Address in the fidoconfig - address 0, for all others too !"},
    {M::FidoPathWithoutSeparator, "ECHOAREA {1} - Pfad ohne {2} - nicht eingetragen !",
     "ECHOAREA {1} - path without {2} - not written !"},
    {M::FidoJam, "ECHOAREA {1} - JAM, fuer Maximus unlesbar - nicht eingetragen !",
     "ECHOAREA {1} - JAM, which Maximus cannot read - not written !"},
    {M::FidoUnknownBase, "ECHOAREA {1} - Typ {2} unbekannt - nicht eingetragen !",
     "ECHOAREA {1} - type {2} unknown - not written !"},
    {M::FidoAddressNotListed, "ECHOAREA {1} - Adresse {2} fehlt in {3} - erste Adresse !",
     "ECHOAREA {1} - address {2} is not in {3} - first address !"},
    {M::LossCharacter, " mit ; % NUL oder ^Z", " with ; % NUL or ^Z"},
    {M::LossLength, " zu lang fuer SILT", " too long for SILT"},
    {M::LossDot, " mit Punkt", " with a dot"},
    {M::LossBlank, " mit Leer- oder Tabzeichen", " with a blank or tab"},
    {M::MsgAreaLeftOut, "ECHOAREA {1} MsgArea {2}: {3}{4} - nicht eingetragen !",
     "ECHOAREA {1} MsgArea {2}: {3}{4} - not written !"},
    {M::MsgAreaDescriptionCut, "ECHOAREA {1} MsgArea {2}: Desc{3} - gekuerzt !",
     "ECHOAREA {1} MsgArea {2}: Desc{3} - cut !"},
    {M::MsgAreaAddressMissing,
     "ECHOAREA {1} MsgArea {2}: Adresse Nr. {3} fehlt in {4} - Origin . . !",
     "ECHOAREA {1} MsgArea {2}: address number {3} is not in {4} - Origin . . !"},
    {M::MsgAreaAddressUnreadable,
     "ECHOAREA {1} MsgArea {2}: Adresse Nr. {3} unlesbar fuer SILT - Origin . . !",
     "ECHOAREA {1} MsgArea {2}: address number {3} unreadable for SILT - Origin . . !"},
    {M::MsgAreaOriginCut, "ECHOAREA {1} MsgArea {2}: Origin{3} - gekuerzt !",
     "ECHOAREA {1} MsgArea {2}: Origin{3} - cut !"},
    {M::DivisionKeyLost, "{1} {2}: Schluessel oder ACS{3} - Bereiche ohne Division !",
     "{1} {2}: key or ACS{3} - areas without a division !"},
    {M::DivisionDescriptionCut, "{1} {2}: Beschreibung{3} - gekuerzt !",
     "{1} {2}: description{3} - cut !"},
    {M::DivisionKeyFixed,
     "division-Schluessel {1} mit . ; % NUL oder ^Z - fuer SILT _ statt dessen !",
     "division key {1} with . ; % NUL or ^Z - _ instead for SILT !"},
    {M::NgTablesUnderBlocks,
     "{1}: {2} - Tabellen von Maximus NG, format {3} schreibt Bloecke, alte Datei bleibt !",
     "{1}: {2} - tables of Maximus NG, format {3} writes blocks, the old file stays !"},
    {M::NotOurFile, "nicht von {1} (keine Zeile {2}{1})", "not by {1} (no line {2}{1})"},
    {M::UnreadBlockAt, "Zeile {1}: Block ohne {2}", "line {1}: block without {2}"},
    {M::OldFileUnreadableBare, "nicht lesbar", "unreadable"},
    {M::NgLevelWrite,
     "ECHOAREA {1} Area {2}: Schreiben ab {3} geht in NG nicht - ReadOnly fuer alle !",
     "ECHOAREA {1} Area {2}: writing from {3} on, NG cannot - ReadOnly for all !"},
    {M::NgOtherAddress,
     "ECHOAREA {1} Area {2}: Adresse Nr. {3} - NG nimmt fuer jeden Bereich die erste !",
     "ECHOAREA {1} Area {2}: address number {3} - NG takes the first for every area !"},
    {M::NgTextWithControl, "ECHOAREA {1} Area {2}: Steuerzeichen im Text - ? eingesetzt !",
     "ECHOAREA {1} Area {2}: control character in a text - ? put in !"},
    {M::NgTextWithNul,
     "ECHOAREA {1} Area {2}: Text mit NUL - ? eingesetzt, NG haette den Text dort beendet !",
     "ECHOAREA {1} Area {2}: text with NUL - ? put in, NG would have ended the text there !"},
    {M::NgRenumMaxOver,
     "ECHOAREA {1} Area {2}: renum_max {3} - NG haelt hoechstens 65535, 65535 geschrieben !",
     "ECHOAREA {1} Area {2}: renum_max {3} - NG holds 65535 at most, 65535 written !"},
    {M::NgRenumDaysOver,
     "ECHOAREA {1} Area {2}: renum_days {3} - NG haelt hoechstens 65535, 65535 geschrieben !",
     "ECHOAREA {1} Area {2}: renum_days {3} - NG holds 65535 at most, 65535 written !"},
    {M::NgRenumBothOver,
     "ECHOAREA {1} Area {2}: renum_max {3} und renum_days {4} - NG haelt hoechstens 65535, "
     "65535 geschrieben !",
     "ECHOAREA {1} Area {2}: renum_max {3} and renum_days {4} - NG holds 65535 at most, 65535 "
     "written !"},
    {M::NgPathTooLong,
     "ECHOAREA {1}: Pfad {2} Bytes lang - NG haelt hoechstens 119, kein Eintrag !",
     "ECHOAREA {1}: path {2} bytes long - NG holds 119 at most, no entry !"},
    {M::NgPathTooLongWithSysPath,
     "ECHOAREA {1}: Pfad mit sys_path {2} Bytes lang - NG haelt hoechstens 119, kein Eintrag !",
     "ECHOAREA {1}: path with sys_path {2} bytes long - NG holds 119 at most, no entry !"},
    {M::NgKeptByHand,
     "ECHOAREA {1} steht schon von Hand in der Bereichsdatei - kein zweiter Eintrag !",
     "ECHOAREA {1} is in the area file by hand already - no second entry !"},
    {M::NgNotEcho,
     "ECHOAREA {1} steht von Hand in der Bereichsdatei (Zeile {2}), ohne Echo in style: NG zeigt "
     "ihn als lokalen Bereich - geloescht schreibt TARNVEX ihn als Echo !",
     "ECHOAREA {1} is in the area file by hand (line {2}), without Echo in style: NG shows it as "
     "a local area - once deleted, TARNVEX writes it as an echo !"},
    {M::NgOwnAreaChanged, "ECHOAREA {1} von Hand geaendert - bleibt so !",
     "ECHOAREA {1} changed by hand - kept so !"},
    {M::NgHandAreaInOwnDivision,
     "Bereich {1} von Hand in der TARNVEX-Bereichsgruppe {2} - bleibt !",
     "area {1} added by hand to TARNVEX's division {2} - kept !"},
    {M::NgValueSpansLines, "Wert ueber mehrere Zeilen - NG laedt diese Datei nicht !",
     "value over several lines - NG does not load this file !"},
    {M::NgMultiLineString, "Text in \"\"\" - NG liest ihn als leeren Text !",
     "text in \"\"\" - NG reads it as an empty text !"},
    {M::NgInlineTable, "Inline-Tabelle { } - NG laedt diese Datei nicht !",
     "inline table { } - NG does not load this file !"},
    {M::NgBlocksUnderTables,
     "Block von Maximus 2 oder 3 - format {1} schreibt nur Tabellen, alte Datei bleibt !",
     "block of Maximus 2 or 3 - format {1} writes tables only, the old file stays !"},
    {M::NgLiteralString, "Literal-String ('...') - Maximus NG laedt die Bereichsdatei so nicht !",
     "literal string ('...') - Maximus NG does not load the area file so !"},
    {M::NgNotToml, "Zeile {1}: kein TOML", "line {1}: no TOML"},
    {M::NgNoAreasOf, "keine Bereiche von {1}", "no areas of {1}"},
    {M::NgDottedPrefix, "group-Praefix {1} mit Punkt - in areas.toml _ statt Punkt !",
     "group prefix {1} with a period - _ instead in areas.toml !"},
    {M::NgDottedDivisionKey, "division-Schluessel {1} mit Punkt - in areas.toml _ statt Punkt !",
     "division key {1} with a period - _ instead in areas.toml !"},
    {M::InitIn, "tarnvex --init in {1}:\n", "tarnvex --init in {1}:\n"},
    {M::InitSystemNg, "  System:        Maximus NG, {1}", "  System:        Maximus NG, {1}"},
    {M::InitSystemMaxCtl, "  System:        {1}, format {2}: {3}",
     "  System:        {1}, format {2}: {3}"},
    {M::InitSystemNone, "  System:        keine Systemdatei", "  System:        no system file"},
    {M::InitAddresses, "  Adressen:      {1} in {2}\n", "  Addresses:     {1} in {2}\n"},
    {M::InitTosserNone, "  Tosser:        keiner", "  Tosser:        none"},
    {M::InitTosserFound, "  Tosser:        {1} ({2})", "  Tosser:        {1} ({2})"},
    {M::InitPassthru, ", davon {1} Passthru", ", {1} of them passthrough"},
    {M::InitAreaList, "  Bereichsliste: {1}, {2}", "  Area list:     {1}, {2}"},
    {M::InitAreaListOfTosser, "  Bereichsliste: die Bereiche des Tossers",
     "  Area list:     the tosser's areas"},
    {M::InitAreaListNone, "  Bereichsliste: keine", "  Area list:     none"},
    {M::InitGroups, "  Gruppen:       {1}:", "  Groups:        {1}:"},
    {M::InitEcholist, "  Echoliste:     {1}\n", "  Echolist:      {1}\n"},
    {M::InitWritten, "{1} geschrieben. ", "{1} written. "},
    {M::InitLookAt, "Bitte ansehen:\n", "Please look at:\n"},
    {M::InitMissingLine, "  FEHLT: {1}\n", "  MISSING: {1}\n"},
    {M::InitCheckGroups,
     "  - die group-Zeilen: Zugang {1} fuer jede Gruppe, Optionen wie r/o, pub, Origin\n",
     "  - the group lines: access {1} for every group, options such as r/o, pub, Origin\n"},
    {M::InitCheckInclude, "  - {1}: \"Include ECHOS.CTL\" eintragen\n",
     "  - {1}: add \"Include ECHOS.CTL\"\n"},
    {M::InitCheckAreaGroups, "  - die areagroup-Zeilen: welche Bereiche welche Gruppe\n",
     "  - the areagroup lines: which areas go to which group\n"},
    {M::InitThen, "Dann im Ordner {1}: tarnvex -n (Probelauf), tarnvex\n",
     "Then in the folder {1}: tarnvex -n (dry run), tarnvex\n"},
    {M::InitDryRun, "\nProbelauf, nichts geschrieben. {1} waere:\n\n",
     "\nDry run, nothing written. {1} would be:\n\n"},
    {M::InitDropIn,
     "Lauf bei jeder Aenderung des Tossers: systemctl edit tarnvex.path, "
     "darin\n[Path]\nPathChanged=\n{1}und systemctl edit tarnvex.service, "
     "darin\n[Service]\nWorkingDirectory={2}\ndann systemctl enable --now tarnvex.path\n",
     "A run at every change of the tosser's files: systemctl edit tarnvex.path, in "
     "it\n[Path]\nPathChanged=\n{1}and systemctl edit tarnvex.service, in "
     "it\n[Service]\nWorkingDirectory={2}\nthen systemctl enable --now tarnvex.path\n"},
    {M::InitNoSystem,
     "keine Systemdatei (MAX.CTL oder config/maximus.toml) - der Lauf endet mit Fehler 5",
     "no system file (MAX.CTL or config/maximus.toml) - the run ends with error 5"},
    {M::InitNoAddressNg,
     "keine Adresse in {1} - eine [[address]]-Tabelle (zone, net, node, point) eintragen, sonst "
     "Fehler 6",
     "no address in {1} - add an [[address]] table (zone, net, node, point), else error 6"},
    {M::InitNoAddress, "keine Adresse in {1} - eine address-Zeile eintragen, sonst Fehler 6",
     "no address in {1} - add an address line, else error 6"},
    {M::InitNoTosser,
     "kein Tosser (SQUISH.CFG, squish.cfg, fidoconfig) - ohne ihn Fehler 4 beim ersten Bereich",
     "no tosser (SQUISH.CFG, squish.cfg, fidoconfig) - without one, error 4 at the first area"},
    {M::InitTosserUnreadable, "{1} nicht lesbar ({2}) - der Lauf endet mit Fehler 4",
     "{1} unreadable ({2}) - the run ends with error 4"},
    {M::InitNoAreaList, "keine Bereichsliste (ZEBVERW.CFG oder Tosser) - Fehler 2",
     "no area list (ZEBVERW.CFG or tosser) - error 2"},
    {M::InitGroupsByPrefix, "nach Tag-Praefix (je Praefix, das mindestens {1} Bereiche teilen)",
     "by tag prefix (one per prefix that {1} areas or more share)"},
    {M::InitGroupsByZone, "nach Zone des Uplinks", "by the uplink's zone"},
    {M::InitGroupsAll, "eine fuer alle (weder Praefix noch Zone trennt sie)",
     "one for all (neither prefix nor zone tells them apart)"},
    {M::InitZone, "Zone {1}", "zone {1}"},
    {M::InitHeadWritten,
     "TARNVEX.CFG, geschrieben von tarnvex --init: ueber jeder Zeile ihre Herkunft.",
     "TARNVEX.CFG, written by tarnvex --init: above every line where it came from."},
    {M::InitHeadComments,
     "Jede Zeile, deren erstes Wort kein Schluesselwort ist, ist ein Kommentar.",
     "Every line whose first word is no key is a comment."},
    {M::InitHeadPaths, "Pfade gelten ab dem Ordner, in dem tarnvex laeuft: diesem hier.",
     "Paths count from the folder tarnvex runs in: this one."},
    {M::InitMissing, "FEHLT: {1}", "MISSING: {1}"},
    {M::InitNgFound, "Maximus NG: {1} gefunden", "Maximus NG: {1} found"},
    {M::InitNgFolder,
     "sein Systemordner; Name, Adressen und Zugaenge aus dessen TOML-Dateien, die Bereichsdatei "
     "config/areas/msg/areas.toml darunter",
     "its system folder; name, addresses and access levels from its TOML files, the area file "
     "config/areas/msg/areas.toml below it"},
    {M::InitMaxCtlFound, "{1} gefunden: {2}", "{1} found: {2}"},
    {M::InitOneAddress, "{1} Adresse", "{1} address"},
    {M::InitAddressCount, "{1} Adressen", "{1} addresses"},
    {M::InitName, ", Name {1}", ", name {1}"},
    {M::InitSystemFile, "die Systemdatei von Maximus", "the system file of Maximus"},
    {M::InitAreaFileIncluded, "die Bereichsdatei, die {1} schon einbindet",
     "the area file, which {1} includes already"},
    {M::InitAreaFileToInclude,
     "die Bereichsdatei: in {1} \"Include ECHOS.CTL\" eintragen, dann mit silt uebersetzen",
     "the area file: add \"Include ECHOS.CTL\" to {1}, then compile with silt"},
    {M::InitAreaFile, "die Bereichsdatei", "the area file"},
    {M::InitAreaListFound, "Bereichsliste: {1} gefunden, {2}", "area list: {1} found, {2}"},
    {M::InitAreaListTosser, "Bereichsliste: kein ZEBVERW.CFG, also die Bereiche des Tossers",
     "area list: no ZEBVERW.CFG, so the tosser's areas"},
    {M::InitGroupsComment, "Gruppen der Bereiche ohne eigene, {1}; die erste passende Zeile gilt",
     "groups of the areas without one of their own, {1}; the first line that matches counts"},
    {M::InitEcholists, "Beschreibungen aus den Echolisten neben {1} (die erste mit dem Tag gilt)",
     "descriptions from the echolists beside {1} (the first with the tag counts)"},
    {M::InitGroupOfList, "Gruppe {1} in {2}", "group {1} in {2}"},
    {M::InitAreaGroupAbove, "areagroup oben", "areagroup above"},
    {M::InitGroupSyntax,
     "group GRUPPE ZUGANG PRAEFIX [Optionen]: ein Block je Bereich der Gruppe, Nummern PRAEFIX1, "
     "PRAEFIX2, ...",
     "group GROUP ACCESS PREFIX [options]: one block per area of the group, numbers PREFIX1, "
     "PREFIX2, ..."},
    {M::InitLog, "das Laufprotokoll", "the run log"},
    {M::InitMaxDrop,
     "die alte Bereichsdatei bleibt, wenn ein Lauf mehr als 20 % ihrer Bereiche entfernen wuerde",
     "the old area file stays where a run would remove more than 20 % of its areas"},
    {M::InitLanguage, "die Sprache der Konsole", "the console's language"},
    {M::InitNoIncludeHas, "keine von {1} eingebundene Datei hat {2}-Bloecke",
     "no file that {1} includes has {2} blocks"},
    {M::InitIncludeHas, "{1} bindet {2} ein, das {3}-Bloecke hat",
     "{1} includes {2}, which has {3} blocks"},
    {M::InitFoundInFolder, "im Ordner gefunden", "found in the folder"},
    {M::InitFidoconfigVariable, "Umgebungsvariable FIDOCONFIG", "environment variable FIDOCONFIG"},
    {M::InitWhereHuskyLooks, "wo Husky sucht", "where Husky looks"},
};

// Counted from the initialiser, so a new entry widens the order check and the range between
// CatalogueBegin and CatalogueEnd without another edit. The division works because kCatalogue is a
// real array here; on a pointer to its first entry, sizeof would give the size of the pointer
// instead.
constexpr std::size_t kMessages = sizeof kCatalogue / sizeof kCatalogue[0];

// Each message at its own place, so that finding one is an index.
constexpr bool InOrder() {
    // The compiler runs this loop for the assertion below, so the check costs nothing when the
    // program starts. It stops at the first entry out of place, and everything before that entry
    // is then known to be right.
    for (std::size_t i = 0; i < kMessages; ++i) {
        // The cast gives the enumerator's number. ErrorConfigNotFound is 0 and stands at 0,
        // ErrorAreaListNotFound is 1 and stands at 1. Were a new enumerator put between them
        // without an entry here, ErrorAreaListNotFound would become 2 but still stand at 1, and 2
        // != 1 ends the check with false.
        if (static_cast<std::size_t>(kCatalogue[i].message) != i) return false;
    }
    // Reached only when each entry has matched its place. The numbers in the table are then 0 up
    // to kMessages - 1, each exactly once, so a message listed twice cannot get this far either.
    return true;
}
// Pattern relies on this: with two entries swapped, it would show the text of one message for the
// other and nothing at run time would notice. A new message therefore goes to the same place in
// the enumeration and in the table, in one change. The check compares numbers only; that the slots
// of the two languages agree is up to whoever edits the texts.
static_assert(InOrder(), "the catalogue lists the messages in their order");

}  // namespace

// With CatalogueEnd, a half-open range over the whole table for callers that walk all entries and
// not just look one up. Entries come in message order, so the distance of an entry from the
// beginning is the number of its message.
const MessageTexts* CatalogueBegin() {
    // Points into static storage: it stays valid as long as the program runs, and the caller
    // neither frees it nor writes through it.
    return kCatalogue;
}

// The end of the range that CatalogueBegin opens. Subtracting the two pointers gives kMessages,
// the number of entries.
const MessageTexts* CatalogueEnd() {
    // One past the last entry: a place to compare with, never to read from. The last entry itself
    // is at kMessages - 1.
    return kCatalogue + kMessages;
}

// The raw text of a message, with its slots still in it: for Areas in English it gives "{1}
// areas", which a caller would normally have filled by Say or AppendSaid. The view leads to
// constant text, so it can be kept without a copy.
std::string_view Pattern(Language language, Message message) {
    // The message's number is the index, without a search and without a range check. The message
    // must therefore have an entry, that is, its number must lie below kMessages; a number cast
    // from elsewhere has to be checked before it comes here. A reference is enough, since the
    // entry never moves or changes.
    const MessageTexts& texts = kCatalogue[static_cast<std::size_t>(message)];
    // English must be asked for; whatever else the language holds gives German, the same language
    // a Console speaks until it is told another. A third language would need a text of its own in
    // each entry and a case here, or it would silently come out as German.
    return language == Language::English ? texts.english : texts.deutsch;
}

namespace {

// `pattern` with each "{N}" replaced by values[N-1]; a slot without a value stays as it stands.
template <typename Value>
void AppendFilled(std::string& out, std::string_view pattern, const Value* values,
                  std::size_t count) {
    // `out` takes the finished text while `pattern` shrinks to what is still to be read. Each pass
    // settles one opening brace and removes at least that brace, so the loop ends. With the values
    // A and B, "{1} {2} echomail area generator" goes so: the first pass appends A and leaves "
    // {2} echomail area generator"; the second appends a blank and B and leaves " echomail area
    // generator"; the third finds no brace and stops.
    for (;;) {
        // Only the pattern is searched, never what has been put in. A value that itself contains
        // "{2}", such as a tag or a path from a configuration file, thus appears as it is and
        // cannot pull in another value. Filling the slots by repeated replacement in `out` would
        // lose this.
        const std::size_t open = pattern.find('{');
        // Leaves the loop and not the function, because the rest of the pattern is still to be
        // appended. Usage has no brace at all: its first search ends here, and the whole help text
        // goes out in one piece.
        if (open == std::string_view::npos) break;
        // A slot is exactly three characters: a brace, one digit from 1 to 9, a brace. The length
        // comes first because the later terms read up to two characters behind the opening brace:
        // "{1}" passes with 0 + 2 < 3, while a pattern that breaks off as "{1" fails with 2 < 2
        // and is not read past its end. "{0}" and "{10}" are no slots, so a message can take nine
        // values at most.
        const bool slot = open + 2 < pattern.size() && pattern[open + 1] >= '1' &&
                          pattern[open + 1] <= '9' && pattern[open + 2] == '}';
        // Slots count from 1, values from 0: "{1}" gives index 0 and "{9}" index 8. The 0 given
        // for a brace that opens no slot is not an index to use; the next test looks at `slot`
        // first.
        const std::size_t number = slot ? static_cast<std::size_t>(pattern[open + 1] - '1') : 0;
        // Two cases keep their brace: text that is no slot, like the "{ }" in the message on
        // inline tables, and a slot for which the caller gave no value. With one value, "{2}" has
        // index 1, and 1 >= 1 leaves it standing, visible in the output. The same test keeps
        // values[number] within the array, also when there are no values at all.
        if (!slot || number >= count) {
            // Copies up to and including the brace and no further, since a real slot may begin
            // right behind it. In "{{1}" the first brace is followed by another brace and stays as
            // text; the next pass then finds "{1}" and fills it.
            out += pattern.substr(0, open + 1);
            // The brace has to go from the pattern too, or the next search would find it again and
            // the loop would never end. What followed it remains to be read: of an unfilled "{2}"
            // the "2}" is left, which a later append copies, so that the slot comes out complete.
            pattern.remove_prefix(open + 1);
            // Skips the insertion below, which is for slots with a value only; falling through
            // would put in the first value or read behind the last.
            continue;
        }
        // The text before the slot, this time without the brace: the slot is replaced as a whole.
        // Where the slot comes first, as in "{1} areas", this appends nothing.
        out += pattern.substr(0, open);
        // Value is std::string_view or std::string, and either is appended by its length, without
        // a temporary copy. An empty value simply closes the gap. The counted warnings make use of
        // slots that touch, as in "first {2}{3}": when the third value is empty, no stray blank is
        // left behind the second. The same value may also be used by more than one slot, because
        // taking it does not consume it.
        out += values[number];
        // Three characters are the opening brace, the digit and the closing brace. The slot test
        // has made sure that all of them are there, so the view is never shortened by more than it
        // holds.
        pattern.remove_prefix(open + 3);
    }
    // What stands behind the last brace, or the whole pattern when it has none. It is empty when
    // the pattern ends in a slot, as "{1} line {2}: {3}" does, and then nothing is added.
    out += pattern;
}

}  // namespace

// Appends the filled text to `out` and leaves what is there already, so that a longer line can be
// put together from several messages in one string. The values are views and are read during the
// call only. None of them may point into `out` itself: growing that string can move its
// characters, and the view would then lead to memory given back.
void AppendSaid(std::string& out, Language language, Message message,
                std::initializer_list<std::string_view> values) {
    // The place in the list decides the slot: the first value goes to {1}, the second to {2}. An
    // empty list has size 0, so each slot in the text would stay as it stands; it is meant for
    // messages without slots, such as ReasonPassthru.
    AppendFilled(out, Pattern(language, message), values.begin(), values.size());
}

// The same for values that are kept as strings of their own, for instance because the text is made
// later than the values. Both overloads fill through the one template, so a message reads the same
// whichever way its values come.
void AppendSaid(std::string& out, Language language, Message message,
                const std::vector<std::string>& values) {
    // Here Value is std::string, and the strings are read where they are instead of first being
    // gathered into a list of views. For an empty vector data() may be null, which does no harm:
    // with a count of 0 AppendFilled never reads through the pointer.
    AppendFilled(out, Pattern(language, message), values.data(), values.size());
}

// The message as a new string. Say(Language::English, Message::Areas, {"12"}) gives "12 areas",
// and with Language::Deutsch "12 Bereiche". Numbers have to be turned into text by the caller, who
// also picks OneArea for a single area, since nothing here looks at what a value says.
std::string Say(Language language, Message message,
                std::initializer_list<std::string_view> values) {
    // Begins empty, so the result holds this message and nothing else. A caller that already has a
    // string to extend saves this one by using AppendSaid.
    std::string text;
    // `values` is still a list of views here, which selects the overload for lists; the characters
    // are copied once, into `text`. The result owns them, so it may outlive the values it was made
    // from.
    AppendSaid(text, language, message, values);
    return text;
}

std::string Say(Language language, Message message, const std::vector<std::string>& values) {
    std::string text;
    // The vector selects the overload for vectors. It is passed by reference throughout, so
    // neither the vector nor its strings are copied on the way to the slots.
    AppendSaid(text, language, message, values);
    return text;
}

// Appends the title to `out` and adds no line end, so the caller decides what stands before and
// behind it. Only the words after name and version depend on the language.
void AppendProgramTitle(std::string& out, Language language) {
    // The order matters: the name fills {1} and the version {2}. Both patterns begin with "{1} {2}
    // ", so the title starts with the same characters in either language; changing that in one of
    // them would change the start of the line for anything that compares it.
    AppendSaid(out, language, Message::ProgramTitle, {kProgramName, kProgramVersion});
}

// For a message kept together with its values but without a language: the language is chosen only
// now, when the text is shown. Something noted before the configuration has set the language can
// in this way still be told in the right one.
std::string Say(Language language, const Said& said) {
    // `said` is only read, so the same one can be rendered again, also in the other language. Its
    // values follow the rule of all the calls above: the first is for {1}, and a slot that has
    // none stays visible.
    return Say(language, said.message, said.values);
}

}  // namespace tarnvex
