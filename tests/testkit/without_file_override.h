#pragma once
// Runs a check in a child process that the file system holds to the permission bits, as it does
// any player: root's override of them is dropped there. The child's answer is its exit code.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace pelorin::testing {

inline int WithoutFileOverride(const std::function<int()>& check) {
    pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (syscall(SYS_capget, &header, data) == 0) {
            for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
                unsigned bit = 1u << (cap % 32);
                data[cap / 32].effective &= ~bit;
                data[cap / 32].permitted &= ~bit;
                data[cap / 32].inheritable &= ~bit;
            }
            if (syscall(SYS_capset, &header, data) != 0) _exit(97);
        }
        _exit(check());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace pelorin::testing
