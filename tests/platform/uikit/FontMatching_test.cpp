#include "platform/uikit/UILabel.hpp"

#include <gtest/gtest.h>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>
#include <memory>
#include <thread>
#include <vector>

using namespace platform;

namespace {

// From here on the calling thread cannot make threads: clone3 is not there (glibc then tries
// clone) and clone fails as when the process is out of threads. The filter lasts as long as the
// thread; threads made before, and the process's other threads, are not affected.
bool forbidThreadsOnThisThread() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone3, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EAGAIN),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

struct FirstMeasure {
    UIFont font;
    CGSize size; // what the label measures
};

} // namespace

// Fonts no other case uses, so that each is new to the text engine when measured here. A new font
// is matched on the thread that measures: on one that cannot make threads, a matching thread asked
// of glib would stop the program ("creating thread '[pango] FcFontSetMatch'"). The sizes are the
// ones the engine measured when it matched on threads of their own: the same fonts are picked.
TEST(FontMatching, AFirstMeasureInANewFontMakesNoThreadAndMeasuresAsBefore) {
    // The engine made first, on this thread: its set-up makes a thread of its own (fontconfig's).
    auto label = std::make_shared<UILabel>();
    label->setText("Live now on all four channels");
    ASSERT_GT(label->sizeThatFits({0, 0}).width, 0);

    std::vector<FirstMeasure> cases = {
        {UIFont::systemFont(23.25), {336, 28}},
        {UIFont::boldSystemFont(37.5), {618, 44}},
        {UIFont::systemFont(9.75, UIFont::Weight::semibold), {160, 12}},
    };
    bool forbidden = false;
    std::vector<CGSize> measured;
    std::thread([&] {
        forbidden = forbidThreadsOnThisThread();
        if (!forbidden)
            return;
        for (const auto& c : cases) {
            label->setFont(c.font);
            measured.push_back(label->sizeThatFits({0, 0}));
        }
    }).join();

    ASSERT_TRUE(forbidden) << "the thread's system-call filter is not taken";
    ASSERT_EQ(measured.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(measured[i].width, cases[i].size.width) << "case " << i;
        EXPECT_EQ(measured[i].height, cases[i].size.height) << "case " << i;
    }
}
