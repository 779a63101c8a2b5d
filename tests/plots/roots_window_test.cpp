#include "plots/roots_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "design/table.h"
#include "numeric/pi.h"
#include "plots/colors.h"
#include "plots/legend.h"
#include "plots/root_readout.h"
#include "plots/views.h"
#include "tests/plots/canvas_fixture.h"
#include "tests/support/message_capture.h"
#include "tests/support/case_name.h"

namespace {

using plots_test::CanvasTest;

// The canvas is 344 x 212: a square plot from column 50 to 248 and row 3 to 201, so the
// default view of side 4 has 49.5 pixels per unit with the origin at (149, 102).
constexpr int kPlotLeft = 50, kPlotRight = 248, kPlotTop = 3, kPlotBottom = 201;

int column_of_re(long double re) { return static_cast<int>(std::floor(49.5L * re + 149 + 0.5L)); }
int row_of_im(long double im) { return static_cast<int>(std::floor(-49.5L * im + 102 + 0.5L)); }

class RootsWindow : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        use_roots_canvas();
        plots::views().roots.txmin = plots::views().roots.tymin = -2;
        plots::views().roots.tdelta = 4;
    }

    // A continuous design whose poles and zeros are given directly, normalised by 1.
    static void continuous(int k, std::initializer_list<std::pair<long double, long double>> poles,
                           std::initializer_list<std::pair<long double, long double>> zeros,
                           long double normalization = 1)
    {
        design::Design& d = design::table().filter[k];
        d.anadig = 1;
        d.normalization = normalization;
        d.Es.degree = static_cast<int16_t>(poles.size());
        d.Ps.degree = static_cast<int16_t>(zeros.size());
        int i = 1;
        for (auto [re, im] : poles) {
            d.poles.re[i] = re;
            d.poles.im[i++] = im;
        }
        i = 1;
        for (auto [re, im] : zeros) {
            d.tzeros.re[i] = re;
            d.tzeros.im[i++] = im;
        }
        d.designed = 1;
    }

    // A space with the pointer at (x, y) selects the root nearest to it. The window needs an
    // earlier repaint, because the selection is drawn over the finished plot.
    static void select_at(int x, int y)
    {
        send(' ', x, y);
        plots::EventsRoots(nullptr);
    }
};

TEST_F(RootsWindow, DefaultViewHasUnitGridAndRoundLabels)
{
    plots::NotifyRoots(nullptr);
    const plots::RootsView& rv = plots::views().roots;
    EXPECT_EQ(rv.rxmax, kPlotRight);
    EXPECT_EQ(rv.rymax, kPlotBottom);
    for (long double v : {-1.0L, 0.0L, 1.0L}) {
        EXPECT_GT(count(7, column_of_re(v), kPlotTop, column_of_re(v), kPlotBottom - 1), 50) << static_cast<double>(v);
        EXPECT_GT(count(7, kPlotLeft + 1, row_of_im(v), kPlotRight, row_of_im(v)), 50) << static_cast<double>(v);
    }
    EXPECT_EQ(count(7, column_of_re(0.5L), kPlotTop, column_of_re(0.5L), kPlotBottom - 1), 3);   // only crossings
    EXPECT_TRUE(shows_text(kPlotLeft - 12, 0, "2", platform::DEFAULT_FONT, 1, 15));
    EXPECT_TRUE(shows_text(kPlotLeft - 12, row_of_im(0) - 4, "0", platform::DEFAULT_FONT, 1, 15));
    EXPECT_TRUE(shows_text(kPlotLeft - 20, kPlotBottom - 9, "-2", platform::DEFAULT_FONT, 1, 15));
    EXPECT_TRUE(shows_text(kPlotLeft + 2, kPlotBottom + 2, "-2", platform::DEFAULT_FONT, 1, 15));
    EXPECT_TRUE(shows_text(column_of_re(0) - 4, kPlotBottom + 2, "0", platform::DEFAULT_FONT, 1, 15));
    EXPECT_TRUE(shows_text(kPlotRight - 16, kPlotBottom + 2, " 2", platform::DEFAULT_FONT, 1, 15));
    EXPECT_TRUE(shows_text(kPlotLeft + 3, kPlotTop + 2, "Im", platform::DEFAULT_FONT, 1, 15));
    EXPECT_TRUE(shows_text(kPlotRight - 16, kPlotBottom - 9, "Re", platform::DEFAULT_FONT, 1, 15));
}

TEST_F(RootsWindow, ButterworthPolesAreCrossesOnTheHalfCircle)
{
    std::initializer_list<std::pair<long double, long double>> poles = {
        {-0.309016994374947424L, 0.951056516295153572L}, {-0.809016994374947424L, 0.587785252292473129L},
        {-1, 0}, {-0.809016994374947424L, -0.587785252292473129L}, {-0.309016994374947424L, -0.951056516295153572L}};
    continuous(0, poles, {});
    plots::NotifyRoots(nullptr);
    for (auto [re, im] : poles) {
        int x = column_of_re(re), y = row_of_im(im);
        EXPECT_EQ(pixel(x, y), 15);
        EXPECT_EQ(pixel(x + 2, y + 2), 15);
        EXPECT_EQ(pixel(x - 2, y + 2), 15);
    }
    EXPECT_GT(count(12, kPlotLeft, row_of_im(0), kPlotRight, row_of_im(0)), 50);   // the real axis, dotted

    // Scaled by 2 pi every pole leaves the view: none is drawn, not even on the border,
    // where it would seem to lie.
    // The legend is hidden and the rows of the axis titles left out: they are white too.
    design::table().filter[0].normalization = 2 * numeric::kPi;
    plots::toggle_legend(plots::kRootsLegend);
    plots::NotifyRoots(nullptr);
    plots::show_all_legends();
    EXPECT_EQ(plots::rlimx(-2 * numeric::kPi), kPlotLeft);
    EXPECT_NE(pixel(kPlotLeft, row_of_im(0)), 15);                               // the real pole
    EXPECT_NE(pixel(column_of_re(-0.309016994374947424L * 2 * numeric::kPi), kPlotTop), 15);
    EXPECT_EQ(count(15, kPlotLeft + 1, kPlotTop + 12, kPlotRight - 1, kPlotBottom - 12), 0);
}

// With the numbers on, each root of the design in use carries its index; a multiple
// root carries all of its indexes once.
TEST_F(RootsWindow, RootNumbersNameEachRootOfTheDesignInUse)
{
    continuous(0, {{-1, 0}}, {{0, 1}, {0, 1}, {0, -1}, {0, -1}});
    plots::RootsView& rv = plots::views().roots;
    rv.root_numbers = 1;
    plots::NotifyRoots(nullptr);
    rv.root_numbers = 0;
    EXPECT_TRUE(shows_text(column_of_re(-1) + 6, row_of_im(0) - 11, "1", platform::SMALL_FONT, 4, 15));
    EXPECT_TRUE(shows_text(column_of_re(0) + 6, row_of_im(1) - 11, "1,2", platform::SMALL_FONT, 4, 15));
    EXPECT_TRUE(shows_text(column_of_re(0) + 6, row_of_im(-1) - 11, "3,4", platform::SMALL_FONT, 4, 15));
    plots::NotifyRoots(nullptr);
    EXPECT_EQ(count(15, column_of_re(-1) + 6, row_of_im(0) - 11, column_of_re(-1) + 12, row_of_im(0) - 4), 0);
}

TEST_F(RootsWindow, MultipleZeroShowsItsMultiplicity)
{
    continuous(0, {{-1, 0}}, {{0, 1}, {0, 1}, {0, -1}, {0, -1}});
    plots::NotifyRoots(nullptr);
    EXPECT_EQ(pixel(column_of_re(0) + 4, row_of_im(1)), 15);   // the circle
    EXPECT_TRUE(shows_text(column_of_re(0) + 5, row_of_im(1) + 2, "2", platform::SMALL_FONT, 4, 15));
    EXPECT_TRUE(shows_text(column_of_re(0) + 5, row_of_im(-1) + 2, "2", platform::SMALL_FONT, 4, 15));
    EXPECT_EQ(count(15, column_of_re(-1) + 5, row_of_im(0) + 2, column_of_re(-1) + 12, row_of_im(0) + 9), 0);   // single pole
}

// A pointer position with the selection and text expected from it. pole is 1 for a pole and 0 for
// a zero, and index counts from 1 within that list.
struct ReadoutCase {
    const char* what;
    int x, y;
    int16_t pole, index;
    long double re, im;
    const char* q_line;
};

std::ostream& operator<<(std::ostream& out, const ReadoutCase& c) { return out << c.what; }

const ReadoutCase kReadout[] = {
    {"real pole", column_of_re(-1), row_of_im(0), 1, 1, -1, 0, "Q:        0.5"},
    {"complex pole", column_of_re(-0.5L), row_of_im(1), 1, 2, -0.5L, 1, "Q:    1.11803"},
    {"zero on the imaginary axis", column_of_re(0), row_of_im(1.5L), 0, 1, 0, 1.5L, "Q: infinite"},
};

class Readout : public RootsWindow, public ::testing::WithParamInterface<ReadoutCase> {};

TEST_P(Readout, ShowsTheNearestRoot)
{
    const ReadoutCase& c = GetParam();
    continuous(0, {{-1, 0}, {-0.5L, 1}, {-0.5L, -1}}, {{0, 1.5L}, {0, -1.5L}});
    plots::NotifyRoots(nullptr);
    select_at(c.x + 3, c.y - 2);
    const plots::RootsView& rv = plots::views().roots;
    EXPECT_EQ(rv.ratual, 0) << c.what;
    EXPECT_EQ(rv.rpolos, c.pole) << c.what;
    EXPECT_EQ(rv.ix, c.index) << c.what;
    EXPECT_EQ(rv.rx, c.re) << c.what;
    EXPECT_EQ(rv.ry, c.im) << c.what;
    EXPECT_EQ(rv.xcsr, c.x);
    EXPECT_EQ(pixel(c.x - 5, c.y - 5), 14);   // corner of the selection square
    int column = kPlotRight + 5;
    EXPECT_TRUE(shows_text(column, kPlotTop + 45, c.q_line, platform::SMALL_FONT, 4, 15)) << c.what;
    char text[32];
    std::snprintf(text, sizeof text, "%s(%d):", c.pole ? "Pole" : "Zero", c.index);
    EXPECT_TRUE(shows_text(column, kPlotTop + 9, text, platform::SMALL_FONT, 4, 15)) << c.what;
    std::snprintf(text, sizeof text, "Re:%10Lg", c.re);
    EXPECT_TRUE(shows_text(column, kPlotTop + 18, text, platform::SMALL_FONT, 4, 15)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Roots, Readout, ::testing::ValuesIn(kReadout),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name(p.what);
                         });

TEST_F(RootsWindow, TiesGoToTheLowerDesignAndToPolesFirst)
{
    continuous(1, {{-1, 0}}, {{-1, 0}});
    continuous(0, {{-1, 0}}, {});
    plots::NotifyRoots(nullptr);
    select_at(column_of_re(-1), row_of_im(0));
    const plots::RootsView& rv = plots::views().roots;
    EXPECT_EQ(rv.ratual, 0);
    EXPECT_EQ(rv.rpolos, 1);

    design::table().filter[0].designed = 0;
    plots::NotifyRoots(nullptr);
    select_at(column_of_re(-1), row_of_im(0));
    EXPECT_EQ(rv.ratual, 1);
    EXPECT_EQ(rv.rpolos, 1);
}

TEST_F(RootsWindow, CharacteristicFunctionShowsTheRootsOfF)
{
    continuous(0, {{-1, 0}}, {});
    design::Design& d = design::table().filter[0];
    d.Fs.degree = 1;
    d.azeros.re[1] = 0;
    d.azeros.im[1] = 0.5L;
    plots::FrequencyParameters s = settings();
    s.sfunction = 2;
    set(s);
    plots::NotifyRoots(nullptr);
    EXPECT_EQ(pixel(column_of_re(0) + 2, row_of_im(0.5L) + 2), 15);
    EXPECT_NE(pixel(column_of_re(-1) + 2, row_of_im(0) + 2), 15);
    select_at(column_of_re(-1), row_of_im(0));
    const plots::RootsView& rv = plots::views().roots;
    EXPECT_EQ(rv.rpolos, 1);
    EXPECT_EQ(rv.ry, 0.5L);
}

TEST_F(RootsWindow, DigitalDesignShowsTheUnitCircle)
{
    design::Design& d = design::table().filter[0];
    d.anadig = 2;
    d.Ez.degree = 1;
    d.poles.re[1] = 0.5L;
    d.designed = 1;
    plots::NotifyRoots(nullptr);
    EXPECT_EQ(pixel(column_of_re(1), row_of_im(0)), 12);
    EXPECT_EQ(pixel(column_of_re(0), row_of_im(-1)), 12);
    EXPECT_EQ(pixel(column_of_re(0.5L), row_of_im(0)), 15);
}

// Joins two lists of lines; a is taken by value, so the caller's list is left alone.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// z = 0.5 + 0.5j comes from s = 2 fs (z - 1)/(z + 1) = -4 + 8j under the bilinear map at
// 10 Hz, and from s = fs (u - 1/u), u = sqrt(z), under the LDI map.
TEST_F(RootsWindow, DigitalRootReadsAsItsZPlaneAndSPlaneValues)
{
    design::Design& d = design::table().filter[0];
    d.anadig = 2;
    d.sampling = 10;
    d.Ez.degree = 2;
    d.poles.re[1] = d.poles.re[2] = 0.5L;
    d.poles.im[1] = 0.5L;
    d.poles.im[2] = -0.5L;
    d.designed = 1;
    plots::NotifyRoots(nullptr);
    select_at(column_of_re(0.5L), row_of_im(0.5L));
    const int column = kPlotRight + 5;
    const std::vector<std::string> rows = {"Re:       0.5", "Im:       0.5", "|z|: 0.707107",
                                           "arg: 0.785398", "s w:  8.94427", "s Q:  1.11803"};
    EXPECT_EQ(plots::root_readout(d, 1, 1, 0.5L, 0.5L), (std::vector<std::string>{d.title, "Pole(1):"}) + rows);
    // The descender of "arg" reaches into the next row, which the pixel check cannot tell apart.
    for (int i : {5, 3, 2})
        EXPECT_TRUE(shows_text(column, kPlotTop + 18 + 9 * i, rows[i].c_str(), platform::SMALL_FONT, 4, 15)) << rows[i];

    const std::complex<long double> u = std::sqrt(std::complex<long double>(0.5L, 0.5L));
    const std::complex<long double> s = 10.0L * (u - 1.0L / u);
    d.anadig = 3;
    const std::vector<std::string> ldi = plots::root_readout(d, 1, 1, 0.5L, 0.5L);
    ASSERT_EQ(ldi.size(), 8u);
    char text[32];
    std::snprintf(text, sizeof text, "s w:%9Lg", std::abs(s));
    EXPECT_EQ(ldi[6], text);
    std::snprintf(text, sizeof text, "s Q:%9Lg", -std::abs(s) / (2 * s.real()));
    EXPECT_EQ(ldi[7], text);
}

TEST_F(RootsWindow, ImagesOfInfinityAndOfTheImaginaryAxisHaveNoFiniteValue)
{
    design::Design& d = design::table().filter[0];
    d.anadig = 2;
    d.sampling = 10;
    std::vector<std::string> lines = plots::root_readout(d, 0, 1, -1, 0);
    EXPECT_EQ(lines[6], "s w: infinite");
    EXPECT_EQ(lines[7], "s Q: none");
    lines = plots::root_readout(d, 0, 1, 0.6L, 0.8L);   // on the unit circle
    EXPECT_EQ(lines[7], "s Q: infinite");
    d.anadig = 1;
    EXPECT_EQ(plots::root_readout(d, 0, 1, 0, 1.5L).size(), 6u);
}

TEST_F(RootsWindow, UnitCircleStaysInPlaceWhenZoomedClose)
{
    design::Design& d = design::table().filter[0];
    d.anadig = 2;
    d.Ez.degree = 1;
    d.poles.re[1] = 0.5L;
    d.designed = 1;
    plots::RootsView& rv = plots::views().roots;
    rv.txmin = 0.8L - 0.0005L;
    rv.tymin = 0.6L - 0.0005L;
    rv.tdelta = 0.001L;   // 198000 pixels to the unit: no circle of that radius fits
    plots::NotifyRoots(nullptr);
    for (long double angle : {std::atan2(0.6L, 0.8L), std::atan2(0.6L, 0.8L) + 0.0003L}) {
        int x = plots::rlimx(std::cos(angle)), y = plots::rlimy(std::sin(angle));
        EXPECT_GT(count(12, x - 1, y - 1, x + 1, y + 1), 0) << static_cast<double>(angle);
    }
    int x = plots::rlimx(0.8L * 1.0003L), y = plots::rlimy(0.6L * 1.0003L);   // just outside
    EXPECT_EQ(count(12, x - 1, y - 1, x + 1, y + 1), 0);
}

TEST_F(RootsWindow, ZoomSquareBecomesTheView)
{
    continuous(0, {{-1, 0}}, {});
    plots::NotifyRoots(nullptr);
    send(1001, column_of_re(-1), row_of_im(1), 1);
    plots::EventsRoots(nullptr);
    send(xview::LOC_DRAG, 10, row_of_im(0), 1);   // the square follows the pointer's row only
    plots::EventsRoots(nullptr);
    send(xview::LOC_MOVE, 10, row_of_im(0), 0);
    plots::EventsRoots(nullptr);
    const plots::RootsView& rv = plots::views().roots;
    EXPECT_NEAR(static_cast<double>(rv.txmin), -1, 0.02);
    EXPECT_NEAR(static_cast<double>(rv.tymin), 0, 0.02);
    EXPECT_NEAR(static_cast<double>(rv.tdelta), 1, 0.03);

    long double before = rv.tdelta;
    send(1001, 150, 150, 1);
    plots::EventsRoots(nullptr);
    send(xview::LOC_DRAG, 150, 50, 1);   // upwards
    plots::EventsRoots(nullptr);
    send(xview::LOC_MOVE, 150, 50, 0);
    plots::EventsRoots(nullptr);
    EXPECT_EQ(rv.tdelta, before);
}

// The view expected after one key from corner (-2, -2) and side 4. '+' halves the side about the
// centre, which moves the corner by a quarter side to -1; '-' doubles it, which moves the corner
// by half a side to -4. The arrows shift by a quarter side, here 1.
struct ViewKeyCase {
    int key;
    long double txmin, tymin, tdelta;
};

std::ostream& operator<<(std::ostream& out, const ViewKeyCase& c) { return out << "key " << c.key; }

const ViewKeyCase kViewKeys[] = {
    {'+', -1, -1, 2},
    {'-', -4, -4, 8},
    {2072, -2, -1, 4},
    {2080, -2, -3, 4},
    {2077, -1, -2, 4},
    {2075, -3, -2, 4},
    {'Z', -2, -2, 4},   // not a key of this window
};

class ViewKeys : public RootsWindow, public ::testing::WithParamInterface<ViewKeyCase> {};

TEST_P(ViewKeys, MoveTheView)
{
    const ViewKeyCase& c = GetParam();
    send(c.key);
    plots::EventsRoots(nullptr);
    const plots::RootsView& rv = plots::views().roots;
    EXPECT_EQ(rv.txmin, c.txmin);
    EXPECT_EQ(rv.tymin, c.tymin);
    EXPECT_EQ(rv.tdelta, c.tdelta);
}

INSTANTIATE_TEST_SUITE_P(Table, ViewKeys, ::testing::ValuesIn(kViewKeys),
                         [](const auto& info) {
                             const auto& p = info.param;
                             return testing_support::case_name("Key", p.key);
                         });

TEST_F(RootsWindow, ZoomInThenOutGivesBackTheView)
{
    for (int key : {int{'+'}, int{'-'}}) {
        send(key);
        plots::EventsRoots(nullptr);
    }
    const plots::RootsView& rv = plots::views().roots;
    EXPECT_EQ(rv.txmin, -2);
    EXPECT_EQ(rv.tymin, -2);
    EXPECT_EQ(rv.tdelta, 4);
}

// No filter has been marked as designed, so the command must answer with a message.
TEST_F(RootsWindow, MenuCommandNeedsACompletedDesign)
{
    testing_support::MessageCapture messages;
    plots::ShowPolesAndZeros();
    EXPECT_EQ(messages.text(), "No filter designed.\n");
}

}  // namespace

namespace {

// Whatever the window's shape, the plot stays square and the readout box to its right
// stays inside the canvas.
TEST_F(RootsWindow, SquarePlotAndReadoutStayInsideATallOrWideCanvas)
{
    struct Size {
        int width, height;
    };
    const plots::RootsView& rv = plots::views().roots;
    for (const Size size : {Size{344, 212}, Size{344, 460}, Size{190, 460}, Size{630, 150}}) {
        roots_canvas.width = static_cast<int16_t>(size.width);
        roots_canvas.height = static_cast<int16_t>(size.height);
        plots::NotifyRoots(nullptr);
        EXPECT_EQ(rv.rxmax - rv.rxmin, rv.rymax - rv.rymin) << size.width << "x" << size.height;
        EXPECT_LE(rv.rxmax + 92, size.width - 2) << size.width << "x" << size.height;
        EXPECT_LE(rv.rymax, size.height - 11) << size.width << "x" << size.height;
    }
}

}  // namespace
