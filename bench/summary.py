"""Prints the table of bench/run.sh from the benchmarks' JSON files."""
import json
import pathlib
import sys

folder = pathlib.Path(sys.argv[1])
runs = {}
for path in folder.glob("*.json"):
    for entry in json.loads(path.read_text())["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            runs[entry["run_name"].split("/")[0]] = entry


def ms(name, counter=None):
    entry = runs.get(name)
    if not entry:
        return None
    return entry[counter] if counter else entry["real_time"]


# measure, ours, peer (benchmark name) or target (number), peer label
rows = [
    ("open full book to painted list, warm (from launch)", ms("BM_ProgramOpenToPaintWarm"), None, "-"),
    ("open full book to painted list, warm (from open)", ms("BM_ProgramOpenToPaintWarm", "from_open_ms"), 30, "target"),
    ("open full book to painted list, cold (from launch)", ms("BM_ProgramOpenToPaintCold"), None, "-"),
    ("open full book to painted list, cold (from open)", ms("BM_ProgramOpenToPaintCold", "from_open_ms"), 60, "target"),
    ("start-up to usable window, no book", ms("BM_ProgramStartToUsableWindow"), 250, "target"),
    ("re-sort list by three keys, painted", ms("BM_ListResortByThreeKeys"), 10, "target"),
    ("add 2,002 records via database object", ms("BM_ImportThroughDatabase"), ms("BM_AbookImport"), "abook"),
    ("  (target)", ms("BM_ImportThroughDatabase"), 40, "target"),
    ("import 2,002-row CSV file (reader, loop, one commit)", ms("BM_ImportCsvFile"), ms("BM_AbookImport"), "abook"),
    ("walk full book, write CSV", ms("BM_ExportCsv"), ms("BM_AbookExport"), "abook"),
    ("print preview of full book, command to first page", ms("BM_PrintPreviewToFirstPage"), 200, "target"),
    ("print full book as address report to PDF", ms("BM_PrintReportToPdf"), None, "-"),
]
print(f"{'measure':55} {'ours':>10} {'peer/target':>12} {'ratio':>7}")
for label, ours, peer, kind in rows:
    if ours is None:
        print(f"{label:55} {'n/a':>10}")
        continue
    if peer is None:
        print(f"{label:55} {ours:>8.1f}ms {'':>12}")
        continue
    print(f"{label:55} {ours:>8.1f}ms {peer:>8.1f}ms {kind[0]} {ours / peer:>6.2f}x")
ours_size = ms("BM_ImportThroughDatabase", "file_bytes")
peer_size = ms("BM_AbookImport", "file_bytes")
if ours_size and peer_size:
    print(f"{'book file size, same data (KB)':55} {ours_size / 1024:>8.0f}KB {peer_size / 1024:>8.0f}KB a {ours_size / peer_size:>6.2f}x")
report = runs.get("BM_PrintReportToPdf")
if report:
    print(f"{'  pages; last ten pages over first ten (target 1.5x)':55} {report['pages']:>8.0f}   "
          f"{report['last_over_first']:>8.2f}x")
    print(f"{'  record blocks measured / records':55} {report['measured']:>8.0f}   {report['records']:>8.0f}")
print(f"load average before: {sys.argv[2]}   after: {sys.argv[3]}")
