// The cascade exports against scipy.signal (tools/export_fixtures.py): the exported
// sections evaluated as sosfreqz and freqs evaluate them, CMSIS-DSP's df1 and df2T
// recurrences run over the header's values, and the cascade rounded to q15.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "batch_run.h"
#include "cascade/export.h"
#include "cascade/export_command.h"
#include "cascade/export_files.h"
#include "cascade/quantize.h"
#include "design/table.h"
#include "tests/support/fixture_cases.h"
#include "tests/support/message_capture.h"
#include "platform/graphics.h"
#include "plots/evaluate.h"
#include "shell/batch_export.h"

namespace {

using cascade::CFormat;
using cascade::ExportedCascade;
using Complex = std::complex<long double>;
using Row = std::array<long double, 6>;
using testing_support::FixtureCase;

// Read once, on first use, and kept for the whole run, so the returned reference stays good. Tests
// also pick cases by position: the first is a continuous design, the last is "quantized".
const std::vector<FixtureCase>& reference()
{
    static const std::vector<FixtureCase> cases =
        testing_support::read_fixture_cases(VORIN_FIXTURES "/export_reference.txt");
    return cases;
}

shell::BatchOptions parsed(const std::vector<std::string>& args)
{
    // The first entry stands in the program name's place. The pointers borrow from args, which
    // must outlive the parse.
    std::vector<const char*> argv{"design"};
    for (const std::string& a : args)
        argv.push_back(a.c_str());
    shell::BatchOptions o;
    std::string error;
    EXPECT_TRUE(shell::parse_batch_options(static_cast<int>(argv.size()), argv.data(), o, error)) << error;
    return o;
}

// The rows numpy.loadtxt(f, delimiter=",") reads: every line not a comment.
std::vector<Row> csv_rows(const std::string& text)
{
    std::vector<Row> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        Row r;
        char comma;
        // The first number has no comma before it; the other five each read one first. A row with
        // fewer than six numbers fails and is printed.
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_TRUE(i == 0 ? bool(fields >> r[i]) : bool(fields >> comma >> r[i])) << line;
        rows.push_back(r);
    }
    return rows;
}

// sosfreqz: the product of (b0 + b1 q + b2 q^2) / (a0 + a1 q + a2 q^2), q = e^-jw.
Complex sosfreqz(const std::vector<Row>& rows, long double theta)
{
    // Here r[0] is the constant term and q is nested outwards from r[2]. At theta 0, q is 1, so
    // the row 1,2,1,1,0,0 gives 4.
    const Complex q = std::polar(1.0L, -theta);
    Complex h = 1;
    for (const Row& r : rows)
        h *= (r[0] + q * (r[1] + q * r[2])) / (r[3] + q * (r[4] + q * r[5]));
    return h;
}

// freqs on each row: b and a in descending powers of s = jw.
Complex freqs(const std::vector<Row>& rows, long double w)
{
    // The same columns now run from the highest power down. The row 0,0,1,0,1,1 is 1 / (s + 1),
    // which at w = 1 has magnitude 0.707.
    const Complex s(0, w);
    Complex h = 1;
    for (const Row& r : rows)
        h *= ((r[0] * s + r[1]) * s + r[2]) / ((r[3] * s + r[4]) * s + r[5]);
    return h;
}

// The numbers between the braces of the header's coefficient array.
std::vector<std::string> header_values(const std::string& text)
{
    const std::size_t open = text.find("= {"), close = text.find("};");
    std::string body = text.substr(open + 3, close - open - 3);
    // In C the number 2147483648 does not fit a 32-bit int, so the least value is written as an
    // expression. It is turned back into a plain number for std::stoll to read.
    const std::string most_negative = "(-2147483647 - 1)";
    for (std::size_t at; (at = body.find(most_negative)) != std::string::npos;)
        body.replace(at, most_negative.size(), "-2147483648");
    std::vector<std::string> values;
    std::istringstream in(body);
    for (std::string v; std::getline(in, v, ',');) {
        // A piece of blanks only, such as what follows a trailing comma, is erased completely and
        // then dropped.
        v.erase(0, v.find_first_not_of(" \n"));
        if (!v.empty())
            values.push_back(v);
    }
    return values;
}

long double macro(const std::string& text, const std::string& name)
{
    // The underscore before and the blank after keep a longer name from matching; both are skipped
    // along with the name. A missing macro gives NAN, which equals nothing and so fails a
    // comparison.
    const std::size_t at = text.find("_" + name + " ");
    return at == std::string::npos ? NAN : std::stold(text.substr(at + name.size() + 2));
}

// arm_biquad_cascade_df1_f32 and arm_biquad_cascade_df2T_f32, stage by stage, in
// float as they run; the stage holds {b0, b1, b2, a1, a2} with the feedback added.
std::vector<float> cmsis_float(const std::vector<std::string>& values, bool df2t, int samples)
{
    std::vector<float> c;
    for (const std::string& v : values)
        c.push_back(std::stof(v));
    std::vector<float> signal(static_cast<std::size_t>(samples), 0);
    // A unit impulse goes in, so what comes out is the impulse response.
    signal[0] = 1;
    for (std::size_t k = 0; k + 5 <= c.size(); k += 5) {
        const float b0 = c[k], b1 = c[k + 1], b2 = c[k + 2], a1 = c[k + 3], a2 = c[k + 4];
        float x1 = 0, x2 = 0, y1 = 0, y2 = 0, d1 = 0, d2 = 0;
        // Taken by reference: each output overwrites its input, and the next stage filters what
        // this one left.
        for (float& x : signal) {
            float y;
            if (df2t) {
                y = b0 * x + d1;
                // Uses d2 from the previous sample, so it must run before d2 is updated.
                d1 = b1 * x + a1 * y + d2;
                d2 = b2 * x + a2 * y;
            } else {
                y = b0 * x + b1 * x1 + b2 * x2 + a1 * y1 + a2 * y2;
                // The older value is shifted first; the other way round x2 and y2 would just copy
                // the newest sample.
                x2 = x1, x1 = x, y2 = y1, y1 = y;
            }
            x = y;
        }
    }
    return signal;
}

// arm_biquad_cascade_df1_q31: a 64-bit accumulator of Q31 products, shifted back by
// 31 - postShift; the impulse enters at half scale.
std::vector<long double> cmsis_q31(const std::vector<std::string>& values, int shift, int samples)
{
    std::vector<int64_t> c;
    for (const std::string& v : values)
        c.push_back(std::stoll(v));
    std::vector<int64_t> signal(static_cast<std::size_t>(samples), 0);
    // Full scale, 2^31, is one more than a signed 32-bit sample can hold; half scale also leaves
    // room for the response to overshoot.
    signal[0] = int64_t{1} << 30;
    for (std::size_t k = 0; k + 5 <= c.size(); k += 5) {
        int64_t x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (int64_t& x : signal) {
            const int64_t acc = c[k] * x + c[k + 1] * x1 + c[k + 2] * x2 + c[k + 3] * y1 + c[k + 4] * y2;
            // Coefficients are stored divided by 2^shift, and the shorter right shift restores
            // them. With shift 1, 1.5 is stored as 0.75 * 2^31; times 2^30 and shifted by 30 it
            // gives 1.5 * 2^30.
            const int64_t y = acc >> (31 - shift);
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            x = y;
        }
    }
    std::vector<long double> out;
    for (int64_t v : signal)
        out.push_back(std::ldexp(static_cast<long double>(v), -30));
    return out;
}

// arm_biquad_cascade_df1_q15's recurrence on stages {b0, 0, b1, b2, a1, a2}, the sum of
// products scaled back by 2^-(15 - postShift), in exact arithmetic: the states' 16-bit
// truncation adds noise that a narrow filter amplifies, and is no part of the layout.
std::vector<long double> cmsis_q15(const std::vector<std::string>& values, int shift, int samples)
{
    std::vector<long double> c;
    for (const std::string& v : values)
        c.push_back(std::stold(v));
    std::vector<long double> signal(static_cast<std::size_t>(samples), 0);
    signal[0] = 1;
    // Six words a stage here, not five: c[k + 1] is the padding zero and is skipped, so b1 is at k
    // + 2.
    for (std::size_t k = 0; k + 6 <= c.size(); k += 6) {
        long double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (long double& x : signal) {
            const long double acc = c[k] * x + c[k + 2] * x1 + c[k + 3] * x2 + c[k + 4] * y1 + c[k + 5] * y2;
            // With shift 1, a coefficient of 1.5 is stored as 24576, and 24576 * 2^-14 is 1.5
            // again.
            const long double y = std::ldexp(acc, shift - 15);
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            x = y;
        }
    }
    return signal;
}

class Exports : public testing_support::StartedProgram {
protected:
    const design::Design& design() { return design::current(); }
    ExportedCascade exported()
    {
        ExportedCascade c;
        EXPECT_TRUE(cascade::export_cascade(design(), c));
        return c;
    }
    void run(const FixtureCase& c)
    {
        const testing_support::BatchResult r = testing_support::run_design(testing_support::split_words(
            [&] {
                std::string line;
                for (const std::string& w : c.lines.at("options"))
                    line += w + " ";
                return line;
            }()));
        ASSERT_TRUE(testing_support::completed(r.status)) << r.messages;
    }
};

// Whatever the pairing, the product of the sections is the design's transfer function.
TEST_F(Exports, SosEqualsScipysDesignAndTheDesignsOwnResponse)
{
    for (const FixtureCase& c : reference()) {
        // That case has its own kinds of lines and is left to the rounding tests below.
        if (c.name == "quantized")
            continue;
        SCOPED_TRACE(c.name);
        run(c);
        const ExportedCascade e = exported();
        const std::vector<Row> rows = csv_rows(cascade::sos_csv(design(), e, "exact").text());
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(design().nbiquads));
        const std::vector<std::string>& r = c.lines.at("response");
        // Triples: the frequency, then the real and imaginary parts of the expected response.
        for (std::size_t i = 0; i + 2 < r.size(); i += 3) {
            const long double x = std::stold(r[i]);
            const Complex expected(std::stold(r[i + 1]), std::stold(r[i + 2]));
            const Complex h = e.digital ? sosfreqz(rows, x) : freqs(rows, x);
            // The tolerance is absolute up to magnitude 1 and relative above it, so deep stopband
            // values are not held to a share of almost nothing.
            EXPECT_LT(std::abs(h - expected), 2e-6L * std::max(1.0L, std::abs(expected))) << "at " << x;
        }
        plots::FrequencyParameters radians;
        radians.sHertz = 2;
        for (int i = 1; i < 2000; ++i) {
            // A digital design is swept from near 0 to just under half the sampling rate, a
            // continuous one over four decades from 0.01 to 100 radians per second, with i = 1000
            // falling on 1.
            const long double x = e.digital ? 3.14159L * i / 2000 : std::pow(10.0L, -2 + 4.0L * i / 2000);
            // EvaluateResponse is given radians per second, while the digital rows take an angle
            // per sample, hence the factor.
            const long double w = e.digital ? x * design().sampling : x;
            const long double gain = plots::EvaluateResponse(design(), w, radians).gain;
            const long double ours = 20 * std::log10(std::abs(e.digital ? sosfreqz(rows, x) : freqs(rows, x)));
            // Next to a transmission zero the logarithm magnifies rounding, so gains of -200 dB
            // and below are not compared.
            if (gain > -200) {
                EXPECT_NEAR(ours, gain, 1e-9) << "at " << x;
            }
        }
    }
}

// The cascade up to every section's output peaks at 0 dB; the first section's alone,
// before the gain is folded in.
TEST_F(Exports, EverySectionOutputPeaksAtZeroDecibels)
{
    for (const FixtureCase& c : reference()) {
        if (c.name == "quantized")
            continue;
        SCOPED_TRACE(c.name);
        run(c);
        const ExportedCascade e = exported();
        // Grows by one row per pass, so the sweep measures the output after sections 1 to k and
        // not section k alone.
        std::vector<Row> rows;
        for (const cascade::ExportSection& s : e.sections) {
            rows.push_back({s.b[0], s.b[1], s.b[2], s.a[0], s.a[1], s.a[2]});
            long double top = 0;
            for (int i = 0; i <= 20000; ++i) {
                const long double x = e.digital ? 3.14159265358979L * i / 20000 : std::pow(10.0L, -3 + 6.0L * i / 20000);
                top = std::max(top, std::abs(e.digital ? sosfreqz(rows, x) : freqs(rows, x)));
            }
            // The upper bound allows for rounding only. The lower one is looser because the sweep
            // can step past the exact top of a narrow peak.
            EXPECT_LT(20 * std::log10(top), 1e-9) << "section " << rows.size();
            EXPECT_GT(20 * std::log10(top), -1e-3) << "section " << rows.size();
        }
    }
}

TEST_F(Exports, CmsisRecurrencesOverTheHeaderGiveScipysImpulseResponse)
{
    for (const FixtureCase& c : reference()) {
        if (c.name == "quantized" || !c.has("impulse"))
            continue;
        SCOPED_TRACE(c.name);
        run(c);
        const ExportedCascade e = exported();
        std::vector<long double> expected;
        long double top = 0;
        for (const std::string& v : c.lines.at("impulse")) {
            expected.push_back(std::stold(v));
            // The largest sample sets the tolerance further down, so that samples near zero are
            // not judged by their own size.
            top = std::max(top, std::fabs(expected.back()));
        }
        const int n = static_cast<int>(expected.size());
        for (CFormat f : {CFormat::df1_f32, CFormat::df2t_f32, CFormat::q31}) {
            design::TextFile header;
            ASSERT_TRUE(cascade::c_header(design(), e, f, header));
            const std::string& text = header.text();
            EXPECT_EQ(macro(text, "NUM_STAGES"), design().nbiquads);
            // The transposed form keeps two values a stage, d1 and d2; direct form 1 keeps four,
            // the last two inputs and outputs.
            EXPECT_NE(text.find(f == CFormat::df2t_f32 ? "_STATE_SIZE (2 * " : "_STATE_SIZE (4 * "), std::string::npos);
            const std::vector<std::string> values = header_values(text);
            ASSERT_EQ(values.size(), 5u * static_cast<std::size_t>(design().nbiquads));
            std::vector<long double> got;
            if (f == CFormat::q31) {
                got = cmsis_q31(values, static_cast<int>(macro(text, "POST_SHIFT")), n);
                // The q31 output matches the reference only after this factor from the header; the
                // float formats are compared as they come.
                for (long double& v : got)
                    v *= macro(text, "OUTPUT_GAIN");
            } else {
                for (float v : cmsis_float(values, f == CFormat::df2t_f32, n))
                    got.push_back(v);
            }
            for (int i = 0; i < n; ++i)
                EXPECT_NEAR(got[i], expected[i], 2e-4L * top) << "format " << int(f) << " sample " << i;
        }
    }
}

// The seventh-order elliptic low-pass of 10 Hz at 1 kHz with the pairing the fixture
// states: the q15 integers, the shared shift, the output gain, the multipliers' format
// and both rounded responses are scipy's.
TEST_F(Exports, Q15RoundingIsScipysOnTheSameCascade)
{
    const FixtureCase& c = reference().back();
    ASSERT_EQ(c.name, "quantized");
    run(c);
    design::Design& d = design::current();
    const std::vector<std::string>& pairing = c.lines.at("pairing");
    ASSERT_EQ(pairing.size(), static_cast<std::size_t>(d.nbiquads));
    for (int k = 1; k <= d.nbiquads; ++k) {
        int p0 = 0, p1 = 0, z0 = 0, z1 = 0;
        const std::string& s = pairing[static_cast<std::size_t>(k - 1)];
        if (std::sscanf(s.c_str(), "%d,%d;%d,%d", &p0, &p1, &z0, &z1) != 4) {
            ASSERT_EQ(std::sscanf(s.c_str(), "%d;%d", &p0, &z0), 2) << s;
        }
        d.biquad[k].pole[0] = int16_t(p0), d.biquad[k].pole[1] = int16_t(p1);
        d.biquad[k].zero[0] = int16_t(z0), d.biquad[k].zero[1] = int16_t(z1);
    }
    std::vector<std::string> args;
    for (const std::string& w : c.lines.at("options"))
        args.push_back(w);
    args.insert(args.end(), {"--quantize", "q15"});
    const shell::BatchOptions o = parsed(args);
    testing_support::MessageCapture messages;
    const shell::CascadeExport e = shell::make_export(o);
    ASSERT_TRUE(e.made);
    EXPECT_EQ(e.rounded.post_shift, c.number("shift"));
    EXPECT_NEAR(e.rounded.gain, c.number("gain"), 1e-11);
    const std::vector<std::string>& q15 = c.lines.at("q15");
    for (int k = 0; k < d.nbiquads; ++k) {
        const cascade::ExportSection& s = e.rounded.sections[static_cast<std::size_t>(k)];
        const long double stored[5] = {s.b[0], s.b[1], s.b[2], s.a[1], s.a[2]};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(std::ldexp(stored[i], 15 - e.rounded.post_shift), std::stold(q15[6 * k + 1 + i]))
                << "section " << k + 1 << " coefficient " << i;
    }
    std::vector<shell::ResponsePoint> points;
    const std::vector<std::string>& r = c.lines.at("qresponse");
    const bool hertz = plots::frequency_parameters().sHertz == 1;
    for (std::size_t i = 0; i + 2 < r.size(); i += 3) {
        const long double omega = std::stold(r[i]) * d.sampling;
        points.push_back({hertz ? omega / (2 * 3.14159265358979323846L) : omega, 0, 0, 0});
    }
    const shell::ResponseColumns columns = shell::quantised_columns(o, e, points);
    ASSERT_EQ(columns.values.size(), 2u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(columns.values[0][i], std::stold(r[3 * i + 1]), 1e-9) << "direct form, point " << i;
        EXPECT_NEAR(columns.values[1][i], std::stold(r[3 * i + 2]), 1e-9) << "multipliers, point " << i;
    }
    // The header's q15 filter runs the rounded sections.
    design::TextFile header;
    ASSERT_TRUE(cascade::c_header(d, e.exact, CFormat::q15, header));
    const std::vector<std::string> values = header_values(header.text());
    ASSERT_EQ(values.size(), 6u * static_cast<std::size_t>(d.nbiquads));
    for (int k = 0; k < d.nbiquads; ++k) {
        EXPECT_EQ(values[static_cast<std::size_t>(6 * k + 1)], "0");
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(values[static_cast<std::size_t>(6 * k + (i == 0 ? 0 : i + 1))], q15[6 * k + 1 + i]);
        for (int i = 3; i < 5; ++i)
            EXPECT_EQ(std::stoll(values[static_cast<std::size_t>(6 * k + i + 1)]), -std::stoll(q15[6 * k + 1 + i]));
    }
    EXPECT_EQ(macro(header.text(), "POST_SHIFT"), c.number("shift"));
    const std::vector<std::string>& qimpulse = c.lines.at("qimpulse");
    const std::vector<long double> got =
        cmsis_q15(values, static_cast<int>(c.number("shift")), static_cast<int>(qimpulse.size()));
    for (std::size_t i = 0; i < qimpulse.size(); ++i)
        EXPECT_NEAR(got[i] * macro(header.text(), "OUTPUT_GAIN"), std::stold(qimpulse[i]), 1e-11) << "sample " << i;
    // The multipliers take the integer bits they need in the 16-bit word: none saturates.
    EXPECT_EQ(e.multiplier_format.name, c.word("multipliers"));
    EXPECT_EQ(columns.names[1], "multipliers " + c.word("multipliers") + " gain (dB)");
    EXPECT_EQ(messages.text().find("* "), std::string::npos) << messages.text();
}

// Without a shared shift a feedback coefficient near -2 cannot be held in q0.15: each
// one is reported, named by section and coefficient, and saturated.
TEST_F(Exports, ADirectFormOverflowIsReportedPerCoefficient)
{
    run(reference().back());
    ExportedCascade c = exported();
    // quantize_cascade rounds its argument in place, so the unrounded values are kept here to work
    // out what should have overflowed.
    const ExportedCascade exact = c;
    cascade::NumberFormat q;
    ASSERT_TRUE(cascade::parse_number_format("q0.15", q));
    testing_support::MessageCapture messages;
    EXPECT_FALSE(cascade::quantize_cascade(c, q));
    std::size_t expected = 0;
    const char* const names[] = {"b0", "b1", "b2", "a1", "a2"};
    for (std::size_t k = 0; k < exact.sections.size(); ++k) {
        const cascade::ExportSection& s = exact.sections[k];
        const cascade::ExportSection& r = c.sections[k];
        const long double stored[5] = {s.b[0], s.b[1], s.b[2], s.a[1], s.a[2]};
        const long double rounded[5] = {r.b[0], r.b[1], r.b[2], r.a[1], r.a[2]};
        for (int i = 0; i < 5; ++i) {
            // In q0.15 one step is 2^-15 and the integers run from -32768 to 32767. A coefficient
            // of -1.9 would need -62259, so it must be reported and held at -1.
            const long double steps = std::round(stored[i] * 32768);
            if (steps >= -32768 && steps <= 32767)
                continue;
            ++expected;
            const std::string line = "* Section " + std::to_string(k + 1) + " coefficient " + names[i] + " = ";
            EXPECT_NE(messages.text().find(line), std::string::npos) << line;
            EXPECT_EQ(rounded[i], stored[i] < 0 ? -1.0L : 1 - std::ldexp(1.0L, -15)) << line;
        }
    }
    // Guards against a fixture in which everything fits, where the loop would have checked
    // nothing.
    EXPECT_GT(expected, 0u);
    // One line for each overflow and no others.
    EXPECT_EQ(static_cast<std::size_t>(std::count(messages.text().begin(), messages.text().end(), '\n')), expected);
}

struct FormatCase {
    const char* text;
    bool accepted;
    int integer_bits, fraction_bits;
};
// A name is qF, meaning no integer bits, or qI.F. A missing, negative or blank-separated number is
// refused, as are zero fraction bits and a width such as 40 + 30; 62 fraction bits are still
// accepted.
const FormatCase kFormats[] = {
    {"q15", true, 0, 15}, {"q31", true, 0, 31}, {"q1.14", true, 1, 14}, {"q0.62", true, 0, 62},
    {"q2.0", false, 0, 0}, {"q40.30", false, 0, 0}, {"q-1.4", false, 0, 0}, {"q1.", false, 0, 0},
    {"q.5", false, 0, 0}, {"f64", false, 0, 0}, {"q 1.4", false, 0, 0},
};

TEST(NumberFormats, NamesTheCommandLineAccepts)
{
    for (const FormatCase& f : kFormats) {
        cascade::NumberFormat format;
        EXPECT_EQ(cascade::parse_number_format(f.text, format), f.accepted) << f.text;
        if (f.accepted) {
            EXPECT_EQ(format.integer_bits, f.integer_bits) << f.text;
            EXPECT_EQ(format.fraction_bits, f.fraction_bits) << f.text;
        }
    }
}

// Saturation, not wrapping: the largest value of q1.14 is 2 - 2^-14.
TEST(NumberFormats, AValueOutsideTheFormatSaturates)
{
    cascade::NumberFormat q;
    ASSERT_TRUE(cascade::parse_number_format("q1.14", q));
    // Times 2^14 this is 32767.84, which rounds to 32768, one step too many. So a value below 2
    // can still need saturating after rounding.
    EXPECT_EQ(cascade::round_to(1.99999L, q).value, 2 - std::ldexp(1.0L, -14));
    // The range is lopsided, as in two's complement: -2 is held exactly, while +2 is not.
    EXPECT_TRUE(cascade::round_to(-2.0L, q).fits);
    const cascade::Rounded over = cascade::round_to(2.5L, q);
    EXPECT_FALSE(over.fits);
    EXPECT_EQ(over.value, 2 - std::ldexp(1.0L, -14));
    EXPECT_FALSE(cascade::round_to(-3.0L, q).fits);
    EXPECT_EQ(cascade::round_to(-3.0L, q).value, -2);
}

TEST_F(Exports, QuantizingAContinuousDesignIsRefused)
{
    // With no --time option the design is continuous. The refusal comes while the options are
    // parsed, before any design is run.
    const char* argv[] = {"design", "--quantize", "q15"};
    shell::BatchOptions o;
    std::string error;
    EXPECT_FALSE(shell::parse_batch_options(3, argv, o, error));
    EXPECT_EQ(error.rfind("* --quantize: ", 0), 0u) << error;
}

TEST_F(Exports, AContinuousDesignHasNoCHeader)
{
    // The first reference case is the continuous design this test needs; moving it in the fixture
    // would break the test.
    run(reference().front());
    testing_support::MessageCapture messages;
    design::TextFile header;
    EXPECT_FALSE(cascade::c_header(design(), exported(), CFormat::q15, header));
    EXPECT_EQ(messages.text(), "* CMSIS-DSP filters are digital: the continuous design filter1 has no C header\n");
}

class ExportFiles : public Exports {
protected:
    void SetUp() override
    {
        Exports::SetUp();
        // A writable array, because mkdtemp puts the name it chose in place of the X's.
        char pattern[] = "/tmp/vorin-exports-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override
    {
        // The reverse of SetUp: the directory goes first, then the base fixture is taken down.
        std::filesystem::remove_all(dir_);
        Exports::TearDown();
    }
    std::string read(const std::string& name)
    {
        // Binary mode keeps the bytes of the .npy file as they are. A file that is missing reads
        // as an empty string, so the checks on its contents fail.
        std::ifstream in(dir_ + "/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string dir_;
};

// The menu's "export cascade" writes three files beside the design's own, one line each
// after the sections' norms.
TEST_F(ExportFiles, TheMenuCommandWritesTheThreeFiles)
{
    run(reference()[2]);
    testing_support::MessageCapture messages;
    design::set_save_directory(dir_);
    cascade::ExportCascade(&design::current());
    const std::string said = messages.text();
    EXPECT_EQ(said.rfind("Cascade scaled to linf (the output gain apart):\nSection 1: peak gain 0.00 dB, ", 0), 0u)
        << said;
    EXPECT_TRUE(said.ends_with("\nCascade for scipy saved in file filter1.sos.csv\n"
                               "Cascade for MATLAB/Octave saved in file filter1.m\n"
                               "Cascade for CMSIS-DSP saved in file filter1.h\n"))
        << said;
    EXPECT_EQ(read("filter1.sos.csv").rfind("# Vorin cascade, scipy.signal sos", 0), 0u);
    EXPECT_EQ(read("filter1.m").rfind("% Vorin cascade, MATLAB/Octave sos", 0), 0u);
    EXPECT_EQ(read("filter1.h").rfind("/* Vorin cascade, CMSIS-DSP arm_biquad_cascade_df2T_f32", 0), 0u);
    EXPECT_NE(read("filter1.h").find("#ifndef FILTER1_CASCADE_H"), std::string::npos);
}

// A title Octave already uses for a function gets its script another name, which the
// line says; the other two files keep the title.
TEST_F(ExportFiles, TheMenuScriptDoesNotShadowAnOctaveFunction)
{
    run(reference()[2]);
    std::snprintf(design::current().title, sizeof design::current().title, "filter");
    testing_support::MessageCapture messages;
    design::set_save_directory(dir_);
    cascade::ExportCascade(&design::current());
    EXPECT_NE(messages.text().find("Cascade for MATLAB/Octave saved in file filter_sos.m\n"), std::string::npos)
        << messages.text();
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/filter.m"));
    EXPECT_EQ(read("filter_sos.m").rfind("% Vorin cascade, MATLAB/Octave sos", 0), 0u);
    EXPECT_TRUE(std::filesystem::exists(dir_ + "/filter.h"));
}

// The header's identifiers come from --c-name, or from the whole title, so that titles
// alike in their first characters, or told apart only by a character C cannot hold,
// give headers that can be included together.
TEST_F(ExportFiles, EveryTitleGivesItsOwnHeaderNames)
{
    const char* const design = "--approx elliptic --order 3 --time bilinear --c-header ";
    struct Named {
        std::string extra, identifier;
    };
    const Named cases[] = {{"--title audio_lp1", "audio_lp1"}, {"--title audio_lp2", "audio_lp2"},
                           {"--title a_b", "a_b"}, {"--title a-b", "a_b_2a89df63"},
                           {"--title 2nd", "filter_2nd"}, {"--title audio_lp1 --c-name lp_stage", "lp_stage"}};
    for (const Named& n : cases) {
        SCOPED_TRACE(n.extra);
        const std::string path = dir_ + "/h.h";
        const testing_support::BatchResult r =
            testing_support::run_design(testing_support::split_words(design + path + " " + n.extra));
        ASSERT_TRUE(testing_support::completed(r.status)) << r.messages;
        std::string macro = n.identifier;
        for (char& ch : macro)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_NE(read("h.h").find("#ifndef " + macro + "_CASCADE_H\n"), std::string::npos) << read("h.h");
        EXPECT_NE(read("h.h").find(" " + n.identifier + "_coeffs[5 * " + macro + "_NUM_STAGES]"), std::string::npos);
    }
}

// The .npy file holds the CSV's rows as little-endian doubles, shape (sections, 6).
TEST_F(ExportFiles, NpyHoldsTheRowsOfTheCsv)
{
    const std::string npy = dir_ + "/c.npy", csv = dir_ + "/c.csv";
    const std::vector<std::string> design = {"--approx", "butterworth", "--order", "3", "--time", "bilinear"};
    // The same design is run twice, and the ending of the file name decides which format is
    // written.
    for (const std::string& file : {npy, csv}) {
        std::vector<std::string> args = design;
        args.insert(args.end(), {"--sos", file});
        const testing_support::BatchResult r = testing_support::run_design(args);
        EXPECT_TRUE(testing_support::completed(r.status)) << r.messages;
        EXPECT_NE(r.messages.find("Cascade for scipy saved in file " + file + "\n"), std::string::npos);
    }
    const std::string bytes = read("c.npy");
    ASSERT_EQ(bytes.rfind("\x93NUMPY\x01\x00", 0), 0u);
    // The length of the header text is stored low byte first. The casts keep a byte above 127 from
    // turning negative and spoiling the sum.
    const std::size_t header = static_cast<unsigned char>(bytes[8]) | static_cast<unsigned char>(bytes[9]) << 8;
    // The data begins after ten fixed bytes and the header text, and the format pads that text so
    // the data starts on a multiple of 64.
    EXPECT_EQ((10 + header) % 64, 0u);
    // Third order makes two sections, one for the pole pair and one for the real pole.
    EXPECT_NE(bytes.find("'shape': (2, 6)"), std::string::npos);
    const std::vector<Row> rows = csv_rows(read("c.csv"));
    ASSERT_EQ(bytes.size(), 10 + header + rows.size() * 6 * 8);
    for (std::size_t i = 0; i < rows.size() * 6; ++i) {
        double v;
        // Copied out because the offset in the string need not be aligned for a double. Rows are
        // stored one after another, so value 8 is row 1, column 2.
        std::memcpy(&v, bytes.data() + 10 + header + 8 * i, 8);
        EXPECT_DOUBLE_EQ(v, static_cast<double>(rows[i / 6][i % 6])) << i;
    }
}

// A first-order section's missing coefficients are zeros; negated for CMSIS they must
// not turn into -0 literals.
TEST_F(ExportFiles, HeaderZerosCarryNoSign)
{
    for (const char* format : {"cmsis-df1-f32", "cmsis-df2t-f32", "cmsis-q15", "cmsis-q31"}) {
        const testing_support::BatchResult r = testing_support::run_design(
            {"--approx", "butterworth", "--order", "3", "--time", "bilinear", "--c-header", dir_ + "/c.h",
             "--c-format", format});
        EXPECT_TRUE(testing_support::completed(r.status)) << r.messages;
        for (const std::string& v : header_values(read("c.h")))
            EXPECT_FALSE(v[0] == '-' && std::stod(v) == 0) << format << ": " << v;
    }
}

// With --quantize the picture gains the two rounded responses, light red and light green.
TEST_F(ExportFiles, ThePlotShowsTheRoundedResponses)
{
    const std::vector<std::string> design = {"--approx", "elliptic", "--order", "7", "--amax", "0.5", "--amin",
                                             "60", "--time", "bilinear", "--fs", "1000", "--unit", "hz", "--edges",
                                             "10,12", "--fmin", "1", "--fmax", "30", "--fscale", "lin"};
    auto pixels = [&](bool quantized) {
        std::vector<std::string> args = design;
        args.insert(args.end(), {"--plot", dir_ + "/f.png"});
        if (quantized)
            args.insert(args.end(), {"--quantize", "q1.14"});
        EXPECT_TRUE(testing_support::completed(testing_support::run_design(args).status));
        // Pixel coordinates count from the viewport's corner, and the plot may have left a smaller
        // viewport set.
        platform::setviewport(0, 0, platform::getmaxx(), platform::getmaxy(), 0);
        std::array<int, 2> count{};
        for (int y = 0; y <= platform::getmaxy(); ++y)
            for (int x = 0; x <= platform::getmaxx(); ++x) {
                // Index 0 counts the direct form's light red, index 1 the multipliers' light
                // green.
                count[0] += platform::getpixel(x, y) == 12;
                count[1] += platform::getpixel(x, y) == 10;
            }
        return count;
    };
    // The plain picture is the baseline, as these colours may occur in it already. The margin of
    // 200 pixels asks for a drawn curve and not a few stray dots.
    const std::array<int, 2> plain = pixels(false), rounded = pixels(true);
    EXPECT_GT(rounded[0], plain[0] + 200);
    EXPECT_GT(rounded[1], plain[1] + 200);
}

}  // namespace
