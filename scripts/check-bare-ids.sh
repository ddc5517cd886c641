#!/bin/sh
# Lists field, command, string and update-hint ids written as bare numbers
# in the code instead of by their names from the id headers:
#   core/record/FieldIds.h, core/record/CommandIds.h,
#   core/record/UpdateHints.h and resources/StringIds.h.
# Prints each suspicious line and exits 1 when there is any, 0 when clean.
#
# It looks at the call sites that take an id (case labels, message boxes,
# text loads, status texts, view updates, command handlers, field access)
# and at every number in the command range anywhere. The id headers and the
# string table itself are where the numbers belong; the two table tests
# (field dictionary, string table) assert numbers on purpose. A line whose
# comment says its numbers are "not ids" (such as ZIP codes) is passed over.
set -u
cd "$(dirname "$0")/.."

N='[0-9][0-9]*'
patterns="
case $N:
MessageBoxId\\($N
LoadText\\($N
TableText\\($N
StringTable::Find\\($N
SetStatusTextId\\([^,()]*, *$N
UpdateAllViews\\([^,()]*, *&?$N
UpdateAllBooks\\($N
Broadcast\\($N
CKelvorHint\\($N
CKelvorHint [a-z][A-Za-z]*\\($N
SetCommandHandler\\($N
SetHandler\\($N
Run\\($N
RuleOf\\($N
WxCommandId\\($N
IsEnabled\\($N
Choose\\($N
SetField\\($N
SetFieldIn\\($N
GetFieldText\\($N
GetFieldTextStatic\\($N
GetFieldCaption\\($N
SetColumnField\\([^,()]*, *$N
Resort\\($N
(^|[^0-9A-Za-z_.x])(3[23][0-9][0-9][0-9]|57[0-9][0-9][0-9])([^0-9A-Za-z_.]|$)
"

pattern=$(printf '%s' "$patterns" | sed '/^$/d' | paste -sd '|' -)

found=$(find app bench browser comms core entry exchange korctl kordex platform printcustom printdefs printengine \
            reminder resources tests verify \
          \( -name '*.cpp' -o -name '*.h' \) -print |
        grep -v -e '^core/record/FieldIds\.h$' -e '^core/record/CommandIds\.h$' \
                -e '^core/record/UpdateHints\.h$' -e '^resources/StringIds\.h$' \
                -e '^tests/core/services/FieldTableTest\.cpp$' \
                -e '^tests/resources/StringTableTest\.cpp$' |
        sort | xargs grep -nE "$pattern" /dev/null |
        grep -vE '^[^:]+:[0-9]+: *//' | grep -v '// .*not ids')

if [ -n "$found" ]; then
  printf '%s\n' "$found"
  exit 1
fi
echo "No bare field, command, string or hint ids."
