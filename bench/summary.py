"""Prints the table of bench/run.sh from the benchmarks' JSON files."""
import json
import pathlib
import sys

folder = pathlib.Path(sys.argv[1])
runs = {}
singles = {}
for path in folder.glob("*.json"):
    for entry in json.loads(path.read_text())["benchmarks"]:
        name = entry["run_name"].split("/")[0]
        if entry.get("aggregate_name") == "median":
            runs[name] = entry
        elif entry.get("run_type") == "iteration":
            # A first-of-session row run as the program's first session ever
            # stands apart from the same row after an earlier session.
            if entry.get("earlier_session") == 0:
                name += "_FirstEver"
            singles.setdefault(name, []).append(entry)
# A measure taken once per program run (the first of a session): the median
# of its runs.
for name, entries in singles.items():
    if name not in runs:
        runs[name] = sorted(entries, key=lambda entry: entry["real_time"])[len(entries) // 2]


def ms(name, counter=None):
    entry = runs.get(name)
    if not entry:
        return None
    return entry[counter] if counter else entry["real_time"]


# An abook row's second line: abook's time less its one-row run's (its
# process's start and end), the work on the rows alone.
WORK = "  against abook's work alone (start and end out)"

# measure, ours, peer or target (ms), peer label, goal for the ratio
rows = [
    ("open full book to painted list, warm (from launch)", ms("BM_ProgramOpenToPaintWarm"), None, "-", None),
    ("open full book to painted list, warm (from open)", ms("BM_ProgramOpenToPaintWarm", "from_open_ms"), 30, "target", 1),
    ("open full book to painted list, cold (from launch)", ms("BM_ProgramOpenToPaintCold"), None, "-", None),
    ("open full book to painted list, cold (from open)", ms("BM_ProgramOpenToPaintCold", "from_open_ms"), 60, "target", 1),
    ("start-up to the window painted, taking input, no book", ms("BM_ProgramStartToUsableWindow"), 250, "target", 1),
    ("re-sort list by three keys, painted", ms("BM_ListResortByThreeKeys"), 10, "target", 1),
    ("add 2,002 records via database object", ms("BM_ImportThroughDatabase"), ms("BM_AbookImport"), "abook", None),
    (WORK, ms("BM_ImportThroughDatabase"), ms("BM_AbookImport", "work_ms"), "work", None),
    ("  (target)", ms("BM_ImportThroughDatabase"), 40, "target", 1),
    ("import 2,002-row CSV file (reader, loop, one commit)", ms("BM_ImportCsvFile"), ms("BM_AbookImport"), "abook", None),
    (WORK, ms("BM_ImportCsvFile"), ms("BM_AbookImport", "work_ms"), "work", None),
    ("merge a 2,002-address book into an empty one", ms("BM_MergeBooks"), ms("BM_ImportCsvFile"), "csv import", 2),
    ("import 2,002-row CSV into an open book window", ms("BM_ImportCsvIntoOpenWindow"), ms("BM_AbookImport"), "abook", None),
    (WORK, ms("BM_ImportCsvIntoOpenWindow"), ms("BM_AbookImport", "work_ms"), "work", 3),
    ("Export command, comma-delimited, every field", ms("BM_ExportCommand"), ms("BM_AbookExport"), "abook", None),
    (WORK, ms("BM_ExportCommand"), ms("BM_AbookExport", "work_ms"), "work", 1.5),
    ("  against abook's own CSV (five fields, notes cut)", ms("BM_ExportCommand"), ms("BM_AbookExportFiveFields"), "abook", None),
    (WORK, ms("BM_ExportCommand"), ms("BM_AbookExportFiveFields", "work_ms"), "work", None),
    ("Find dialog: name typed, 2nd letter to every result", ms("BM_FindDialogTypedToEveryResult"), 200, "target", 1),
    ("Search and Replace pass over the full book", ms("BM_ReplaceWordAcrossFullBook"), 100, "target", 1),
    ("backup of the full book", ms("BM_BackupFullBook"), ms("BM_GzipFullBook"), "gzip -6", None),
    ("restore of the full book", ms("BM_RestoreFullBook"), ms("BM_GunzipFullBook"), "gunzip", None),
    ("Call Log command to painted list, 2,002 calls", ms("BM_CallLogCommandToPaintedList"), 50, "target", 1),
    ("add a call to a full call log", ms("BM_AddCallToAFullLog"), 10, "target", 1),
    ("Group Setup > Delete, a group of 2,000 members", ms("BM_DeleteGroupOf2000Members"), 200, "target", 1),
    ("one edit's reminder sync, 4,002 events pushed", ms("BM_OneEditSync"), 20, "target", 1),
    ("Updating Event Reminder push of 2,002 addresses", ms("BM_UpdatingEventReminderPush"), 3000, "target", 1),
    ("  the same, addresses new to the reminders (Import, Paste)", ms("BM_PushOfNewAddresses"), 3000, "target", 1),
    ("  the same, from the main window (its idle updates live)", ms("BM_UpdatingEventReminderFromWindow"), 3000, "target", 1),
    ("Tab out of an in-place change to the row, reminders on", ms("BM_TabOutToRowPaintedRemindersOn"), 15, "target", 1),
    ("  the same, reminders off", ms("BM_TabOutToRowPaintedRemindersOff"), 15, "target", 1),
    ("print preview of full book, command to first page", ms("BM_PrintPreviewToFirstPage"), 200, "target", 1),
    ("  first of a session after an earlier one, wizard shown", ms("BM_FirstPrintPreviewOfSession"), 200, "target", 1),
    ("  the same, the program's first session ever", ms("BM_FirstPrintPreviewOfSession_FirstEver"), None, "-", None),
    ("print full book as address report to PDF", ms("BM_PrintReportToPdf"), None, "-", None),
    ("Print command to the wizard's first page painted", ms("BM_PrintCommandToWizardPainted"), 150, "target", 1),
    ("  the same, first Print of a session", ms("BM_FirstPrintCommandOfSession"), 150, "target", 1),
    ("  its process's processor time, first Print Preview", ms("BM_FirstPrintPreviewOfSession", "cpu_ms"), None, "-", None),
    ("  its process's processor time, first Print", ms("BM_FirstPrintCommandOfSession", "cpu_ms"), None, "-", None),
    ("wizard's Finish to first preview page, full book", ms("BM_FinishToFirstPreviewPage"), 300, "target", 1),
]
print(f"{'measure':55} {'ours':>10} {'peer/target':>14} {'ratio':>7} {'goal':>6}")
for label, ours, peer, kind, goal in rows:
    if ours is None:
        print(f"{label:55} {'n/a':>10}")
        continue
    if peer is None:
        print(f"{label:55} {ours:>8.1f}ms")
        continue
    ratio = ours / peer
    verdict = "" if goal is None else (f"<{goal:g}x " + ("ok" if ratio < goal else "MISSED"))
    print(f"{label:55} {ours:>8.1f}ms {peer:>8.1f}ms {kind[0]} {ratio:>6.2f}x {verdict}")
ours_size = ms("BM_ImportThroughDatabase", "file_bytes")
peer_size = ms("BM_AbookImport", "file_bytes")
if ours_size and peer_size:
    print(f"{'book file size, same data (KB)':55} {ours_size / 1024:>8.0f}KB {peer_size / 1024:>8.0f}KB a {ours_size / peer_size:>6.2f}x")
for label, peer in (("export file size, every field (KB)", "BM_AbookExport"),
                    ("  abook's own CSV (KB)", "BM_AbookExportFiveFields")):
    ours_size = ms("BM_ExportCommand", "file_bytes")
    peer_size = ms(peer, "file_bytes")
    if ours_size and peer_size:
        print(f"{label:55} {ours_size / 1024:>8.0f}KB {peer_size / 1024:>8.0f}KB a {ours_size / peer_size:>6.2f}x")
print("peers (a abook, g gzip, c our own CSV import) ran in the same run as ours, interleaved; t: target;")
print("w: abook's work alone, its run of one row (start and end) taken from each run of all rows")
for name in ("BM_AbookImport", "BM_AbookExport", "BM_AbookExportFiveFields"):
    start_end = ms(name, "start_end_ms")
    if start_end:
        print(f"{'  abook start and end (one row), ' + name[8:].lower():55} {start_end:>8.1f}ms")
report = runs.get("BM_PrintReportToPdf")
if report:
    print(f"{'  pages at 300 dpi, in preview; last/first ten pages':55} {report['pages']:>8.0f}   "
          f"{report.get('preview_pages', 0):>8.0f}   {report['last_over_first']:>6.2f}x (target 1.5x)")
    print(f"{'  record blocks measured / records':55} {report['measured']:>8.0f}   {report['records']:>8.0f}")
print(f"load average before: {sys.argv[2]}   after: {sys.argv[3]}")
