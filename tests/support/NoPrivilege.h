// While one lives, file permissions hold for root too, so a test can make a folder that the program may
// not write.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace mv {

class NoPrivilege {
 public:
  NoPrivilege() {
    syscall(SYS_capget, &header_, sets_);
    __user_cap_data_struct lowered[] = {sets_[0], sets_[1]};
    lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &header_, lowered);
  }
  ~NoPrivilege() { syscall(SYS_capset, &header_, sets_); }
  NoPrivilege(const NoPrivilege&) = delete;
  NoPrivilege& operator=(const NoPrivilege&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct sets_[2]{};
};

}  // namespace mv
