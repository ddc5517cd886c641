#!/usr/bin/python3
"""Kelvor's letters in LibreOffice Writer, driven through Python-UNO.

Kelvor starts this helper with an argument vector (no shell), once per step
of a merge; each run attaches to the word processor over a private pipe,
does its step and ends, and the word processor stays open for the user.

    kelvor-letters.py [--pipe NAME] [--profile URL] [--headless] COMMAND ARG...

    check                      0 when Python-UNO and LibreOffice are installed
                               and (unless --headless) it can show windows
    start                      attach to the word processor, else start it
                               (exit status 8 when this run started it)
    front                      bring its window forward
    open-document LETTER       open the form letter, writing it first when it
                               is not there
    attach-data LETTER DATA    register the mail-merge text DATA as the data
                               source and connect the open form letter to it
    open-merge LETTER          show the letter's merge: the Mail Merge
                               toolbar and the letter's data
    merge-pdf LETTER DATA OUT  all of the above, then merge the letter over
                               every address into the PDF file OUT
    quit                       end the word processor

The data file is Kelvor's mail-merge text: a header line of quoted column
headings, then one line of quoted values per address, separated by commas,
in UTF-8, a quote inside a value doubled (standard quoted text, as
LibreOffice's text driver reads it). The form letter and the files beside it are written with mode 0600.

Exit status: 0 done, 2 wrong arguments, 3 Python-UNO or LibreOffice missing,
4 the word processor could not be started or reached, 5 a step failed,
6 the installed LibreOffice cannot show a window (only its windowless part
is installed, or there is no display), 7 ended by SIGTERM, 8 "start" started
the word processor itself (the program ends it with "quit" when the user
cancels the merge, so that no office without a window is left running).

A run ended by SIGTERM (the program's Cancel, or its time limit) ends the
word processor it started itself, so that no invisible office is left
running.
"""

import argparse
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

EXIT_USAGE = 2
EXIT_MISSING = 3
EXIT_NO_OFFICE = 4
EXIT_FAILED = 5
EXIT_NO_WINDOWS = 6
EXIT_ENDED = 7
EXIT_STARTED = 8

# The name the data source is registered under; the form letter's fields
# name it.
DATA_SOURCE = "Kelvor Letters"
DEFAULT_PIPE = "kelvor-letters-%d" % os.getuid()
# The table of Kelvor's data file "ABPRLTR.MMF", which the form letter names.
LETTERS_TABLE = "ABPRLTR"
OFFICE_CANDIDATES = ("/usr/bin/soffice", "/usr/lib/libreoffice/program/soffice")
# How long a starting word processor may take to answer.
START_SECONDS = 90
# The columns of the form letter: lines of text and headings of the data file.
LETTER_LINES = (
    (("First_Name", " "), ("Last_Name", "")),
    (("Primary_Address", ""),),
    (("City", ", "), ("State_or_Prov", " "), ("Postal_Code", "")),
    (),
    (("", "Dear "), ("First_Name", ",")),
    (),
    (("", "Write your letter here."),),
    (),
    (("", "Yours sincerely,"),),
)
TABLE_COMMAND = 0  # com.sun.star.sdb.CommandType.TABLE
OUTPUT_FILE = 2  # com.sun.star.text.MailMergeType.FILE
MAIL_MERGE_TOOLBAR = "private:resource/toolbar/mailmerge"


class StepFailed(Exception):
    pass


def office_program():
    for path in OFFICE_CANDIDATES:
        if os.access(path, os.X_OK):
            return path
    return None


def can_show_windows():
    """Whether the office has a window plugin (the windowless packages ship
    none) and there is a display to show it on."""
    folder = os.path.dirname(os.path.realpath(office_program()))
    plugins = glob.glob(os.path.join(folder, "libvclplug_*.so"))
    return bool(plugins) and bool(os.environ.get("DISPLAY") or os.environ.get("WAYLAND_DISPLAY"))


def end_office(process):
    """Ends the office process this run started, with its children."""
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except OSError:  # already gone
        pass


def end_with_run(process):
    """Makes SIGTERM end the office process this run started before the run
    itself ends."""
    def ended(signum, frame):
        end_office(process)
        os._exit(EXIT_ENDED)
    signal.signal(signal.SIGTERM, ended)


def import_uno():
    try:
        import uno  # noqa: F401  (python3-uno)
        return uno
    except ImportError:
        return None


def url_of(path):
    import uno
    return uno.systemPathToFileUrl(os.path.abspath(path))


def prop(name, value):
    from com.sun.star.beans import PropertyValue
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


def connect(pipe):
    import uno
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
    try:
        return resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
    except Exception:  # nobody on the pipe, or an office going down
        return None


def start_office(args):
    """The word processor's context and whether this run started it."""
    ctx = connect(args.pipe)
    if ctx:
        return ctx, False
    command = [office_program(), "--accept=pipe,name=%s;urp;" % args.pipe, "--norestore", "--nologo",
               "--nodefault", "--nolockcheck"]
    if args.headless:
        command.append("--headless")
    if args.profile:
        command.append("-env:UserInstallation=" + args.profile)
    office = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, start_new_session=True, close_fds=True)
    end_with_run(office)
    deadline = time.monotonic() + START_SECONDS
    while time.monotonic() < deadline:
        ctx = connect(args.pipe)
        if ctx:
            return ctx, True
        time.sleep(0.25)
    end_office(office)
    return None, False


def service(ctx, name):
    return ctx.ServiceManager.createInstanceWithContext(name, ctx)


def desktop_of(ctx):
    return service(ctx, "com.sun.star.frame.Desktop")


def open_component(desktop, path):
    """The open document of that file, else None."""
    wanted = url_of(path)
    components = desktop.Components.createEnumeration()
    while components.hasMoreElements():
        component = components.nextElement()
        if getattr(component, "URL", None) == wanted:
            return component
    return None


def private_replace(source, target):
    os.chmod(source, 0o600)
    os.replace(source, target)


def table_of(data):
    stem, extension = os.path.splitext(os.path.basename(data))
    return stem, extension.lstrip(".")


def insert_field(doc, cursor, column, table):
    master = doc.createInstance("com.sun.star.text.fieldmaster.Database")
    master.DataBaseName = DATA_SOURCE
    master.DataTableName = table
    master.DataCommandType = TABLE_COMMAND
    master.DataColumnName = column
    field = doc.createInstance("com.sun.star.text.textfield.Database")
    field.attachTextFieldMaster(master)
    doc.Text.insertTextContent(cursor, field, False)


def write_letter(desktop, letter, table):
    """Builds the form letter and puts it in place with mode 0600. Gives back
    the hidden document it was built in, for the caller to close once the
    letter is open: a word processor with windows ends when its last
    document closes."""
    doc = desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0, (prop("Hidden", True),))
    try:
        text = doc.Text
        cursor = text.createTextCursor()
        for number, line in enumerate(LETTER_LINES):
            if number:
                text.insertString(cursor, "\n", False)
            for column, after in line:
                if column:
                    insert_field(doc, cursor, column, table)
                text.insertString(cursor, after, False)
        folder = tempfile.mkdtemp(dir=os.path.dirname(os.path.abspath(letter)), prefix=".kelvor-letter-")
        try:
            staged = os.path.join(folder, os.path.basename(letter))
            doc.storeToURL(url_of(staged), (prop("FilterName", "writer8"),))
            private_replace(staged, letter)
        finally:
            shutil.rmtree(folder, ignore_errors=True)
    except Exception:
        doc.close(True)
        raise
    return doc


def open_document(ctx, letter, table, hidden=False):
    desktop = desktop_of(ctx)
    draft = None if os.path.exists(letter) else write_letter(desktop, letter, table)
    try:
        doc = open_component(desktop, letter)
        if doc is None:
            options = (prop("Hidden", True),) if hidden else ()
            doc = desktop.loadComponentFromURL(url_of(letter), "_default", 0, options)
    finally:
        if draft is not None:
            draft.close(True)
    if doc is None:
        raise StepFailed("the form letter does not open")
    return doc


def register_data(ctx, data):
    """Registers the folder of data as a comma-separated text source."""
    table, extension = table_of(data)
    folder = os.path.dirname(os.path.abspath(data))
    context = service(ctx, "com.sun.star.sdb.DatabaseContext")
    if context.hasByName(DATA_SOURCE):
        context.revokeObject(DATA_SOURCE)
    source = context.createInstance()
    source.URL = "sdbc:flat:" + url_of(folder)
    source.Info = (prop("Extension", extension), prop("HeaderLine", True), prop("FieldDelimiter", ","),
                   prop("StringDelimiter", '"'), prop("CharSet", "UTF-8"))
    document = os.path.join(folder, table + ".odb")
    source.DatabaseDocument.storeAsURL(url_of(document), ())
    os.chmod(document, 0o600)
    context.registerObject(DATA_SOURCE, source)
    return table


def attach_data(ctx, letter, data):
    table = register_data(ctx, data)
    doc = open_component(desktop_of(ctx), letter)
    if doc is None:
        raise StepFailed("the form letter is not open")
    settings = doc.createInstance("com.sun.star.document.Settings")
    # The letter is one paragraph of fields and text: while no address is
    # shown its fields are empty, which would hide it all.
    settings.EmptyDbFieldHidesPara = False
    settings.CurrentDatabaseDataSource = DATA_SOURCE
    settings.CurrentDatabaseCommand = table
    settings.CurrentDatabaseCommandType = TABLE_COMMAND


def open_merge(ctx, letter):
    doc = open_component(desktop_of(ctx), letter)
    if doc is None:
        raise StepFailed("the form letter is not open")
    frame = doc.CurrentController.Frame
    layout = frame.LayoutManager
    if layout:
        layout.createElement(MAIL_MERGE_TOOLBAR)
        layout.showElement(MAIL_MERGE_TOOLBAR)
    # The letter shows its fields by name until the user picks an address on
    # the Mail Merge toolbar (this also lays the letter out anew).
    doc.CurrentController.ViewSettings.ShowFieldCommands = True
    bring_forward(ctx)


def bring_forward(ctx):
    frame = desktop_of(ctx).CurrentFrame
    window = frame.ContainerWindow if frame else None
    if window is not None:
        window.setVisible(True)
        if hasattr(window, "toFront"):
            window.toFront()


def merge_pdf(ctx, letter, data, out):
    table, _ = table_of(data)
    open_document(ctx, letter, table, hidden=True)
    attach_data(ctx, letter, data)
    merge = service(ctx, "com.sun.star.text.MailMerge")
    folder = tempfile.mkdtemp(dir=os.path.dirname(os.path.abspath(out)), prefix=".kelvor-merge-")
    try:
        merge.DocumentURL = url_of(letter)
        merge.DataSourceName = DATA_SOURCE
        merge.CommandType = TABLE_COMMAND
        merge.Command = table
        merge.OutputType = OUTPUT_FILE
        merge.OutputURL = url_of(folder)
        merge.FileNamePrefix = "letters"
        merge.SaveAsSingleFile = True
        merge.SaveFilter = "writer_pdf_Export"
        merge.execute(())
        made = sorted(glob.glob(os.path.join(folder, "*.pdf")))
        if not made:
            raise StepFailed("the merge wrote no file")
        private_replace(made[0], out)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def quit_office(args):
    """Ends the word processor and waits until its pipe is gone."""
    ctx = connect(args.pipe)
    if ctx:
        try:
            desktop_of(ctx).terminate()
        except Exception:  # the bridge goes down with the office
            pass
    deadline = time.monotonic() + START_SECONDS
    while connect(args.pipe) and time.monotonic() < deadline:
        time.sleep(0.25)


def parse(argv):
    parser = argparse.ArgumentParser(prog="kelvor-letters")
    parser.add_argument("--pipe", default=DEFAULT_PIPE)
    parser.add_argument("--profile", help="the profile folder's file URL (a private one for tests)")
    parser.add_argument("--headless", action="store_true")
    parser.add_argument("command", choices=("check", "start", "front", "open-document", "attach-data", "open-merge",
                                            "merge-pdf", "quit"))
    parser.add_argument("paths", nargs="*")
    args = parser.parse_args(argv)
    needed = {"open-document": 1, "attach-data": 2, "open-merge": 1, "merge-pdf": 3}.get(args.command, 0)
    if len(args.paths) != needed:
        parser.error("%s takes %d path(s)" % (args.command, needed))
    return args


def run(args):
    if import_uno() is None or office_program() is None:
        return EXIT_MISSING
    if args.command == "check":
        return 0 if args.headless or can_show_windows() else EXIT_NO_WINDOWS
    if args.command == "quit":
        quit_office(args)
        return 0
    started = False
    if args.command in ("start", "merge-pdf"):
        ctx, started = start_office(args)
    else:
        ctx = connect(args.pipe)
    if ctx is None:
        return EXIT_NO_OFFICE
    os.umask(0o077)
    try:
        if args.command == "front":
            bring_forward(ctx)
        elif args.command == "open-document":
            open_document(ctx, args.paths[0], LETTERS_TABLE)
        elif args.command == "attach-data":
            attach_data(ctx, *args.paths)
        elif args.command == "open-merge":
            open_merge(ctx, args.paths[0])
        elif args.command == "merge-pdf":
            merge_pdf(ctx, *args.paths)
    except Exception as error:  # a UNO call that failed, or a file
        print("kelvor-letters: %s: %s" % (args.command, error), file=sys.stderr)
        return EXIT_FAILED
    return EXIT_STARTED if started and args.command == "start" else 0


if __name__ == "__main__":
    sys.exit(run(parse(sys.argv[1:])))
