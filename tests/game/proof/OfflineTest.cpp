/*
 * Plays the whole game under a kernel filter that stops any attempt to open a network socket. Each
 * death test runs its statement in a child process, so the filter, which cannot be removed, does
 * not reach the other tests.
 */
#include <csignal>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>

#include "ProofTest.hpp"
#include "replay/Monkey.hpp"

namespace mellotop {
namespace {

/// From now on the kernel ends this process if any of its threads asks for a socket that could leave the machine.
void dieOnNetworkSocket() {
    // A call other than socket jumps 3 rules ahead to the last one, which allows it. For socket
    // the first argument is loaded: AF_UNIX skips 1 rule and is allowed, any other family is
    // trapped and raises SIGSYS.
    sock_filter rules[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_socket, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_UNIX, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{std::size(rules), rules};
    expect(::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0,
           "cannot filter system calls");
}

using OfflineDeathTest = ProofTest;

TEST_F(OfflineDeathTest, TheTrapIsArmed) {
    EXPECT_EXIT((dieOnNetworkSocket(), ::socket(AF_INET, SOCK_STREAM, 0)), testing::KilledBySignal(SIGSYS), "");
}

TEST_F(OfflineDeathTest, AWholePlayThroughOpensNoNetworkSocket) {
    const auto playThrough = [this] {
        // Comes before the player, because threads started later inherit the filter.
        dieOnNetworkSocket();
        replay::Player player(options_);
        Cook cook(player);
        cook.goHome();
        replay::monkeyAround(player, 60);
        cook.goHome();
        cook.playUntil("step=Step15");
        replay::monkeyAround(player, 60);
        cook.goHome();
        player.restart();
        cook.goHome();
        player.quit();
        std::_Exit(EXIT_SUCCESS);
    };
    EXPECT_EXIT(playThrough(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

}  // namespace
}  // namespace mellotop
