#pragma once

// The program's commands keep their numbers (32771 Import, 57600 New, ...),
// which are 16-bit numbers from 32768 up. wx takes menu, tool and window ids
// only below 32767, so a command travels in wx under its number less 32768:
// menus, tool bars and event bindings use WxCommandId(number), and handlers
// that meet a wx id get the number back with CommandFromWxId(id).
constexpr int kCommandIdBase = 0x8000;

constexpr int WxCommandId(int command) { return command - kCommandIdBase; }
constexpr int CommandFromWxId(int id) { return id + kCommandIdBase; }

static_assert(WxCommandId(57600) == 0x6100);
static_assert(CommandFromWxId(WxCommandId(32771)) == 32771);
