#include "approx/closed_form.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

#include "numeric/workspace.h"

namespace {

struct Question {
    int16_t n;
    long double alpha;
};

// Two questions a thread: every thread's answers differ from every other's.
constexpr Question kQuestions[8][2] = {
    {{2, 3.0L}, {11, 1e5L}},    {{3, 10.0L}, {10, 3e4L}},   {{4, 31.6L}, {9, 1e4L}},   {{5, 100.0L}, {8, 3e3L}},
    {{6, 316.0L}, {7, 1e3L}},   {{7, 1e3L}, {6, 316.0L}},   {{8, 3e3L}, {5, 100.0L}},  {{9, 1e4L}, {4, 31.6L}},
};

bool same(const approx::EllipticParameters& a, const approx::EllipticParameters& b)
{
    return a.selectivity.k == b.selectivity.k && a.selectivity.kc == b.selectivity.kc &&
           a.discrimination.k == b.discrimination.k && a.discrimination.kc == b.discrimination.kc;
}

approx::EllipticParameters alone(const Question& q)
{
    numeric::WorkspaceScope scope;
    return approx::elliptic_parameters(q.n, q.alpha);
}

}  // namespace

// The answer to the dearest question of an elliptic design is kept between its calls:
// eight threads asking their own questions at once, each now again and now anew, get
// to the last bit the answers the same questions get one by one.
TEST(EllipticParameters, EightThreadsAtOnceGetTheAnswersOfOneByOne)
{
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "the web build runs on one thread";
#endif
    approx::EllipticParameters expected[8][2];
    for (int t = 0; t < 8; ++t)
        for (int q = 0; q < 2; ++q)
            expected[t][q] = alone(kQuestions[t][q]);
    std::atomic<int> wrong{0};
    std::latch start(8);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &expected, &wrong, &start] {
            start.arrive_and_wait();
            for (int round = 0; round < 100000; ++round) {
                const int q = (round / 3) % 2;   // three times the same, then the other
                const Question& ask = kQuestions[t][q];
                if (!same(approx::elliptic_parameters(ask.n, ask.alpha), expected[t][q]))
                    ++wrong;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_GT(expected[0][0].selectivity.k, 0);
    EXPECT_FALSE(same(expected[0][0], expected[1][0]));
}

// A call in a workspace of its own asks afresh; the thread's own workspace keeps its answer.
TEST(EllipticParameters, AWorkspaceKeepsTheAnswerOfItsOwnCall)
{
    const Question q = kQuestions[3][0];
    const approx::EllipticParameters first = approx::elliptic_parameters(q.n, q.alpha);
    EXPECT_EQ(numeric::workspace().degree_equation.n, q.n);
    {
        numeric::WorkspaceScope scope;
        EXPECT_EQ(numeric::workspace().degree_equation.n, 0);
        EXPECT_TRUE(same(approx::elliptic_parameters(q.n, q.alpha), first));
    }
    EXPECT_EQ(numeric::workspace().degree_equation.alpha, q.alpha);
}
