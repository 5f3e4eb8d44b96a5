// A data folder the game cannot write to, for this process only (a death test's child): the
// working folder made read-only and, as root writes anywhere while it may ignore permissions,
// that right let go, so the folder's permissions hold for whoever runs the test.
#pragma once

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

inline void MakeWorkingFolderReadOnly() {
  ::chmod(".", 0500);
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct capabilities[_LINUX_CAPABILITY_U32S_3]{};
  if (::syscall(SYS_capget, &header, capabilities) != 0) return;
  for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
    capabilities[capability / 32].effective &= ~(1u << static_cast<unsigned>(capability % 32));
  }
  ::syscall(SYS_capset, &header, capabilities);
}
