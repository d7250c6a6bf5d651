/*
 * Runs the game as a traced child that stops at the entry and exit of its system calls, so that a
 * kill can land at an exact point of writing a file. RunTraced forks, waits for the child's first
 * stop and loops, handing system call stops to a Run. At entry the Run finds the store the call
 * touches and counts a step; at exit it credits what the call really did to the TraceResult. The
 * two halves share one Pending record, which entry fills and exit clears.
 */
#include "killtest/Tracer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

namespace killtest {

namespace {

namespace fs = std::filesystem;

#if !defined(__x86_64__)
#error "killtest reads x86-64 registers"
#endif

// The order matches kOps in Entry, which is indexed by these values.
enum class Op { Open, Write, Sync, Truncate, Rename };

struct Pending {
    bool active = false;
    Store store = Store::Settings;
    Op op = Op::Open;
    bool replacesFile = false;  // a rename onto the store's own file
    // Set when the kill must wait until the call has returned, for After as well as Torn.
    bool killAtExit = false;
    std::string what;
};

// Copies a zero-terminated string out of the game's memory in pieces of 256 bytes. A failed read
// gives back what was read so far, and 4096 bytes without a terminator end the loop.
std::string ReadString(pid_t pid, std::uint64_t address) {
    std::string out;
    char buf[256];
    while (out.size() < 4096) {
        iovec local{buf, sizeof buf}, remote{reinterpret_cast<void*>(address + out.size()), sizeof buf};
        ssize_t n = process_vm_readv(pid, &local, 1, &remote, 1, 0);
        if (n <= 0) break;
        for (ssize_t i = 0; i < n; ++i) {
            if (buf[i] == '\0') return out;
            out += buf[i];
        }
    }
    return out;
}

// A write or sync names just a descriptor, so its path comes from the link the kernel keeps under
// /proc. A failed lookup gives an empty path, which belongs to no store.
std::string FdPath(pid_t pid, std::uint64_t fd) {
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/" + std::to_string(pid) + "/fd/" + std::to_string(fd), ec);
    return ec ? std::string() : p.string();
}

class Run {
public:
    Run(pid_t pid, std::string dataDir, const KillPlan* plan) : pid_(pid), dataDir_(std::move(dataDir)), plan_(plan) {}

    // False once the process is gone.
    bool OnSyscall(TraceResult& r) {
        __ptrace_syscall_info info{};
        if (ptrace(PTRACE_GET_SYSCALL_INFO, pid_, reinterpret_cast<void*>(sizeof info), &info) <= 0) return true;
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY) return Entry(info.entry.nr, info.entry.args, r);
        if (info.op == PTRACE_SYSCALL_INFO_EXIT) return Exit(info.exit.rval, info.exit.is_error != 0, r);
        return true;
    }

private:
    std::optional<Store> StoreOfPath(const std::string& path) const {
        fs::path p(path);
        std::error_code ec;
        // This compares the folders themselves and not their spelling, so a path through a link or
        // with ".." in it still matches.
        if (!fs::equivalent(p.parent_path(), dataDir_, ec)) return std::nullopt;
        return StoreOfFile(p.filename().string());
    }

    bool Entry(std::uint64_t nr, const std::uint64_t* a, TraceResult& r) {
        // Clears what an earlier call left, so that a call returning early below is ignored at its
        // exit.
        pending_ = {};
        std::optional<Store> store;
        std::string file;
        switch (nr) {
            case SYS_openat:
                if (!(a[2] & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND))) return true;
                file = ReadString(pid_, a[1]);
                pending_.op = Op::Open;
                break;
            case SYS_write: case SYS_pwrite64: case SYS_writev:
                file = FdPath(pid_, a[0]);
                pending_.op = Op::Write;
                break;
            case SYS_fsync: case SYS_fdatasync:
                file = FdPath(pid_, a[0]);
                pending_.op = Op::Sync;
                break;
            case SYS_ftruncate:
                file = FdPath(pid_, a[0]);
                pending_.op = Op::Truncate;
                break;
            case SYS_truncate:
                file = ReadString(pid_, a[0]);
                pending_.op = Op::Truncate;
                break;
            case SYS_rename: case SYS_renameat: case SYS_renameat2: {
                std::string from = ReadString(pid_, nr == SYS_rename ? a[0] : a[1]);
                std::string to = ReadString(pid_, nr == SYS_rename ? a[1] : a[3]);
                // The destination decides; the source is asked only when the new name belongs to
                // no store.
                store = StoreOfPath(to);
                if (!store) store = StoreOfPath(from);
                file = to;
                pending_.op = Op::Rename;
                pending_.replacesFile = store && !to.ends_with(".tmp") && StoreOfPath(to) == store;
                break;
            }
            default: return true;
        }
        if (!store) store = StoreOfPath(file);
        if (!store) return true;
        pending_.active = true;
        pending_.store = *store;
        // Counted before the call runs, and in the same way with or without a plan, so that a step
        // number from a counting run can be used in a later plan.
        int step = ++r.steps[static_cast<int>(*store)];
        static const char* const kOps[] = {"open for writing", "write", "sync", "truncate", "rename"};
        pending_.what = std::string(kOps[static_cast<int>(pending_.op)]) + " of " + fs::path(file).filename().string();
        if (!plan_ || plan_->store != *store || plan_->step != step) return true;
        if (plan_->mode == KillMode::Before) return Kill("before the " + pending_.what, r);
        // On a step that is not a write, Torn acts as After does.
        if (plan_->mode == KillMode::Torn && pending_.op == Op::Write) Tear(nr, a);
        pending_.killAtExit = true;
        return true;
    }

    // Only part of the write goes out: fewer bytes, or for writev fewer pieces.
    void Tear(std::uint64_t nr, const std::uint64_t* a) {
        // rdx holds the third argument, the byte count of a write or the piece count of a writev,
        // and the kernel uses it once this stop ends. The remainder keeps it between 1 and one
        // less than asked: 100 bytes with a tornSeed of 250 give 1 + 250 % 99 = 53. A count of 1
        // cannot be split and stays.
        user_regs_struct regs{};
        if (ptrace(PTRACE_GETREGS, pid_, nullptr, &regs) != 0) return;
        if (nr == SYS_writev) {
            if (a[2] > 1) regs.rdx = 1 + plan_->tornSeed % (a[2] - 1);
            pending_.what += ", its first " + std::to_string(regs.rdx) + " of " + std::to_string(a[2]) + " pieces";
        } else if (a[2] > 1) {
            regs.rdx = 1 + plan_->tornSeed % (a[2] - 1);
            pending_.what += ", " + std::to_string(regs.rdx) + " of its " + std::to_string(a[2]) + " bytes";
        }
        ptrace(PTRACE_SETREGS, pid_, nullptr, &regs);
    }

    bool Exit(std::int64_t rval, bool failed, TraceResult& r) {
        if (!pending_.active) return true;
        Pending p = pending_;
        pending_ = {};
        int s = static_cast<int>(p.store);
        // rval is what the kernel took, so a torn write adds just the bytes that went out. This
        // comes before the kill below, because a call killed after its return has completed.
        if (p.op == Op::Write && !failed && rval > 0) r.done.appended[s] += static_cast<std::uint64_t>(rval);
        if (p.op == Op::Rename && !failed && p.replacesFile) r.done.committed[s] = true;
        if (p.killAtExit) return Kill("after the " + p.what, r);
        return true;
    }

    bool Kill(const std::string& at, TraceResult& r) {
        r.killed = true;
        r.killedAt = at;
        kill(pid_, SIGKILL);
        int status = 0;
        // Passes over other stops until the game is dead and reaped, so that a caller who reads
        // the data folder next does not race with it.
        while (waitpid(pid_, &status, 0) == pid_ && !WIFEXITED(status) && !WIFSIGNALED(status)) {
        }
        return false;
    }

    pid_t pid_;
    std::string dataDir_;
    const KillPlan* plan_;
    Pending pending_;
};

}  // namespace

const char* KillModeName(KillMode m) {
    switch (m) {
        case KillMode::Before: return "before";
        case KillMode::Torn: return "torn";
        case KillMode::After: return "after";
    }
    return "?";
}

TraceResult RunTraced(const std::vector<std::string>& argv, const std::string& dataDir, const KillPlan* plan) {
    TraceResult r;
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = fork();
    if (pid < 0) {
        r.error = std::string("fork failed: ") + std::strerror(errno);
        return r;
    }
    if (pid == 0) {
        int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) {
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
        }
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(126);
        // Holds the child before the game is loaded, so that the parent can set its trace options
        // first.
        raise(SIGSTOP);
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) {
        r.error = "the game did not stop for the tracer (is ptrace allowed here?)";
        return r;
    }
    // TRACESYSGOOD adds 0x80 to the signal of a system call stop, which tells it from a real
    // SIGTRAP; EXITKILL takes the game down should this process end first.
    ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL | PTRACE_O_TRACEEXEC);
    r.started = true;
    Run run(pid, dataDir, plan);
    int deliver = 0;
    for (;;) {
        if (ptrace(PTRACE_SYSCALL, pid, nullptr, deliver) != 0) break;
        deliver = 0;
        if (waitpid(pid, &status, 0) != pid) break;
        if (WIFEXITED(status)) {
            r.exitCode = WEXITSTATUS(status);
            if (r.exitCode == 126 || r.exitCode == 127) r.error = "the game could not be started under the tracer";
            break;
        }
        if (WIFSIGNALED(status)) {
            r.exitCode = 128 + WTERMSIG(status);
            break;
        }
        if (!WIFSTOPPED(status)) continue;
        int sig = WSTOPSIG(status);
        if (sig == (SIGTRAP | 0x80)) {
            if (!run.OnSyscall(r)) break;
        } else if (sig != SIGTRAP && sig != SIGSTOP) {
            deliver = sig;  // the game's own signals go on to it
        }
    }
    return r;
}

}  // namespace killtest
