/*
 * Runs a work in a forked child, which leaves its cost and answer, or the text of its failure, in
 * a shared mapping. The parent reads the mapping after the child has ended, so the two need no
 * lock.
 */
#include "harness/trial.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <string_view>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

/// Lies in memory that both processes share, which starts as zeros.
struct Trial::Report {
    Cost cost;
    // Empty as long as nothing has failed.
    std::array<char, 1024> failure;
    std::size_t answerSize;
    std::array<double, 4'000'000> answer;

    // An exception of another type than those caught here ends the child through std::terminate,
    // which the parent sees as a crash.
    void Fill(const Work& work, int size) noexcept
    {
        try {
            const Outcome outcome = work(size);
            Require(outcome.answer.size() <= answer.size(), "the answer is too long");
            cost = outcome.cost;
            answerSize = outcome.answer.size();
            std::ranges::copy(outcome.answer, answer.begin());
        } catch (const std::exception& error) {
            // The last byte is never written and stays zero, so a long message is cut but still
            // ends.
            std::string_view(error.what()).copy(failure.data(), failure.size() - 1);
        }
    }
};

Trial::Trial(const Work& work, int size)
{
    void* memory =
        mmap(nullptr, sizeof(Report), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Require(memory != MAP_FAILED, "no memory is left");
    // Held before the fork, so the mapping is released even when a later check raises.
    report_.reset(static_cast<Report*>(memory), [](Report* old) { munmap(old, sizeof(Report)); });

    const pid_t child = fork();
    if (child == 0) {
        report_->Fill(work, size);
        // Leaves without destructors, exit handlers or a flush of the buffers copied from the
        // parent, whose contents would otherwise be printed twice.
        std::_Exit(EXIT_SUCCESS);
    }
    int status = 0;
    Require(child > 0 && waitpid(child, &status, 0) == child, "no process could be started");
    Require(status == 0, "the work crashed");
    Require(report_->failure.front() == '\0', report_->failure.data());
}

const Cost& Trial::GetCost() const
{
    return report_->cost;
}

std::span<const double> Trial::GetAnswer() const
{
    return std::span(report_->answer).first(report_->answerSize);
}
