#!/usr/bin/env python3
"""Plays a voice modem on a pseudo-terminal, for trying the telephone by hand.

Prints the device to set in Kelvor's Modem Setup (or in the profile section
"Dialing", value "Device") on its first line, then one line per command the
program sends, and answers each as a voice modem does: OK to "AT", to the
initialisation string and to "ATH"; to a dial command the reply chosen with
--dial-reply (OK by default; BUSY, NO ANSWER, NO DIALTONE, NO CARRIER or ERROR
play the failures; "silent" answers nothing). --link makes a symbolic link to the
device at a path of your choice. Runs until interrupted.

    tests/support/play-modem.py --link /tmp/kelvor-modem --log /tmp/modem.log
"""

import argparse
import os
import select
import signal
import sys
import termios
import tty

REPLIES = ("OK", "BUSY", "NO ANSWER", "NO DIALTONE", "NO CARRIER", "ERROR", "silent")


def reply_to(command, dial_reply):
    if command.upper().startswith("ATD"):
        return None if dial_reply == "silent" else dial_reply
    return "OK" if command.upper().startswith("AT") else "ERROR"


def play(master, dial_reply, echo, log):
    pending = b""
    while True:
        ready, _, _ = select.select([master], [], [])
        if not ready:
            continue
        try:
            chunk = os.read(master, 256)
        except OSError:
            continue  # no program has the device open
        pending += chunk
        while b"\r" in pending:
            line, pending = pending.split(b"\r", 1)
            command = line.decode("ascii", "replace").strip()
            if not command:
                continue
            print("sent: " + command, file=log, flush=True)
            answer = reply_to(command, dial_reply)
            if echo:
                os.write(master, line + b"\r")
            if answer:
                os.write(master, ("\r\n" + answer + "\r\n").encode("ascii"))
                print("answered: " + answer, file=log, flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--dial-reply", choices=REPLIES, default="OK", help="the reply to a dial command")
    parser.add_argument("--echo", action="store_true", help="echo each command, as a modem set to ATE1 does")
    parser.add_argument("--link", help="a symbolic link to make to the device")
    parser.add_argument("--log", help="where the commands and answers go (default: standard output)")
    args = parser.parse_args()

    master, slave = os.openpty()
    tty.setraw(slave, termios.TCSANOW)
    device = os.ttyname(slave)
    if args.link:
        if os.path.lexists(args.link):
            os.remove(args.link)
        os.symlink(device, args.link)
    print(args.link or device, flush=True)
    log = open(args.log, "a") if args.log else sys.stdout
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    try:
        play(master, args.dial_reply, args.echo, log)
    except KeyboardInterrupt:
        pass
    finally:
        if args.link and os.path.islink(args.link):
            os.remove(args.link)


if __name__ == "__main__":
    main()
