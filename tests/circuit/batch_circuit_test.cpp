// `vorin design` with the circuit options, run as the user runs it: what it writes, the
// lines it prints and its exit status.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct DesignRun {
    int status = -1;
    std::string out, err;
};

class BatchCircuit : public ::testing::Test {
protected:
    void SetUp() override
    {
        char name[] = "/tmp/vorin-circuit-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir_ = name;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    DesignRun design(const std::string& arguments)
    {
        const std::string command = "cd '" + dir_.string() + "' && timeout 120 '" + VORIN_BINARY + "' design " +
                                    arguments + " >out.txt 2>err.txt";
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read("out.txt"), read("err.txt")};
    }
    std::string read(const std::string& name) const
    {
        std::ifstream in(dir_ / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }
    std::filesystem::path dir_;
};

TEST_F(BatchCircuit, WritesTheTableAndTheNetlistOfAnEllipticLadder)
{
    const DesignRun r = design("--approx elliptic --order 5 --amax 0.5 --amin 40 --edges 1,1.3 --circuit e5.txt "
                               "--spice e5.cir --first series --title e5");
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("Circuit saved in file e5.txt"), std::string::npos) << r.out;
    const std::string table = read("e5.txt");
    EXPECT_NE(table.find("# e5: LC ladder; source 50 ohm, load 50 ohm"), std::string::npos) << table;
    // Series first: an inductor along the line, resonators across it.
    EXPECT_NE(table.find("L1         inductor   n2 n3"), std::string::npos) << table;
    EXPECT_NE(table.find("C2         capacitor  n4 0"), std::string::npos) << table;
    const std::string net = read("e5.cir");
    EXPECT_EQ(net.rfind("* e5: LC ladder\nVin in 0 AC 2.000000000000000e+00\nRs in n2 5.0", 0), 0u) << net;
    EXPECT_NE(net.find("\nRl out 0 5.000000000000000e+01\n.ac dec "), std::string::npos) << net;
}

TEST_F(BatchCircuit, EvenOrderChebyshevSaysWhichLoadItNeeds)
{
    const DesignRun r = design("--approx chebyshev --order 4 --amax 0.5 --amin 5 --circuit c4.txt");
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("Load 25.2009 ohm: the termination this design needs (not the 50 ohm asked for)\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(read("c4.txt").find("Rl         resistor   out 0            2.52009"), std::string::npos);
}

TEST_F(BatchCircuit, SnappedPartsThatMissTheMaskEndWithStatusThree)
{
    const DesignRun r = design("--approx elliptic --order 5 --amax 0.5 --amin 40 --edges 1,1.3 --circuit e.txt "
                               "--eseries E12 --tolerance 2 --montecarlo 50");
    EXPECT_EQ(r.status, 3) << r.out << r.err;
    EXPECT_NE(r.out.find("Snapped to E12: passband within "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("; the mask is missed\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Monte Carlo, 50 draws within 2% (5th, median, 95th percentile):\n  passband ripple "),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Most sensitive in the passband: "), std::string::npos) << r.out;
    // Said as the design's own miss is, after the files.
    EXPECT_NE(r.out.find("Circuit saved in file e.txt\n* Snapped circuit misses the mask in the "), std::string::npos)
        << r.out;
    // The table gives each snapped value beside the exact one.
    EXPECT_NE(read("e.txt").find(" F    "), std::string::npos);
}

// A flat loss whose polynomial the root finder cannot take apart is no failure of the run:
// the ladder falls back to the load the design needs and says so.
TEST_F(BatchCircuit, AFlatLossNotFoundFallsBackWithoutARefusal)
{
    const DesignRun r = design("--type bandreject --approx inverse-chebyshev --max-iter 1 --rl 44 --eseries E24 "
                               "--circuit br.txt");
    EXPECT_EQ(r.status, 3) << r.out << r.err;
    EXPECT_EQ(r.out.find("* Roots not found"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Load 50 ohm: the termination this design needs (not the 44 ohm asked for)\n"),
              std::string::npos)
        << r.out;
}

// What the refusal of an even-order elliptic design offers: an irregular design with two
// zeros at infinity and two at zero has a ladder between equal terminations.
TEST_F(BatchCircuit, EvenOrderIrregularWithZerosAtInfinityHasALadder)
{
    const DesignRun r = design("--approx irregular --order 6 --nx 2 --ny 2 --amax 0.5 --amin 50 --edges 1,1.3 "
                               "--circuit i6.txt");
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.out.find("Load "), std::string::npos) << r.out;
    const std::string table = read("i6.txt");
    EXPECT_NE(table.find("source 50 ohm, load 50 ohm"), std::string::npos) << table;
    EXPECT_NE(table.find("L6         inductor"), std::string::npos) << table;
}

// A load of twice the source costs 20 log10(3 / (2 sqrt 2)) = 0.5115 dB at DC, which the
// source voltage makes up ((Rs + Rl) / Rl = 1.5 V); an even order reaches it with one kind
// of first arm only.
TEST_F(BatchCircuit, UnequalTerminationsCostAFlatLoss)
{
    DesignRun r = design("--order 5 --amin 4 --rl 100 --spice b5.cir");
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("Terminations 50 and 100 ohm: a flat loss of 0.5115 dB, made up by the source voltage\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(read("b5.cir").find("Vin in 0 AC 1.5000000000000"), std::string::npos) << read("b5.cir");
    r = design("--order 4 --amin 2 --rl 100 --spice b4.cir");
    EXPECT_NE(r.out.find("Load 50 ohm: the termination this design needs (not the 100 ohm asked for; a series arm "
                         "first reaches it)\n"),
              std::string::npos)
        << r.out;
}

struct Refusal {
    const char* name;
    const char* arguments;
    int status;
    const char* line;
};

class BatchCircuitRefusal : public BatchCircuit, public ::testing::WithParamInterface<Refusal> {};

TEST_P(BatchCircuitRefusal, SaysWhyInOneLineAndWritesNothing)
{
    const Refusal& c = GetParam();
    const DesignRun r = design(std::string(c.arguments) + " --circuit x.txt --spice x.cir --save --title x");
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    EXPECT_NE((r.out + r.err).find(c.line), std::string::npos) << r.out << r.err;
    for (const char* file : {"x.txt", "x.cir", "x.ps", "x.es"})
        EXPECT_FALSE(exists(file)) << file;
}

const Refusal kRefusals[] = {
    {"Digital", "--time bilinear", 2,
     "* --circuit and --spice: a circuit needs a continuous design; choose --time continuous; usage"},
    {"EvenElliptic", "--approx elliptic --order 6", 1,
     "* No LC ladder between resistors has this design's finite attenuation at infinity (all 6 transmission "
     "zeros finite); an odd order would, or an irregular design with 2 transmission zeros at infinity (and 2 "
     "attenuation zeros at zero for equal terminations)\n"},
    {"NegativeElement", "--approx inverse-chebyshev --order 9", 1, "* Ladder element "},
    {"ZeroSource", "--rs 0", 2, "* --rs 0: the value must be a positive finite number; usage"},
    {"UnknownFirst", "--first middle", 2, "* --first middle: the value must be series or shunt; usage"},
    {"ToleranceAlone", "--tolerance 5", 2,
     "* --tolerance and --montecarlo go together: the spread of N draws within the tolerance; usage"},
    {"UnknownSeries", "--eseries E6", 2, "* --eseries E6: the value must be E12, E24, E48 or E96; usage"},
};
INSTANTIATE_TEST_SUITE_P(Options, BatchCircuitRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
