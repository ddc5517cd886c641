#!/usr/bin/python3
"""Runs the letters helper headless with a private LibreOffice profile: the
steps the program takes (start, front, open-document, attach-data,
open-merge), then a merge of the form letter over a three-address data file
into a PDF, one page a letter, each of whose lines must be the form letter's
line filled from the right columns of its own address; then a start ended
by SIGTERM (the program's Cancel) must end the office it started. Skips
(status 77) only when LibreOffice Writer or python3-uno is not installed.

    LettersHelperTest.py HELPER
"""

import importlib.util
import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time

SKIP = 77
STEP_SECONDS = 240
POLL_SECONDS = 0.2
# The helper's exit status when its start started the office itself.
STARTED_OFFICE = 8
# Kelvor's letters data file as its export writes it: quoted headings, quoted
# values with their quotes doubled, commas, CR LF, UTF-8; a note's line
# breaks as two carriage returns.
HEADINGS = ("First_Name", "Middle_Initial", "Last_Name", "Title", "Job_Title", "Organization", "Primary_Address",
            "Address_2", "City", "State_or_Prov", "Postal_Code", "Country", "Exp_Note", "Sec_Addr_1")
# Quotes, commas and note line breaks before the columns the letter shows,
# and within them.
ADDRESSES = (
    ("Ada", "", "Quillfeather", "", "", "Acme \"Best\", Inc.", "Suite \"B\", 1 Elm St", "", "Springfield", "IL",
     "62701", "", "one\r\rtwo \"2\"", "x"),
    ("Bruno", "", "\u00d8stergaard", "", "", "\"", "2 Oak Ave", "", "Portland", "OR", "97201", "", "", ""),
    ("Cleo", "", "Marchbanks", "", "", "", "3 Pine Rd", "", "Austin", "TX", "73301", "", "a,\"b\"", "y"),
)


def quoted(value):
    return '"%s"' % value.replace('"', '""')


def line(values):
    return ",".join(quoted(v) for v in values) + "\r\n"


def letter_lines(helper, address):
    """The lines the helper's form letter shows for the address."""
    spec = importlib.util.spec_from_file_location("kelvor_letters", helper)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    values = dict(zip(HEADINGS, address))
    lines = ("".join(values.get(column, "") + after for column, after in parts) for parts in module.LETTER_LINES)
    return [text.strip() for text in lines if text.strip()]


def merged_letters(pdf):
    """The text lines of each page of the PDF, blank lines left out."""
    text = subprocess.run(["pdftotext", pdf, "-"], capture_output=True, timeout=60).stdout.decode("utf-8")
    pages = text.split("\f")
    return [[l.strip() for l in page.splitlines() if l.strip()] for page in pages if page.strip()]


def offices_on(pipe):
    """The ids of the processes that listen on the pipe (its name is this
    test's own)."""
    found = subprocess.run(["pgrep", "-f", "pipe,name=%s;" % pipe], capture_output=True, timeout=60)
    return [int(pid) for pid in found.stdout.split()]


def office_running(pipe):
    return bool(offices_on(pipe))


def wait_until(condition, seconds):
    deadline = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > deadline:
            return False
        time.sleep(POLL_SECONDS)
    return True


def cancelled_start_ends_its_office(helper, work):
    """A start ended by SIGTERM while its office starts leaves no office."""
    pipe = "kelvor-letters-cancel-%d" % os.getpid()
    start = subprocess.Popen([sys.executable, helper, "--pipe", pipe, "--headless", "--profile",
                              "file://" + os.path.join(work, "cancel-profile"), "start"])
    if not wait_until(lambda: office_running(pipe) or start.poll() is not None, STEP_SECONDS):
        start.kill()
        return ["the start never began an office"]
    start.send_signal(signal.SIGTERM)
    start.wait(timeout=STEP_SECONDS)
    if not wait_until(lambda: not office_running(pipe), STEP_SECONDS):
        for pid in offices_on(pipe):
            os.kill(pid, signal.SIGKILL)
        return ["an office kept running after its start was ended"]
    return []


def installed():
    try:
        import uno  # noqa: F401
    except ImportError:
        return False
    return shutil.which("soffice") is not None or os.access("/usr/lib/libreoffice/program/soffice", os.X_OK)


def main(helper):
    if not installed():
        print("SKIPPED: LibreOffice Writer or python3-uno is not installed (scripts/install-deps.sh installs them)")
        return SKIP
    work = tempfile.mkdtemp(prefix="kelvor-letters-test-")
    base = [sys.executable, helper, "--pipe", "kelvor-letters-test-%d" % os.getpid(), "--headless", "--profile",
            "file://" + os.path.join(work, "profile")]
    data = os.path.join(work, "ABPRLTR.MMF")
    letter = os.path.join(work, "MMF.odt")
    out = os.path.join(work, "letters.pdf")
    failures = []

    def step(*args):
        done = subprocess.run(base + list(args), timeout=STEP_SECONDS)
        # The first start starts the office itself, and says so.
        wanted = STARTED_OFFICE if args[0] == "start" else 0
        if done.returncode != wanted:
            failures.append("%s ended with %d" % (" ".join(args[:1]), done.returncode))

    try:
        with open(data, "w", encoding="utf-8", newline="") as f:
            f.write(line(HEADINGS) + "".join(line(a) for a in ADDRESSES))
        for args in (("check",), ("start",), ("front",), ("open-document", letter), ("attach-data", letter, data),
                     ("open-merge", letter), ("merge-pdf", letter, data, out)):
            step(*args)
        if failures:
            print("\n".join(failures))
            return 1
        letters = merged_letters(out)
        if len(letters) != len(ADDRESSES):
            failures.append("%d letters were merged for %d addresses" % (len(letters), len(ADDRESSES)))
        for address, merged in zip(ADDRESSES, letters):
            expected = letter_lines(helper, address)
            if merged != expected:
                failures.append("the letter to %s reads %r, not %r" % (address[0], merged, expected))
        failures += cancelled_start_ends_its_office(helper, work)
        for path in (letter, out, os.path.join(work, "ABPRLTR.odb")):
            mode = stat.S_IMODE(os.stat(path).st_mode)
            if mode != 0o600:
                failures.append("%s has mode %o" % (os.path.basename(path), mode))
        print("\n".join(failures) or "the three letters were merged, each line from its own address")
        return 1 if failures else 0
    finally:
        subprocess.run(base + ["quit"], timeout=STEP_SECONDS)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
