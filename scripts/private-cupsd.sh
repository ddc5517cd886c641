#!/bin/sh
# A print server of its own for tests and trials: a cupsd that listens only on
# a Unix socket in a folder of its own, with its spool, state and logs there.
#
#   private-cupsd.sh start DIR [pdf]   starts it, waits until it answers and
#       adds the queue "Held" (raw: every job is kept, held, in DIR/spool as
#       the client sent it) as the server's default; with "pdf" also the
#       queue "PDF" (Debian's cups-pdf: each job becomes a PDF file where
#       /etc/cups/cups-pdf.conf puts it, ~/PDF of the job's user).
#   private-cupsd.sh queue DIR NAME PPD  adds the queue NAME with the printer
#       description PPD (its paper sizes and sources), held like "Held".
#   private-cupsd.sh stop DIR          stops it by the process id it saved.
#
# Clients reach it with CUPS_SERVER=DIR/cups.sock. DIR must be short: a Unix
# socket path has at most 107 characters.
set -eu
action=${1:?usage: private-cupsd.sh start|stop|queue DIR [pdf | NAME PPD]}
dir=${2:?usage: private-cupsd.sh start|stop|queue DIR [pdf | NAME PPD]}
pidfile="$dir/cupsd.pid"

stop() {
  [ -f "$pidfile" ] || return 0
  pid=$(cat "$pidfile")
  if kill "$pid" 2>/dev/null; then
    tries=0
    while kill -0 "$pid" 2>/dev/null && [ $tries -lt 50 ]; do sleep 0.1; tries=$((tries + 1)); done
    kill -9 "$pid" 2>/dev/null || true
  fi
  rm -f "$pidfile"
}

write_config() {
  mkdir -p "$dir/conf/ppd" "$dir/spool/tmp" "$dir/cache" "$dir/state/certs" "$dir/log"
  cat >"$dir/conf/cupsd.conf" <<EOF
Listen $dir/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
PreserveJobFiles Yes
MaxJobs 0
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
EOF
  cat >"$dir/conf/cups-files.conf" <<EOF
ServerRoot $dir/conf
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
FileDevice Yes
Sandboxing relaxed
EOF
}

wait_answer() {
  tries=0
  until lpstat -h "$dir/cups.sock" -r 2>/dev/null | grep -q "is running"; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 "$(cat "$pidfile")" 2>/dev/null; then
      cat "$dir/log/error_log" >&2 2>/dev/null || true
      echo "private-cupsd: the server did not start" >&2
      stop
      exit 1
    fi
    sleep 0.1
  done
}

case "$action" in
  start)
    stop
    write_config
    /usr/sbin/cupsd -f -c "$dir/conf/cupsd.conf" -s "$dir/conf/cups-files.conf" </dev/null >/dev/null 2>&1 &
    echo $! >"$pidfile"
    wait_answer
    lpadmin -h "$dir/cups.sock" -p Held -E -v file:/dev/null -o job-hold-until-default=indefinite 2>/dev/null
    lpadmin -h "$dir/cups.sock" -d Held
    if [ "${3:-}" = pdf ]; then
      lpadmin -h "$dir/cups.sock" -p PDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd 2>/dev/null
    fi
    ;;
  queue)
    lpadmin -h "$dir/cups.sock" -p "${3:?queue name}" -E -v file:/dev/null -o job-hold-until-default=indefinite \
      -P "${4:?printer description}" 2>/dev/null
    ;;
  stop) stop ;;
  *) echo "usage: private-cupsd.sh start|stop|queue DIR [pdf | NAME PPD]" >&2; exit 2 ;;
esac
