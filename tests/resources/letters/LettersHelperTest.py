#!/usr/bin/python3
"""Runs the letters helper headless with a private LibreOffice profile: the
steps the program takes (start, front, open-document, attach-data,
open-merge), then a merge of the form letter over a three-address data file
into a PDF whose text must name the three addresses. Skips (status 77) only
when LibreOffice Writer or python3-uno is not installed.

    LettersHelperTest.py HELPER
"""

import os
import shutil
import stat
import subprocess
import sys
import tempfile

SKIP = 77
STEP_SECONDS = 240
# Kelvor's mail-merge text as its export writes it: quoted headings, quoted
# values, commas, CR LF, UTF-8.
HEADINGS = ("First_Name", "Middle_Initial", "Last_Name", "Title", "Job_Title", "Organization", "Primary_Address",
            "Address_2", "City", "State_or_Prov", "Postal_Code", "Country")
ADDRESSES = (
    ("Ada", "", "Quillfeather", "", "", "Acme \"Best\", Inc.", "1 Elm St", "", "Springfield", "IL", "62701", ""),
    ("Bruno", "", "\u00d8stergaard", "", "", "", "2 Oak Ave", "", "Portland", "OR", "97201", ""),
    ("Cleo", "", "Marchbanks", "", "", "", "3 Pine Rd", "", "Austin", "TX", "73301", ""),
)


def line(values):
    return ",".join('"%s"' % v for v in values) + "\r\n"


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
        if done.returncode != 0:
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
        text = subprocess.run(["pdftotext", out, "-"], capture_output=True, timeout=60).stdout.decode("utf-8")
        for address in ADDRESSES:
            name = "%s %s" % (address[0], address[2])
            if name not in text:
                failures.append("the merged letters lack %r" % name)
        for path in (letter, out, os.path.join(work, "ABPRLTR.odb")):
            mode = stat.S_IMODE(os.stat(path).st_mode)
            if mode != 0o600:
                failures.append("%s has mode %o" % (os.path.basename(path), mode))
        print("\n".join(failures) or "the three letters were merged")
        return 1 if failures else 0
    finally:
        subprocess.run(base + ["quit"], timeout=STEP_SECONDS)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
