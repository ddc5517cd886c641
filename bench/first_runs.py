"""Prints one line for a repetition of the first Print Preview and the first
Print of a session (bench/run.sh ... first): each row's time and its
process's processor time, with the load average as the runs began."""
import json
import pathlib
import sys

load = sys.argv[1]
parts = []
for path in sys.argv[2:]:
    for entry in json.loads(pathlib.Path(path).read_text())["benchmarks"]:
        name = entry["run_name"].split("/")[0].removeprefix("BM_")
        if "earlier_session" in entry:
            name += " after an earlier session" if entry["earlier_session"] else " of the first session"
        if "error_occurred" in entry:
            parts.append(f"{name} failed: {entry.get('error_message', '')}")
        else:
            parts.append(f"{name} {entry['real_time']:.0f} ms (cpu {entry.get('cpu_ms', 0):.0f} ms)")
print(f"load {load}: " + "; ".join(parts))
