#pragma once

#include <string>

#include "platform/durable/StoreOpener.h"

// What the main program tells the user when the reminder program's file
// cannot take a change: the file named, with the cause. The file is the
// reminder program's own, in the data folder both programs share; this side
// only looks at it, the events themselves go through the bus.
namespace ReminderStoreNotice {

// The reminder program's file.
std::string Path();
// Why the file cannot be written, as far as can be seen from here; kNone
// when nothing is seen.
StoreFinding Trouble();
// When the file cannot be written, tells the user so (naming the file and
// why) and answers true: the change is not to be asked for.
bool RefuseIfReadOnly();
// Tells the user that a change was not kept: why the file cannot be
// written, or that writing it failed.
void TellNotStored();
// Tells the user, once for one push of addresses' dates, that the dates did
// not reach the reminder program: reached says whether the program answered
// (then its file did not take them).
void TellDatesNotPushed(bool reached);

}  // namespace ReminderStoreNotice
