#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, file permissions bind the calling thread as they bind a
// user without privileges, also in a test run as root: the capabilities that
// pass over them (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH) leave the thread's
// effective set and come back at the end. For another user it changes
// nothing. The stores read and write their files on the thread that opens
// them, the test's own.
class PermissionsBind {
 public:
  PermissionsBind() {
    if (syscall(SYS_capget, &header_, previous_) != 0) return;
    __user_cap_data_struct bound[2] = {previous_[0], previous_[1]};
    bound[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    changed_ = syscall(SYS_capset, &header_, bound) == 0;
  }
  ~PermissionsBind() {
    if (changed_) syscall(SYS_capset, &header_, previous_);
  }
  PermissionsBind(const PermissionsBind&) = delete;
  PermissionsBind& operator=(const PermissionsBind&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct previous_[2]{};
  bool changed_ = false;
};
